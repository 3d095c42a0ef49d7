/*
 * Walks the regular files below the database root in sorted order, hands each to a loader or
 * checker chosen by its name, and collects failures as text so that one broken file does not hide
 * the next. After the walk come the required scenes, the bundle list and the settings. Loads go
 * through the database's cache, so a scene that loaded during the walk is not built again for the
 * scene pass. Suffix checkers live in one shared map and must be registered before the walk
 * begins.
 */
#include "engine/assets/AssetCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/ConfigAssets.h"
#include "engine/assets/Settings.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// A local static is built on first use, so checkers may be registered during static initialisation
// of other source files, whatever the order.
std::map<std::string, AssetChecker>& Checkers() {
    static std::map<std::string, AssetChecker> c;
    return c;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

void RegisterAssetChecker(std::string suffix, AssetChecker checker) {
    Checkers()[std::move(suffix)] = std::move(checker);
}

std::vector<std::string> CheckAllAssets(AssetDatabase& db, const CheckOptions& options) {
    std::vector<std::string> problems;
    // An empty string means no fault, so results can be passed in without a test; a sprite load
    // that succeeds leaves its error empty.
    auto add = [&](const std::string& e) {
        if (!e.empty()) problems.push_back(e);
    };
    // Runs one load; an unknown type is a problem, or a skip when the options say so.
    auto run = [&](auto&& load) -> bool {
        try {
            load();
            // The first matching handler wins, so this one has to stand before the std::exception
            // handler or the skip option would have no effect.
            return true;
        } catch (const UnknownTypeError& e) {
            if (!options.skipUnknownTypes)
                add(e.what());
            else if (options.skipped)
                options.skipped->push_back(e.what());
        } catch (const std::exception& e) {
            add(e.what());
        }
        return false;
    };
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(db.root(), ec))
        if (e.is_regular_file()) files.push_back(e.path());
    // Directory iteration has no specified order; sorting keeps the report the same from run to
    // run.
    std::sort(files.begin(), files.end());

    for (auto& file : files) {
        std::string rel = fs::relative(file, db.root()).generic_string();
        // Only the settings file directly under the root is left for the end; "x/settings.json" is
        // treated like other JSON.
        if (rel == "settings.json") continue;
        std::string ext = file.extension().string();
        // Just the last extension is cut: "ui/a.png" gives "ui/a", but "ui/x.anim.json" gives
        // "ui/x.anim".
        std::string asset = rel.substr(0, rel.size() - ext.size());
        if (std::string why = AssetDatabase::CheckName(rel); !why.empty()) {
            add(rel + ": " + why);
            continue;
        }
        if (ext == ".svg" || ext == ".png") {
            std::string error;
            auto s = db.LoadSprite(asset, &error);
            add(error);
            if (s && (s->size.x <= 0 || s->size.y <= 0)) add(rel + ": the image has no size");
            continue;
        }
        if (ext != ".json") continue;
        bool handled = false;
        // Checkers go before the built-in JSON rules. Suffixes are tried in map order and the
        // first match ends the search, so ".anim.json" is tried before ".json". The whole suffix
        // is cut, giving the checker "ui/x" for "ui/x.anim.json".
        for (auto& [suffix, check] : Checkers())
            if (rel.ends_with(suffix)) {
                std::string base = rel.substr(0, rel.size() - suffix.size());
                if (std::string e = check(db, base); !e.empty()) add(rel + ": " + e);
                handled = true;
                break;
            }
        if (handled) continue;
        if (rel.ends_with(".meta.json")) {
            // 10 is the length of ".meta.json", so "common/btn.meta.json" looks for the sprite
            // "common/btn".
            std::string image = rel.substr(0, rel.size() - 10);
            if (!db.Exists(image, AssetDatabase::Kind::Sprite)) add(rel + ": settings for a missing sprite");
            continue;  // read with its sprite
        }
        Json doc = Json::parse(ReadAll(file), nullptr, false);
        if (doc.is_discarded()) {
            add(rel + ": not valid JSON");
            continue;
        }
        if (doc.is_object() && doc.contains("type") && doc["type"].is_string()) {
            const ConfigTypes::Entry* t = ConfigTypes::Instance().Find(doc["type"].get<std::string>());
            if (!t) {
                // Thrown inside run so that an unregistered type named here follows the same
                // report-or-skip rule as one met deeper in a load.
                run([&] {
                    throw UnknownTypeError(rel + ": /type: no configuration type '" +
                                           doc["type"].get<std::string>() + "' is registered");
                });
                continue;
            }
            run([&] { db.ConfigOrThrow(asset, t->type); });
            continue;
        }
        // Clip files without a type are the art tools' source form; their module may register a checker.
        if (rel.ends_with(".anim.json")) continue;
        run([&] { db.TemplateOrThrow(asset); });
    }

    for (auto& scene : RequiredScenes()) {
        std::string path = AssetDatabase::ScenePath(scene);
        if (!db.Exists(path, AssetDatabase::Kind::Template)) {
            add(path + ".json: missing scene");
            continue;
        }
        auto t = db.LoadTemplate(path);
        if (!t) continue;  // the walk above reported it
        if (!t->root().Find("Canvas")) add(path + ".json: the scene has no root \"Canvas\"");
        if (t->root().components().size() > 1)
            add(path + ".json: a scene file's root only groups the scene's roots; it takes no components");
    }

    if (auto list = db.LoadTextAsset("resources/AssetBundleConfig")) {
        std::istringstream in(list->text);
        std::string line;
        int n = 0;
        while (std::getline(in, line)) {
            // Blank lines are counted before they are skipped, so the reported number matches the
            // line in the file.
            ++n;
            if (line.empty()) continue;
            if (std::string why = AssetDatabase::CheckName(line); !why.empty())
                add("resources/AssetBundleConfig.txt: line " + std::to_string(n) + ": " + why);
            else if (!fs::is_directory(db.root() / line, ec))
                add("resources/AssetBundleConfig.txt: line " + std::to_string(n) + ": no bundle folder '" +
                    line + "'");
        }
    } else {
        add("resources/AssetBundleConfig.txt: missing");
    }

    if (fs::exists(db.root() / "settings.json")) {
        Settings s = Settings::Load(db.root() / "settings.json", db.root() / "no-user-settings.json");
        for (auto& p : s.problems()) add(p);
    }
    return problems;
}

}  // namespace engine
