#pragma once
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A fault in a JSON document; the message starts with the JSON path that led to it.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The steps from a document's root to the value being read, for messages ("/levels/2/num", "/"
// for the root). Readers that walk a tree push a step while they are inside it.
class JsonPath {
public:
    void Push(std::string step) { steps_.push_back(std::move(step)); }
    void Push(size_t index) { Push(std::to_string(index)); }
    void Pop() { steps_.pop_back(); }
    std::string str() const;
    // "<path>: what", the form every JSON fault is reported in.
    std::string Message(const std::string& what) const { return str() + ": " + what; }

    class Scope {
    public:
        Scope(JsonPath& path, std::string step) : path_(path) { path_.Push(std::move(step)); }
        Scope(JsonPath& path, size_t index) : path_(path) { path_.Push(index); }
        ~Scope() { path_.Pop(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonPath& path_;
    };

private:
    std::vector<std::string> steps_;
};

// A JSON value with the path that led to it, so every fault names where it is. Fail throws a
// JsonError "<path>: <what>"; the typed reads fail on a value of the wrong kind and give the
// default for a missing key.
class JsonNode {
public:
    // prefix comes before the path in messages (a file name, or nothing).
    explicit JsonNode(const nlohmann::json& j, std::string prefix = {}) : j_(j), path_(std::move(prefix)) {}

    const nlohmann::json& json() const { return j_; }
    const std::string& path() const { return path_; }
    [[noreturn]] void Fail(const std::string& what) const;

    // An object whose keys are all known; "type" and "$..." keys are free for tools and comments.
    const JsonNode& Object(std::initializer_list<const char*> keys) const;
    const nlohmann::json* Find(const char* key) const;
    JsonNode At(const char* key) const { return JsonNode(j_.at(key), path_ + "/" + key); }
    JsonNode At(size_t index) const { return JsonNode(j_.at(index), path_ + "/" + std::to_string(index)); }

    int Int(const char* key, int def = 0) const;
    float Float(const char* key, float def = 0) const;
    bool Bool(const char* key, bool def = false) const;
    std::string String(const char* key, std::string def = {}) const;
    // Exactly n numbers; empty when the key is missing.
    std::vector<float> Numbers(const char* key, size_t n) const;
    template <class F>
    void Each(const char* key, F&& f) const {
        const nlohmann::json* v = Find(key);
        if (!v) return;
        if (!v->is_array()) At(key).Fail("expected an array");
        const JsonNode list = At(key);
        for (size_t i = 0; i < v->size(); ++i) f(list.At(i));
    }
    // An enumeration stored as its number, 0..last.
    template <class E>
    E Enum(const char* key, int last) const {
        const int n = Int(key, 0);
        if (n < 0 || n > last) At(key).Fail("not a known value: " + std::to_string(n));
        return static_cast<E>(n);
    }

private:
    const nlohmann::json& j_;
    std::string path_;
};

// Reads a whole file as JSON; nullopt when it cannot be read (error empty: the file is missing)
// or does not parse (error names the file and the fault).
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine
