/*
 * Gathers the names that templates, configuration records and source files ask for, compares them
 * with what the asset tree provides, and returns one line of text per mismatch. The clip, sound
 * and text checks take their templates from AllTemplatePaths, load each one and visit its nodes
 * with ForEachNode. RestaurantCount bounds the loops over per-restaurant records, so the sprite,
 * sound and text checks agree on which restaurants matter. Faults are appended to a list rather
 * than ending the check, and a template or record that does not load is skipped.
 */
#include "game/content/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>

#include "MyFramework/ClickAudio.h"
#include "MyFramework/LocalText.h"
#include "MyFramework/LocalizationMgr.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/motion/SkeletonData.h"
#include "engine/ui/Text.h"
#include "level/customers/Character.h"
#include "level/foods/DrinkCoffee.h"
#include "state/GlobalValues.h"
#include "state/config/ConfigLoader.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace content {

namespace {

// A file that cannot be opened yields an empty string, which the JSON callers then see as a
// discarded document, so they need no separate test for a missing file.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The restaurants a player can enter, counted over all maps: the configured ones up to the first
// that the map screen shows as coming soon.
int RestaurantCount(ConfigLoader& loader) {
    // Only the length of each list counts, not the values in it. The index n runs on across maps:
    // with three restaurants in MapItem0, the first of MapItem1 is tested as index 3.
    int n = 0;
    // There is no upper bound here. The first MapItem number that does not load ends the count, so
    // the files must be numbered from 0 without gaps.
    for (int m = 0;; ++m) {
        auto list = loader.Load<MapListConfig>("configs/map", "MapItem" + std::to_string(m));
        if (!list) return n;
        for (size_t i = 0; i < list->restaurants.size(); ++i, ++n)
            if (!GlobalValues::IsActiveRestaurant(n)) return n;
    }
}

// Visits the node itself first, then its descendants depth first. A return inside f leaves that
// one node only, and the walk still goes on to its children.
void ForEachNode(const engine::GameObject& node, const std::function<void(const engine::GameObject&)>& f) {
    f(node);
    for (const auto& c : node.children()) ForEachNode(*c, f);
}

}  // namespace

// Templates are recognised by exclusion: a JSON object counts unless it has a string "type", the
// mark of a configuration record. The root folder must exist, because the directory iterator
// throws otherwise.
std::vector<std::string> AllTemplatePaths(const fs::path& assetsRoot) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(assetsRoot)) {
        if (!e.is_regular_file() || e.path().extension() != ".json") continue;
        std::string rel = fs::relative(e.path(), assetsRoot).generic_string();
        if (rel.ends_with(".meta.json") || rel.ends_with(".anim.json")) continue;
        // The false argument turns parse errors into a discarded value instead of an exception, so
        // one malformed file is left out and the scan continues.
        json doc = json::parse(ReadAll(e.path()), nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || (doc.contains("type") && doc["type"].is_string()))
            continue;
        // Drops the five characters of ".json": "prefabs/popups/Tip.json" becomes
        // "prefabs/popups/Tip", the form LoadTemplate is given.
        out.push_back(rel.substr(0, rel.size() - 5));
    }
    // Directory iteration has no specified order; sorting keeps the reports in the same order from
    // run to run.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> ConfigSpriteProblems(engine::AssetDatabase& db, ConfigLoader& loader) {
    std::vector<std::string> problems;
    // An empty name means that no sprite is wanted, so it passes. The where text is put in front
    // of the fault to show which record to open.
    auto need = [&](const std::string& where, const std::string& sprite) {
        if (!sprite.empty() && !db.Exists(sprite, engine::AssetDatabase::Kind::Sprite))
            problems.push_back(where + ": no sprite '" + sprite + "'");
    };
    const int restaurants = RestaurantCount(loader);
    for (int r = 0; r < restaurants; ++r) {
        const std::string rs = std::to_string(r);
        if (auto map = loader.Load<MapConfig>("configs/map", "Map" + rs))
            need("configs/map/Map" + rs + " bg", map->bg);
        // The level in the message is the index into upgradeInfo and so starts at 0; the machines
        // below are reported the same way.
        if (auto foods = loader.Load<FoodConfig>("configs/foods/config" + rs, "FoodConfig"))
            for (const auto& f : foods->foods)
                for (size_t i = 0; i < f->upgradeInfo.size(); ++i)
                    need("configs/foods/config" + rs + " " + f->foodName + " level " + std::to_string(i),
                         f->upgradeInfo[i].icon);
        if (auto mech = loader.Load<MechineConfig>("configs/mechines/config" + rs, "MechineConfig"))
            for (const auto& m : mech->mechines)
                for (size_t i = 0; i < m->levelUpInfo.size(); ++i)
                    need(
                        "configs/mechines/config" + rs + " " + m->mechineName + " level " + std::to_string(i),
                        m->levelUpInfo[i].icon);
    }
    return problems;
}

