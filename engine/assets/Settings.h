#pragma once
// The program's settings: service identifiers, server addresses, the store link, the FTP account.
// Defaults, and the list of keys, come from assets/settings.json; a user file
// (settings.json in Paths::ConfigDir()) may override them. Secrets never come from files:
// the defaults' "secrets" object maps a key to the environment variable that holds it.
//
//   {"cloud": {"url": "", "timeoutSeconds": 10}, "secrets": {"ftp.password": "MY_FTP_PASSWORD"}}
//
// Nested objects give dotted keys ("cloud.url"). In the user file an unknown key is warned about
// and ignored; a value of another type than the default's is refused (the default stays) with a
// message naming the file, the key and both types. Secret values are never logged.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Settings {
public:
    using EnvLookup = std::function<const char*(const char*)>;

    // Problems (unknown keys, refused values, unreadable files) are logged and kept in problems().
    static Settings Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile,
                         EnvLookup env = nullptr);
    // assets/settings.json and the config directory's settings.json, read at first use.
    static const Settings& Instance();
    static void Reload();

    bool Has(const std::string& key) const { return values_.count(key) > 0; }
    std::string GetString(const std::string& key, const std::string& def = "") const;
    int64_t GetInt(const std::string& key, int64_t def = 0) const;
    double GetFloat(const std::string& key, double def = 0) const;
    bool GetBool(const std::string& key, bool def = false) const;
    // From the environment variable named for the key; nullopt when unset or empty.
    std::optional<std::string> Secret(const std::string& key) const;

    const std::vector<std::string>& problems() const { return problems_; }

private:
    void Problem(std::string msg, bool error);
    std::map<std::string, nlohmann::json> values_;
    std::map<std::string, std::string> secretVars_;
    EnvLookup env_;
    std::vector<std::string> problems_;
};

}  // namespace engine
