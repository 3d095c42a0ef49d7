#pragma once
// Type and member names of the object model. A save repeats the same few hundred names on every
// object, so a name is only a view: of a literal, of a table that lives as long as the program, or
// of text shared by count among all its copies. Copying one never copies its text, and a name is
// half the size of a string, which keeps a record's members compact.
#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <string_view>

namespace engine::serialization {

class Name {
public:
    Name() = default;
    // A literal: nothing is copied or counted.
    template <size_t N>
    constexpr Name(const char (&literal)[N]) : data_(literal), size_(N - 1) {}
    // Other text is copied once into storage the copies share.
    Name(std::string_view text) { Own(text); }
    Name(const std::string& text) { Own(text); }

    Name(const Name& other) : data_(other.data_), size_(other.size_), back_(other.back_) { Retain(); }
    Name(Name&& other) noexcept : data_(other.data_), size_(other.size_), back_(other.back_) {
        other.back_ = 0;
    }
    Name& operator=(const Name& other) {
        if (this != &other) {
            other.Retain();
            Release();
            data_ = other.data_, size_ = other.size_, back_ = other.back_;
        }
        return *this;
    }
    Name& operator=(Name&& other) noexcept {
        if (this != &other) {
            Release();
            data_ = other.data_, size_ = other.size_, back_ = other.back_;
            other.back_ = 0;
        }
        return *this;
    }
    ~Name() { Release(); }

    // Text that outlives every use of the name: a literal or a table never freed.
    static Name Static(std::string_view text) {
        Name n;
        if (!text.empty()) n.data_ = text.data();
        n.size_ = static_cast<uint32_t>(text.size());
        return n;
    }
    // Part of this name's text, sharing its storage: a decoded stream's names are parts of one
    // copy of its bytes.
    Name Part(size_t at, size_t length) const {
        Name n;
        n.data_ = data_ + at;
        n.size_ = static_cast<uint32_t>(length);
        n.back_ = back_ == 0 ? 0 : back_ + static_cast<uint32_t>(at);
        n.Retain();
        return n;
    }

    // Whether the text lives as long as the program (a literal or a table), not by count.
    bool IsStatic() const { return back_ == 0; }
    std::string_view view() const { return {data_, size_}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    const char* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool starts_with(std::string_view s) const { return view().starts_with(s); }
    bool ends_with(std::string_view s) const { return view().ends_with(s); }

    // Copies of one name share their text, so equal pointers settle most comparisons.
    friend bool operator==(const Name& a, std::string_view b) {
        return a.size_ == b.size() &&
               (a.size_ == 0 || a.data_ == b.data() || std::memcmp(a.data_, b.data(), b.size()) == 0);
    }
    friend auto operator<=>(const Name& a, std::string_view b) { return a.view() <=> b; }
    friend std::string operator+(std::string a, const Name& b) { return a.append(b.view()); }
    friend std::ostream& operator<<(std::ostream& os, const Name& n) { return os << n.view(); }

private:
    // Owned text follows its count in one block; back_ is how far the text starts past the count
    // (0 for text that is not counted), so a name is a pointer and two numbers.
    using Count = std::atomic<uint32_t>;
    static constexpr uint32_t kHeader = alignof(std::max_align_t);
    static_assert(sizeof(Count) <= kHeader);

    Count* Counter() const { return reinterpret_cast<Count*>(const_cast<char*>(data_) - back_); }
    void Retain() const {
        if (back_ != 0) Counter()->fetch_add(1, std::memory_order_relaxed);
    }
    void Release() {
        if (back_ == 0) return;
        Count* count = Counter();
        if (count->fetch_sub(1, std::memory_order_acq_rel) == 1) {
            count->~Count();
            ::operator delete(static_cast<void*>(count));
        }
        back_ = 0;
    }
    void Own(std::string_view text) {
        if (text.empty()) return;
        char* block = static_cast<char*>(::operator new(kHeader + text.size()));
        new (block) Count(1);
        std::memcpy(block + kHeader, text.data(), text.size());
        data_ = block + kHeader;
        size_ = static_cast<uint32_t>(text.size());
        back_ = kHeader;
    }

    const char* data_ = "";
    uint32_t size_ = 0;
    uint32_t back_ = 0;
};

}  // namespace engine::serialization