std::set<std::string> ClipNamesOf(const fs::path& file) {
    std::set<std::string> names;
    json doc = json::parse(ReadAll(file), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return names;
    // Both keys are tried and their names merged, and a value that is not an object is ignored.
    // Only names are collected; what a clip contains is not looked at.
    for (const char* key : {"animations", "clips"})
        if (auto it = doc.find(key); it != doc.end() && it->is_object())
            for (const auto& [name, clip] : it->items()) names.insert(name);
    return names;
}

// Works in two passes. Customer looks are read straight from their clip files, while the other
// clips are looked up in the data that a loaded template has bound, so a missing binding is
// reported too.
std::vector<std::string> ClipProblems(engine::AssetDatabase& db) {
    std::vector<std::string> problems;
    // The customer and its manager play these on every look of the pool.
    static const std::vector<std::string> customerClips{"walking", "walking2", "idle", "sad", "angry", "win"};
    const fs::path customers = db.root() / "prefabs/rusterant/customers";
    int looks = 0;
    // Iterating over a missing folder would throw; with this test it falls through to the "no
    // customer look" fault below.
    if (fs::is_directory(customers))
        for (const auto& e : fs::directory_iterator(customers)) {
            std::string name = e.path().filename().string();
            if (!name.ends_with(".anim.json")) continue;
            ++looks;
            auto clips = ClipNamesOf(e.path());
            for (const auto& c : customerClips)
                if (!clips.count(c))
                    problems.push_back("prefabs/rusterant/customers/" + name + ": no clip \"" + c + "\"");
        }
    // Without this line an empty or moved folder would pass, since there would be no file to find
    // a fault in.
    if (looks == 0) problems.push_back("prefabs/rusterant/customers: no customer look");

    // Elements that play clips by name: the clip data bound in the template must hold them all.
    auto levelled = [](const char* stem) {
        // Appends the levels 1 to 3, so "working" gives working1, working2 and working3.
        std::vector<std::string> v;
        for (int l = 1; l <= 3; ++l) v.push_back(stem + std::to_string(l));
        return v;
    };
    for (const auto& path : AllTemplatePaths(db.root())) {
        auto t = db.LoadTemplate(path);
        if (!t) continue;  // the load check reports it
        ForEachNode(t->root(), [&](const engine::GameObject& node) {
            // Accepts a null graphic, so callers can hand over the result of a lookup that failed.
            // A null graphic and one without data give the same single fault, and the names are
            // not tried because there is nothing to search.
            auto needClips = [&](const char* what, const engine::SkeletonGraphic* g,
                                 const std::vector<std::string>& want) {
                const std::string where = path + ": " + node.name() + " (" + what + ")";
                if (!g || !g->skeletonData) {
                    problems.push_back(where + ": has no clip data");
                    return;
                }
                for (const auto& c : want)
                    if (!g->skeletonData->FindClip(c)) problems.push_back(where + ": no clip \"" + c + "\"");
            };
            if (auto* customer = node.GetComponent<Character>()) {
                // Coins of the first map's restaurants, and the combo badge from three in a row.
                needClips("Character coins", customer->coinAnim.Get(), {"CoinAppear"});
                // Either step can come up empty: the customer has no need object, or that object
                // has no "Combo" child. The null is passed on and reported as missing clip data.
                engine::GameObject* combo = customer->need ? customer->need->Find("Combo") : nullptr;
                needClips("Character combo", combo ? combo->GetComponent<engine::SkeletonGraphic>() : nullptr,
                          {"combo3", "combo4", "combo5"});
            }
            auto* coffee = node.GetComponent<DrinkCoffee>();
            if (!coffee) return;
            const std::string where = path + ": " + node.name() + " (DrinkCoffee)";
            if (!coffee->drink || !coffee->drink->skeletonData) {
                problems.push_back(where + ": its drink has no clip data");
                return;
            }
            // Six clips are wanted in all: working1 to working3 and done1 to done3.
            std::vector<std::string> want = levelled("working");
            for (auto& d : levelled("done")) want.push_back(d);
            for (const auto& c : want)
                if (!coffee->drink->skeletonData->FindClip(c))
                    problems.push_back(where + ": no clip \"" + c + "\"");
        });
    }
    return problems;
}

namespace {
// The string literal passed first to every call of `call` ("PlayEffect") in the sources.
std::set<std::string> Literals(const fs::path& srcRoot, const std::string& call) {
    std::set<std::string> names;
    // The search is on plain text, not parsed code. It also matches inside comments and inside
    // longer function names that end in the same word.
    const std::string open = call + "(";
    for (const auto& e : fs::recursive_directory_iterator(srcRoot)) {
        if (!e.is_regular_file()) continue;
        auto ext = e.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string text = ReadAll(e.path());
        for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
            size_t i = at + open.size();
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
            // Declarations and calls whose first argument is not a literal are passed over here.
            // Names played that way have to be listed by hand in PlayedEffects or PlayedMusic.
            if (i >= text.size() || text[i] != '"') continue;
            size_t end = text.find('"', i + 1);
            if (end != std::string::npos) names.insert(text.substr(i + 1, end - i - 1));
        }
    }
    return names;
}
// Two Latin letters in a row, or any letter of another script: counters and units the code
// fills in ("0/0", "x 1", "30s") need no translation.
bool HasWord(const std::string& text) {
    // Counts the ASCII letters in a row. "Play" is a word at its second letter, while in "x 1 30s"
    // the run falls back to 0 after each single letter.
    int run = 0;
    // The cast to unsigned matters where char is signed: the comparison with 0x80 would fail
    // there, and isalpha must not be given a negative value. In UTF-8 each byte of a non-ASCII
    // character is 0x80 or above, so one such character is enough.
    for (char ch : text) {
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 0x80) return true;
        run = std::isalpha(u) ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}
}  // namespace

