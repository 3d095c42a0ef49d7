#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Writes a file so that it holds either its old or its whole new content: a temporary file beside
// it, flushed, then renamed over it. False (old file untouched) on any failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data,
                         std::string* error = nullptr);

// A small typed key-value store in one JSON file. A key holds one type: reading it as another gives
// the default, setting it as another replaces it.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);  // reads the file if there is one

    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;
    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }

    void SetInt(const std::string& key, int v) { values_[key] = v; }
    void SetFloat(const std::string& key, float v) { values_[key] = v; }
    void SetString(const std::string& key, std::string v) { values_[key] = std::move(v); }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    void DeleteAll() { values_.clear(); }

    // Writes atomically; on failure the old file stays and the error is logged.
    bool Save();
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::map<std::string, std::variant<int, float, std::string>> values_;
};

// The game's preferences: "prefs.json" in the data directory, saved at every change.
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int def = 0) { return Store().GetInt(key, def); }
    static float GetFloat(const std::string& key, float def = 0) { return Store().GetFloat(key, def); }
    static std::string GetString(const std::string& key, const std::string& def = "") {
        return Store().GetString(key, def);
    }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void SetInt(const std::string& key, int v) { Store().SetInt(key, v), Save(); }
    static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v), Save(); }
    static void SetString(const std::string& key, std::string v) {
        Store().SetString(key, std::move(v)), Save();
    }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key), Save(); }
    static void DeleteAll() { Store().DeleteAll(), Save(); }
    static void Save() { Store().Save(); }

private:
    // Reopened when the data directory changes (a test harness moves it).
    static Preferences& Store();
};

}  // namespace engine
