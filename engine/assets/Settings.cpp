/*
 * Loads the settings in layers: the defaults file fixes the keys and their types, then the user
 * file may replace values under those keys. Nested JSON is flattened to dotted keys first, so the
 * two files are compared key by key and a getter needs one map lookup. Secrets are taken out early
 * and survive only as names of environment variables, read when Secret() is called. Refused or
 * unreadable input goes through Problem(), and loading carries on with what is left.
 */
#include "engine/assets/Settings.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/assets/BoundedJson.h"

namespace engine {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {
// A file that cannot be opened gives nullopt and leaves error alone, while a malformed one sets
// error too. Load() relies on the difference to treat an absent user file as normal.
std::optional<Json> ReadJson(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    try {
        Json j = ParseBoundedJson<Json>(ss.str());
        if (!j.is_object()) {
            error = file.string() + ": expected a JSON object";
            return std::nullopt;
        }
        return j;
    } catch (const Json::parse_error& e) {
        error = file.string() + ": " + e.what();
        return std::nullopt;
    } catch (const JsonTooDeep& e) {
        error = file.string() + ": " + e.what();
        return std::nullopt;
    }
}

// An empty object leaves no key at all; an array is stored whole, as one value.
void Flatten(const Json& j, const std::string& prefix, std::map<std::string, Json>& out) {
    for (auto& [k, v] : j.items()) {
        std::string key = prefix.empty() ? k : prefix + "." + k;
        if (v.is_object())
            Flatten(v, key, out);
        else
            out[key] = v;
    }
}

const char* Kind(const Json& v) {
    if (v.is_boolean()) return "a bool";
    if (v.is_number_integer()) return "a whole number";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_array()) return "an array";
    return "null";
}

// Integers are tested with is_number_integer() and not by type(), since the parser stores 10 as
// unsigned and -1 as signed. A default of 10 refuses 2.5, a default of 0.5 accepts 2, and a null
// default accepts anything.
bool SameKind(const Json& def, const Json& v) {
    if (def.is_number_integer()) return v.is_number_integer();
    if (def.is_number()) return v.is_number();
    return def.type() == v.type() || (def.is_null());
}

std::unique_ptr<Settings>& Global() {
    static std::unique_ptr<Settings> s;
    return s;
}
}  // namespace

void Settings::Problem(std::string msg, bool error) {
    if (error)
        Log::Error("Settings: " + msg);
    else
        Log::Warning("Settings: " + msg);
    problems_.push_back(std::move(msg));
}

Settings Settings::Load(const fs::path& defaultsFile, const fs::path& userFile, EnvLookup env) {
    Settings s;
    s.env_ = env ? std::move(env) : EnvLookup([](const char* n) { return std::getenv(n); });
    std::string error;
    auto defaults = ReadJson(defaultsFile, error);
    if (!defaults) {
        s.Problem(error.empty() ? defaultsFile.string() + ": missing" : error, true);
        return s;
    }
    // Taken out before flattening, so that Has() and the getters do not find these entries among
    // the values.
    if (auto it = defaults->find("secrets"); it != defaults->end()) {
        if (it->is_object())
            for (auto& [k, v] : it->items())
                if (v.is_string()) s.secretVars_[k] = v.get<std::string>();
        defaults->erase("secrets");
    }
    Flatten(*defaults, "", s.values_);
    error.clear();
    auto user = ReadJson(userFile, error);
    if (!error.empty()) s.Problem(error + " (ignored)", true);
    if (!user) return s;
    std::map<std::string, Json> overrides;
    Flatten(*user, "", overrides);
    for (auto& [k, v] : overrides) {
        // Tested before the unknown-key check, which would otherwise catch most secrets with a
        // vaguer message. The message names the variable to set, not the value found in the file.
        if (s.secretVars_.count(k) || k.rfind("secrets.", 0) == 0) {
            s.Problem(userFile.string() + ": '" + k + "' is a secret; set it in the environment (" +
                          (s.secretVars_.count(k) ? s.secretVars_[k] : std::string("see the defaults")) +
                          "), not in a file; ignored",
                      true);
            continue;
        }
        auto it = s.values_.find(k);
        if (it == s.values_.end()) {
            s.Problem(userFile.string() + ": unknown key '" + k + "' ignored", false);
            continue;
        }
        if (!SameKind(it->second, v)) {
            s.Problem(userFile.string() + ": '" + k + "' must be " + Kind(it->second) + ", got " + Kind(v) +
                          "; keeping the default",
                      true);
            continue;
        }
        it->second = v;
    }
    return s;
}

const Settings& Settings::Instance() {
    if (!Global()) Reload();
    return *Global();
}

void Settings::Reload() {
    // The new object is fully loaded before the old one is destroyed. A reference obtained earlier
    // from Instance() is no longer valid after this.
    Global() = std::make_unique<Settings>(
        Load(Paths::AssetsPath() / "settings.json", Paths::ConfigDir() / "settings.json"));
}

std::string Settings::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.is_string() ? it->second.get<std::string>() : def;
}
int64_t Settings::GetInt(const std::string& key, int64_t def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.is_number_integer() ? it->second.get<int64_t>() : def;
}
// A whole number is accepted too: a stored 10 reads as 10.0, whereas GetInt() gives def for a
// stored 2.5.
double Settings::GetFloat(const std::string& key, double def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.is_number() ? it->second.get<double>() : def;
}
bool Settings::GetBool(const std::string& key, bool def) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.is_boolean() ? it->second.get<bool>() : def;
}

std::optional<std::string> Settings::Secret(const std::string& key) const {
    auto it = secretVars_.find(key);
    if (it == secretVars_.end()) return std::nullopt;
    // Looked up at each call and not kept, so a changed variable is seen without a Reload().
    const char* v = env_(it->second.c_str());
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

}  // namespace engine