// Returns a set, so a sound played from several places is looked up once. When code starts to play
// a name held in a variable or table, that name must be added to the list here.
std::set<std::string> PlayedEffects(const fs::path& srcRoot) {
    auto names = Literals(srcRoot, "PlayEffect");
    // Screens wrap the call in helpers of their own ("PlaySound" of the start screen).
    names.merge(Literals(srcRoot, "PlaySound"));
    // Names the code passes through variables or tables: taps, kitchen, customers, rewards.
    for (const char* n :
         {"click1", "meat_making", "machine_complete", "trash_trigger", "trash_open", "drop_coin",
          "npc_appear", "food_trigger", "love_effect", "objective", "key_collect", "chapter_box"})
        names.insert(n);
    return names;
}

// The "room" tracks are not included, because their number depends on the configured restaurants;
// SoundProblems adds them itself.
std::set<std::string> PlayedMusic(const fs::path& srcRoot) {
    auto names = Literals(srcRoot, "PlayMusic");
    names.insert("bgm_main");
    return names;
}

// Wanted names come from the sources, from the ClickAudio components of the templates and from the
// restaurant count. The folder, "Effect" or "BGM", is part of the asset path, so a sound stored in
// the other folder counts as missing.
std::vector<std::string> SoundProblems(engine::AssetDatabase& db, const fs::path& srcRoot) {
    std::vector<std::string> problems;
    auto need = [&](const std::string& folder, const std::string& name) {
        if (!db.Exists("resources/Audios/" + folder + "/" + name, engine::AssetDatabase::Kind::AudioClip))
            problems.push_back("resources/Audios/" + folder + ": no sound \"" + name + "\"");
    };
    for (const auto& n : PlayedEffects(srcRoot)) need("Effect", n);
    // Buttons play the click sound their template names, "click" when it names none.
    need("Effect", ClickAudio().clickName);
    for (const auto& path : AllTemplatePaths(db.root())) {
        auto t = db.LoadTemplate(path);
        if (!t) continue;
        // The fault line names the sound and not the template, so a missing click sound used by
        // three nodes appears three times.
        ForEachNode(t->root(), [&](const engine::GameObject& node) {
            if (auto* click = node.GetComponent<ClickAudio>(); click && !click->clickName.empty())
                need("Effect", click->clickName);
        });
    }
    for (const auto& n : PlayedMusic(srcRoot)) need("BGM", n);
    // The level plays "room" followed by the restaurant's index.
    ConfigLoader loader(db.root());
    // The loader reads from the database's own root, so the count belongs to the tree under test.
    // Three restaurants require room0, room1 and room2.
    const int restaurants = RestaurantCount(loader);
    for (int r = 0; r < restaurants; ++r) need("BGM", "room" + std::to_string(r));
    return problems;
}

