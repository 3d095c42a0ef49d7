/*
 * Keeps int, float and string settings in one map in memory and stores them as a JSON file. The
 * constructor fills the map from the file, the getters look only at the map, and Save writes the
 * whole map back through WriteFileAtomically. PlayerPrefs::Store hands out a shared instance tied
 * to the current data path.
 */
#include "engine/assets/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/assets/BoundedJson.h"

namespace engine {
namespace fs = std::filesystem;
using Json = nlohmann::json;

bool WriteFileAtomically(const fs::path& path, std::string_view data, std::string* error) {
    auto fail = [&](const std::string& what) {
        if (error) *error = path.string() + ": " + what + ": " + std::strerror(errno);
        return false;
    };
    // Passing ec keeps create_directories from throwing; if the directory is still missing, the
    // open below fails and reports it.
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // The temporary file sits beside the target because rename can replace a file in one step only
    // within a single filesystem.
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create the temporary file");
    size_t done = 0;
    // A write may take fewer bytes than asked. With 10 bytes and a first write of 6, the next one
    // starts at offset 6 with 4 left; an interrupted write is retried from the same offset.
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("cannot write");
        }
        done += static_cast<size_t>(n);
    }
    // The data must be flushed before the rename, or a crash could leave the real name on
    // incomplete contents.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot flush");
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot replace the file");
    }
    return true;
}

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    std::ifstream in(file_, std::ios::binary);
    // No file yet, as on a first run, simply means no stored values.
    if (!in) return;
    std::ostringstream ss;
    ss << in.rdbuf();
    Json j = ParseBoundedJsonOrDiscarded<Json>(ss.str());
    if (!j.is_object()) {
        // Keep the unreadable file for a look later, next to earlier ones; start empty.
        std::error_code ec;
        fs::path aside = file_;
        aside += ".bad";
        // Finds the first free name, trying .bad, then .bad.1, .bad.2 and so on, since rename
        // would overwrite an earlier copy.
        for (int n = 1; fs::exists(aside, ec); ++n) {
            aside = file_;
            aside += ".bad." + std::to_string(n);
        }
        fs::rename(file_, aside, ec);
        Log::Warning("Preferences: " + file_.string() + " is not readable; moved aside, starting empty");
        return;
    }
    auto read = [&](const char* section, auto convert) {
        if (auto it = j.find(section); it != j.end() && it->is_object())
            for (auto& [k, v] : it->items()) convert(k, v);
    };
    // Entries of the wrong kind are skipped one by one, so the rest still load. The sections share
    // one map: a key present in several takes its value from the last one read.
    read("ints", [&](const std::string& k, const Json& v) {
        if (v.is_number_integer()) values_[k] = v.get<int>();
    });
    read("floats", [&](const std::string& k, const Json& v) {
        if (v.is_number()) values_[k] = v.get<float>();
    });
    read("strings", [&](const std::string& k, const Json& v) {
        if (v.is_string()) values_[k] = v.get<std::string>();
    });
}

// No conversion between types: a key held as a float gives def here, just like a missing key.
int Preferences::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : def;
}
float Preferences::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second)
                                                                            : def;
}
std::string Preferences::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    return it != values_.end() && std::holds_alternative<std::string>(it->second)
               ? std::get<std::string>(it->second)
               : def;
}

bool Preferences::Save() {
    // Values are split by type so that loading restores the same type: a float 2.0 comes back as a
    // float, not an int.
    Json j = {{"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
    for (auto& [k, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            j["ints"][k] = *i;
        else if (auto* f = std::get_if<float>(&v))
            j["floats"][k] = *f;
        else
            j["strings"][k] = std::get<std::string>(v);
    }
    std::string error;
    if (WriteFileAtomically(file_, j.dump(1), &error)) return true;
    Log::Error("Preferences: " + error);
    return false;
}

Preferences& PlayerPrefs::Store() {
    static std::unique_ptr<Preferences> store;
    fs::path file = Paths::PersistentDataPath() / "prefs.json";
    // A changed path replaces the store and destroys the old one, so callers should not hold on to
    // the returned reference.
    if (!store || store->file() != file) store = std::make_unique<Preferences>(file);
    return *store;
}

}  // namespace engine
