/*
 * Builds small asset trees with known faults and checks that the content checks report them and
 * accept the sound variants. The fixture supplies writers for tables, one restaurant and single
 * files, all under the harness's data folder. Cases write their files first and only then create
 * the database and loader on that root. The table-driven tests clear the folder before each case,
 * so that no file carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "GameComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/testing/Harness.h"
#include "game/content/ContentCheck.h"
#include "state/config/ConfigLoader.h"

namespace fs = std::filesystem;

namespace {

// A small assets folder per case, so each check is seen to catch the fault it exists for.
class ContentCheckFaults : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameComponents(); }
    // The path is relative to root, and missing parent folders are created. The temporary stream
    // closes at the end of its statement, so the file is complete on disk before anything reads
    // it.
    void Write(const std::string& rel, const std::string& text) {
        fs::path p = root / rel;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // Four tables that agree, then the case's own changes on top.
    void Tables(std::map<std::string, std::string> overrides = {}) {
        // An override replaces the whole text of that language, so a case must repeat the lines it
        // wants to keep. Each line has the form key|text.
        for (const char* l : {"English", "Japanese", "Korean", "ChineseTraditional"}) {
            std::string text = overrides.count(l) ? overrides[l] : "start_play|Play\nMuffin|Muffin\n";
            Write(std::string("language/") + l + ".txt", text);
        }
    }
    // Writes one map with one restaurant; with no MapItem1, the restaurant count ends there.
    // "Muffin" serves as restaurant, food and dish name at once, which is why the default tables
    // carry that key.
    void OneRestaurant(const std::string& bg, const std::string& icon) {
        Write("configs/map/MapItem0.json", R"({"type": "MapListConfig", "restaurants": [0]})");
        Write("configs/map/Map0.json",
              R"({"type": "MapConfig", "rusteruantName": "Muffin", "bg": ")" + bg + R"("})");
        Write("configs/foods/config0/FoodConfig.json",
              R"({"type": "FoodConfig", "foods": [{"foodName": "Muffin", "upgradeInfo": [{"icon": ")" + icon +
                  R"("}]}], "totalFoods": [{"foodName": "Muffin", "extendFoods": ["Muffin"]}]})");
        // A small but real image, so that "pics/ok" can be found as a sprite and a case can point
        // to any other path for a missing one.
        Write(
            "pics/ok.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
    }
    // Looks for a part of any line, so a case can pin down one fault even when the small tree
    // produces others beside it.
    static bool Mentions(const std::vector<std::string>& problems, const std::string& what) {
        for (const auto& p : problems)
            if (p.find(what) != std::string::npos) return true;
        return false;
    }

    engine::testing::Harness harness;
    // Initialised from harness, so it has to stay declared after it: members are constructed in
    // declaration order.
    fs::path root = harness.dataDir() / "assets";
};

// The last case drops "Muffin" from all four tables. They then agree with each other, and only the
// lookup of configured names can find the fault.
TEST_F(ContentCheckFaults, TextTablesReportMissingExtraAndEmptyEntries) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> tables;
        std::string expected;  // empty: no problem
    } cases[] = {
        {"agreeing tables", {}, ""},
        {"a key missing in one language",
         {{"Korean", "start_play|플레이\n"}},
         "language/Korean: no \"Muffin\""},
        {"a key only one language has",
         {{"Japanese", "start_play|プレイ\nMuffin|マフィン\nextra|x\n"}},
         "\"extra\" is not in English"},
        {"an empty text",
         {{"ChineseTraditional", "start_play|\nMuffin|瑪芬\n"}},
         "\"start_play\" has no text"},
        {"a configured name no table has",
         {{"English", "start_play|Play\n"},
          {"Japanese", "start_play|プレイ\n"},
          {"Korean", "start_play|플레이\n"},
          {"ChineseTraditional", "start_play|開始\n"}},
         "\"Muffin\" is not in language/English"},
    };
    // The case without an expected text demands an empty list, which also proves that the shared
    // setup has no faults of its own. The others only require their line to be present: a Korean
    // table without "Muffin", for example, is reported both against English and for the configured
    // name.
    for (const auto& c : cases) {
        fs::remove_all(root);
        Tables(c.tables);
        OneRestaurant("pics/ok", "pics/ok");
        engine::AssetDatabase db(root);
        ConfigLoader loader(root);
        auto problems = content::TextTableProblems(db, loader);
        if (c.expected.empty())
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems[0]);
        else
            EXPECT_TRUE(Mentions(problems, c.expected)) << c.name;
    }
}

// Checks both directions: words must be reported, while counters, units, empty text and text
// accompanied by a LocalText must not.
TEST_F(ContentCheckFaults, TemplateTextsThatNoTableLocalisesAreReported) {
    struct Case {
        const char* name;
        std::string components;
        bool reported;
    } cases[] = {
        {"a literal English word", R"("Text": {"text": "Play"})", true},
        {"a literal word of another script", R"("Text": {"text": "開始"})", true},
        {"a word a LocalText replaces", R"("Text": {"text": "Play"}, "LocalText": {"key": "start_play"})",
         false},
        {"a counter the code fills", R"("Text": {"text": "0/0"})", false},
        {"a count and a unit the code fills", R"("Text": {"text": "x 1 30s"})", false},
        {"no text at all", R"("Text": {"text": ""})", false},
    };
    for (const auto& c : cases) {
        fs::remove_all(root);
        Tables();
        OneRestaurant("pics/ok", "pics/ok");
        Write("prefabs/popups/Tip.json",
              R"({"name": "Tip", "children": [{"name": "label", "components": {)" + c.components + "}}]}");
        engine::AssetDatabase db(root);
        ConfigLoader loader(root);
        auto problems = content::TextTableProblems(db, loader);
        // The searched text names the template, the node and the kind of fault, so an unrelated
        // problem cannot satisfy a case that expects a report.
        EXPECT_EQ(Mentions(problems, "prefabs/popups/Tip: label: literal text"), c.reported)
            << c.name << ": " << (problems.empty() ? "" : problems[0]);
    }
}

// The icon belongs to the food's only upgradeInfo entry, hence "level 0" in the expected line. An
// empty icon must give no problem at all.
TEST_F(ContentCheckFaults, ConfigurationsNamingMissingSpritesAreReported) {
    struct Case {
        const char* name;
        std::string bg, icon, expected;
    } cases[] = {
        {"both present", "pics/ok", "pics/ok", ""},
        {"a missing background", "pics/gone", "pics/ok", "Map0 bg: no sprite 'pics/gone'"},
        {"a food icon that is not there", "pics/ok", "pics/nope", "Muffin level 0: no sprite 'pics/nope'"},
        {"no icon at all is allowed", "pics/ok", "", ""},
    };
    // No text tables are written, because the sprite check does not read them.
    for (const auto& c : cases) {
        fs::remove_all(root);
        OneRestaurant(c.bg, c.icon);
        engine::AssetDatabase db(root);
        ConfigLoader loader(root);
        auto problems = content::ConfigSpriteProblems(db, loader);
        if (c.expected.empty())
            EXPECT_TRUE(problems.empty()) << c.name;
        else
            EXPECT_TRUE(Mentions(problems, c.expected)) << c.name;
    }
}

TEST_F(ContentCheckFaults, CustomerLooksMustHoldEveryClipTheCustomerPlays) {
    // Wraps the clip names in a parts-and-clips document. The clips can be empty objects, since
    // the check reads their names only.
    auto look = [](const std::string& clips) {
        return R"({"format": "hotplate-parts-clips/1", "parts": [], "clips": {)" + clips + "}}";
    };
    const std::string all = R"("walking": {}, "walking2": {}, "idle": {}, "sad": {}, "angry": {}, "win": {})";
    Write("prefabs/rusterant/customers/customer0.anim.json", look(all));
    Write("prefabs/rusterant/customers/customer1.anim.json",
          look(R"("walking": {}, "walking2": {}, "idle": {}, "sad": {}, "angry": {})"));
    // The tree holds no templates, so only the pass over the customer files can report anything.
    // customer0 has all six clips and must not be mentioned; customer1 lacks "win".
    engine::AssetDatabase db(root);
    auto problems = content::ClipProblems(db);
    EXPECT_TRUE(Mentions(problems, "customer1.anim.json: no clip \"win\""));
    EXPECT_FALSE(Mentions(problems, "customer0.anim.json"));
}

TEST_F(ContentCheckFaults, SoundsPlayedWithALiteralAreFoundInTheSources) {
    // The space before "sizzle" checks that whitespace after the parenthesis is skipped, and the
    // second argument of PlayMusic that the name ends at its closing quote.
    Write("src/a/Thing.cpp",
          "void F() { AudioMgr::Instance().PlayEffect( \"sizzle\"); AudioMgr::Instance().PlayMusic(\"tune\", "
          "true); PlaySound(\"show\"); }\n");
    Write("prefabs/popups/Ok.json",
          R"({"name": "Ok", "components": {"Button": {}, "ClickAudio": {"clickName": "ding"}}})");
    // One byte will do, as the check asks whether the asset exists and does not play it. "click1"
    // is on the fixed list of PlayedEffects, so it is looked up although the source above does not
    // play it.
    Write("resources/Audios/Effect/click1.ogg", "x");
    auto effects = content::PlayedEffects(root / "src");
    auto music = content::PlayedMusic(root / "src");
    EXPECT_TRUE(effects.count("sizzle"));
    EXPECT_TRUE(music.count("tune"));
    engine::AssetDatabase db(root);
    // The remaining names on the fixed list have no files here and are reported as well, so the
    // expectations look for single lines instead of comparing the whole list.
    auto problems = content::SoundProblems(db, root / "src");
    EXPECT_TRUE(Mentions(problems, "resources/Audios/Effect: no sound \"sizzle\""));
    EXPECT_TRUE(Mentions(problems, "resources/Audios/BGM: no sound \"tune\""));
    EXPECT_TRUE(Mentions(problems, "resources/Audios/Effect: no sound \"show\""))
        << "played through a helper";
    EXPECT_TRUE(Mentions(problems, "resources/Audios/Effect: no sound \"ding\"")) << "named by a template";
    EXPECT_FALSE(Mentions(problems, "\"click1\""));
}

}  // namespace