// Loads the tables, compares each with English, collects the keys that content asks for, and
// finally looks up each key in each loaded table.
std::vector<std::string> TextTableProblems(engine::AssetDatabase& db, ConfigLoader& loader) {
    std::vector<std::string> problems;
    // Keyed by language name. A table that fails to load gets no entry, so it is reported once as
    // missing and not again for each key.
    std::map<std::string, std::unordered_map<std::string, std::string>> tables;
    for (auto l : {LocalizationMgr::Language::English, LocalizationMgr::Language::Japanese,
                   LocalizationMgr::Language::Korean, LocalizationMgr::Language::ChineseTraditional}) {
        const std::string name = LocalizationMgr::LanguageName(l);
        auto asset = db.LoadTextAsset("language/" + name);
        if (!asset) {
            problems.push_back("language/" + name + ": missing");
            continue;
        }
        LocalizationMgr::ParseTable(asset->text, tables[name]);
        for (const auto& [k, v] : tables[name])
            if (v.empty()) problems.push_back("language/" + name + ": \"" + k + "\" has no text");
    }
    // English is the reference, compared in both directions. The count test comes first because
    // tables["English"] would otherwise create an empty table, and each key of the other languages
    // would look like an extra one.
    if (tables.count("English"))
        for (const auto& [lang, table] : tables) {
            if (lang == "English") continue;
            for (const auto& [k, v] : tables["English"])
                if (!table.count(k)) problems.push_back("language/" + lang + ": no \"" + k + "\"");
            for (const auto& [k, v] : table)
                if (!tables["English"].count(k))
                    problems.push_back("language/" + lang + ": \"" + k + "\" is not in English");
        }

    // What the content asks the tables for.
    std::map<std::string, std::string> wanted;  // key -> who asks
    // The map keeps the first asker of a key, since emplace leaves an existing entry alone. A key
    // used in many places is therefore reported against one of them.
    for (const auto& path : AllTemplatePaths(db.root())) {
        auto t = db.LoadTemplate(path);
        if (!t) continue;
        ForEachNode(t->root(), [&](const engine::GameObject& node) {
            const engine::Text* shown = node.GetComponent<engine::Text>();
            if (shown && !node.GetComponent<LocalText>() && HasWord(shown->text))
                problems.push_back(path + ": " + node.name() + ": literal text \"" + shown->text +
                                   "\" that no table localises");
            // Goes through the component list instead of using GetComponent, so that several
            // LocalText components on one node all contribute their keys.
            for (const auto& c : node.components()) {
                auto* lt = dynamic_cast<const LocalText*>(c.get());
                if (!lt) continue;
                wanted.emplace(lt->key, path + ": " + node.name());
                // Arguments that are set are treated as keys of their own and must be in the
                // tables as well.
                for (const auto* a : {&lt->args0, &lt->args1, &lt->args2})
                    if (*a) wanted.emplace(**a, path + ": " + node.name());
            }
        });
    }
    const int restaurants = RestaurantCount(loader);
    for (int r = 0; r < restaurants; ++r) {
        const std::string rs = std::to_string(r);
        if (auto map = loader.Load<MapConfig>("configs/map", "Map" + rs))
            wanted.emplace(map->rusteruantName, "configs/map/Map" + rs);
        if (auto foods = loader.Load<FoodConfig>("configs/foods/config" + rs, "FoodConfig")) {
            for (const auto& f : foods->foods) wanted.emplace(f->foodName, "configs/foods/config" + rs);
            for (const auto& d : foods->totalFoods) wanted.emplace(d->foodName, "configs/foods/config" + rs);
        }
        if (auto mech = loader.Load<MechineConfig>("configs/mechines/config" + rs, "MechineConfig"))
            for (const auto& m : mech->mechines)
                wanted.emplace(m->mechineName, "configs/mechines/config" + rs);
    }
    // A key absent from two tables gives two lines, one per language.
    for (const auto& [key, who] : wanted)
        for (const auto& [lang, table] : tables)
            if (!table.count(key)) problems.push_back(who + ": \"" + key + "\" is not in language/" + lang);
    return problems;
}

}  // namespace content
