#pragma once
// Type and member names of the object model. A save repeats the same few hundred names on every
// object, so a name is only a view: of a literal, of a table that lives as long as the program, or
// of text shared by count among all its copies. Copying one never copies its text.
#include <compare>
#include <cstddef>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace engine::serialization {

class Name {
public:
    Name() = default;
    // A literal: nothing is copied or counted.
    template <size_t N>
    constexpr Name(const char (&literal)[N]) : view_(literal, N - 1) {}
    // Other text is copied once into storage the copies share.
    Name(std::string_view text) { Own(text); }
    Name(const std::string& text) { Own(text); }

    // Text that outlives every use of the name: a literal or a table never freed.
    static Name Static(std::string_view text) {
        Name n;
        n.view_ = text;
        return n;
    }
    // A view into storage kept alive by `owner`, as a decoded stream shares its bytes.
    static Name Shared(std::string_view text, std::shared_ptr<const char[]> owner) {
        Name n;
        n.view_ = text;
        n.owner_ = std::move(owner);
        return n;
    }

    // Whether the text lives as long as the program (a literal or a table), not by count.
    bool IsStatic() const { return owner_ == nullptr; }
    std::string_view view() const { return view_; }
    operator std::string_view() const { return view_; }
    std::string str() const { return std::string(view_); }
    const char* data() const { return view_.data(); }
    size_t size() const { return view_.size(); }
    bool empty() const { return view_.empty(); }
    bool starts_with(std::string_view s) const { return view_.starts_with(s); }
    bool ends_with(std::string_view s) const { return view_.ends_with(s); }

    // Copies of one name share their text, so equal pointers settle most comparisons.
    friend bool operator==(const Name& a, std::string_view b) {
        return a.view_.size() == b.size() &&
               (a.view_.data() == b.data() || std::memcmp(a.view_.data(), b.data(), b.size()) == 0);
    }
    friend auto operator<=>(const Name& a, std::string_view b) { return a.view_ <=> b; }
    friend std::string operator+(std::string a, const Name& b) { return a.append(b.view_); }
    friend std::ostream& operator<<(std::ostream& os, const Name& n) { return os << n.view_; }

private:
    void Own(std::string_view text) {
        if (text.empty()) return;
        std::shared_ptr<char[]> buffer = std::make_shared<char[]>(text.size());
        std::memcpy(buffer.get(), text.data(), text.size());
        view_ = std::string_view(buffer.get(), text.size());
        owner_ = std::move(buffer);
    }

    std::string_view view_;
    std::shared_ptr<const char[]> owner_;
};

}  // namespace engine::serialization
