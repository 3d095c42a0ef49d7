/*
 * Checks language choice, table parsing, text formatting and the two components that show
 * localized content, all against an in-memory source instead of real files and preferences.
 * Language tests build their own LocalizationMgr, since the choice is made in the constructor.
 * Component tests go through the shared instance, which the fixture points at its own source in
 * SetUp and at an empty one in TearDown. From there a value travels from table to manager to
 * component, and a REFRESH_LANGUAGE event repeats the last leg.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalImage.h"
#include "MyFramework/LocalText.h"
#include "MyFramework/LocalizationMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/testing/Harness.h"
#include "game/framework/FrameworkTestUtil.h"

using engine::testing::Harness;
using Language = LocalizationMgr::Language;

namespace {

// Serves tables and preferences from maps that a test fills before handing the source to a
// manager. Font and sprite requests are recorded by name, and a font comes back as "font-" plus
// the name, so a test can read the requested name off the result.
struct FakeSource : LocalizationSource {
    std::map<std::string, std::string> tables;
    std::map<std::string, std::string> prefs;
    std::string locale = "en_US.UTF-8";
    std::vector<std::string> fontsAsked;
    std::vector<std::string> spritesAsked;

    std::optional<std::string> LoadTextTable(const std::string& language) override {
        auto it = tables.find(language);
        if (it == tables.end()) return std::nullopt;
        return it->second;
    }
    std::string LoadFont(const std::string& name) override {
        fontsAsked.push_back(name);
        return "font-" + name;
    }
    std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& bundle,
                                                     const std::string& name) override {
        spritesAsked.push_back(bundle + ":" + name);
        // Missing sprites are answered with null before the database is asked to load them. With
        // no database set, every request gives null but is still recorded above.
        if (!sprites || !sprites->Exists(bundle + "/" + name, engine::AssetDatabase::Kind::Sprite))
            return nullptr;
        return sprites->LoadSprite(bundle + "/" + name);
    }
    // Not owned. The test that sets it must clear it before its database goes away.
    engine::AssetDatabase* sprites = nullptr;
    std::optional<std::string> GetPreference(const std::string& key) override {
        auto it = prefs.find(key);
        if (it == prefs.end()) return std::nullopt;
        return it->second;
    }
    void SetPreference(const std::string& key, const std::string& value) override { prefs[key] = value; }
    std::string SystemLocale() override { return locale; }
};

TEST(LocalizationLanguage, PreferenceThenDeviceMapping) {
    struct Case {
        std::optional<std::string> stored;
        const char* locale;
        Language expected;
        // What the preference must hold once the manager is built. It is dereferenced without a
        // check, so every case has to give a value.
        std::optional<std::string> storedAfter;
    };
    const Case cases[] = {
        {std::nullopt, "zh_CN.UTF-8", Language::English, "English"},  // Simplified Chinese is not offered
        {std::nullopt, "zh-Hans-HK", Language::English, "English"},   // the script decides over the region
        {std::nullopt, "zh", Language::English, "English"},
        {std::nullopt, "zh-Hant", Language::ChineseTraditional, "ChineseTraditional"},
        {std::nullopt, "zh_TW.UTF-8", Language::ChineseTraditional, "ChineseTraditional"},
        {std::nullopt, "zh_HK", Language::ChineseTraditional, "ChineseTraditional"},
        {std::nullopt, "zh-MO", Language::ChineseTraditional, "ChineseTraditional"},
        {std::nullopt, "ja_JP.UTF-8", Language::Japanese, "Japanese"},
        {std::nullopt, "ko-KR", Language::Korean, "Korean"},
        {std::nullopt, "fr_FR@euro", Language::English, "English"},
        {std::nullopt, "C", Language::English, "English"},
        {std::nullopt, "", Language::English, "English"},
        {"Korean", "ja_JP", Language::Korean, "Korean"},  // the stored choice beats the device
        {"ChineseTraditional", "en_US", Language::ChineseTraditional, "ChineseTraditional"},
        {"Klingon", "ja_JP", Language::English, "Klingon"},  // unknown stored value: English, kept as stored
    };
    for (const auto& c : cases) {
        auto src = std::make_shared<FakeSource>();
        src->locale = c.locale;
        if (c.stored) src->prefs["Language"] = *c.stored;
        LocalizationMgr mgr(src);
        EXPECT_EQ(mgr.language(), c.expected) << c.locale << " stored " << c.stored.value_or("-");
        // A language derived from the device is written back as a preference, while a stored value
        // stays untouched: "ja_JP" with nothing stored leaves "Japanese", but "Klingon" stays
        // "Klingon" although English is used.
        auto it = src->prefs.find("Language");
        ASSERT_NE(it, src->prefs.end()) << c.locale;
        EXPECT_EQ(it->second, *c.storedAfter) << c.locale;
    }
}

TEST(LocalizationLanguage, CommandLineWinsAndIsNotStored) {
    auto src = std::make_shared<FakeSource>();
    src->prefs["Language"] = "Korean";
    LocalizationMgr::commandLineLanguage = "Japanese";
    LocalizationMgr mgr(src);
    // The override is static and would leak into later tests. Clearing it before the expectations
    // also shows that the manager read it during construction and does not look again.
    LocalizationMgr::commandLineLanguage.clear();
    EXPECT_EQ(mgr.language(), Language::Japanese);
    EXPECT_EQ(src->prefs["Language"], "Korean");
}

TEST(LocalizationLanguage, LoadsFontTableAndSpriteBundleOfTheLanguage) {
    auto src = std::make_shared<FakeSource>();
    src->prefs["Language"] = "ChineseTraditional";
    src->tables["ChineseTraditional"] = "play|開始\r\n";
    // A decoy: if the manager read the English table instead, the lookup below would give "Play".
    src->tables["English"] = "play|Play\n";
    LocalizationMgr mgr(src);
    EXPECT_EQ(mgr.GetFont(), "font-ch");
    EXPECT_EQ(mgr.GetValue("play"), "開始");
    mgr.GetSprite("title");
    // The bundle path uses the language name in lower case, while the preference and the table
    // name keep their capitals.
    EXPECT_EQ(src->spritesAsked, (std::vector<std::string>{"locallang/chinesetraditional:title"}));
}

TEST(LocalizationTable, LineForms) {
    struct Case {
        const char* table;
        std::map<std::string, std::string> expected;
    };
    // An entry is the text before the first bar and the text up to the next bar or the line end.
    // Blank lines and lines without a bar are skipped, so "\n\nnobar\na|x\n" leaves just a = x. An
    // empty value is kept, and a repeated key takes the later value.
    const Case cases[] = {
        {"a|Apple", {{"a", "Apple"}}},
        {"a|Apple|ignored", {{"a", "Apple"}}},
        {"a|Apple\r\nb|Bean\r\n", {{"a", "Apple"}, {"b", "Bean"}}},  // CR LF reads as LF
        {"\n\nnobar\na|x\n", {{"a", "x"}}},
        {"a|first\na|second", {{"a", "second"}}},
        {"a|", {{"a", ""}}},
        {"a|x\r", {{"a", "x"}}},
        {"a|line\rinside", {{"a", "line\rinside"}}},  // a lone CR inside is text
        {"", {}},
    };
    for (const auto& c : cases) {
        std::unordered_map<std::string, std::string> out;
        LocalizationMgr::ParseTable(c.table, out);
        // Copied into an ordered map because the expected values are one, and the two map types
        // cannot be compared directly.
        const std::map<std::string, std::string> got(out.begin(), out.end());
        EXPECT_EQ(got, c.expected) << c.table;
    }
}

TEST(LocalizationTable, MissingKeyOrTableGivesTheKey) {
    std::string logged;
    // The table is loaded in the constructor, so the sink is needed only around it. It writes to a
    // local string and must be replaced before that string goes out of scope.
    auto previous = engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { logged += m; });
    auto src = std::make_shared<FakeSource>();
    LocalizationMgr mgr(src);  // no English table at all
    engine::Log::SetSink(previous);
    EXPECT_EQ(mgr.GetValue("play"), "play");
    EXPECT_EQ(mgr.textCount(), 0u);
    EXPECT_NE(logged.find("no text table language/English"), std::string::npos) << logged;
}

// Runs the components against the shared manager, with a table where "ten" and "twenty" are keys
// whose values differ from their names, so a test can tell a looked-up argument from a raw one.
class LocalizationText : public ::testing::Test {
protected:
    void SetUp() override {
        src = std::make_shared<FakeSource>();
        src->prefs["Language"] = "English";
        src->tables["English"] = "title|Level {0} of {1}\nten|10\ntwenty|20\nplay|Play\n";
        LocalizationMgr::Instance().Initialize(src);
    }
    // Swaps in an empty source so that later tests do not see this fixture's table through the
    // shared instance.
    void TearDown() override { LocalizationMgr::Instance().Initialize(std::make_shared<FakeSource>()); }

    // The key is assigned directly, which repaints nothing, so Refresh is called by hand. The text
    // is then ready without stepping a frame.
    engine::Text* MakeLabel(const char* key) {
        auto* go = engine::GameObject::Create("Label");
        auto* text = go->AddComponent<engine::Text>();
        auto* local = go->AddComponent<LocalText>();
        local->key = key;
        local->Refresh();
        return text;
    }

    // Declared before the harness and therefore destroyed after it, so the final Clear runs once
    // the harness is gone.
    fwtest::CleanBus bus;
    Harness h;
    std::shared_ptr<FakeSource> src;
};

TEST_F(LocalizationText, ShowsValueOrKeyWithTheLanguageFont) {
    auto* play = MakeLabel("play");
    EXPECT_EQ(play->text, "Play");
    EXPECT_EQ(play->font, "font-en");
    EXPECT_EQ(MakeLabel("unknown")->text, "unknown");
}

TEST_F(LocalizationText, SetKeyFormatsWithArgumentTexts) {
    auto* text = MakeLabel("play");
    auto* local = text->GetComponent<LocalText>();
    // Arguments are keys too: "ten" is looked up as 10 and "twenty" as 20 before they fill {0} and
    // {1}.
    local->SetKey("title", "ten", "twenty");
    EXPECT_EQ(text->text, "Level 10 of 20");
    // With one argument, {1} stays as written. The "twenty" of the previous call must not be
    // reused.
    local->SetKey("title", "ten");
    EXPECT_EQ(text->text, "Level 10 of {1}");
    local->SetKey("play");
    EXPECT_EQ(text->text, "Play");
}

TEST_F(LocalizationText, RefreshesOnLanguageEventUntilDestroyed) {
    auto* text = MakeLabel("play");
    auto* local = text->GetComponent<LocalText>();
    local->SetKey("title", "ten", "twenty");
    // Overwrites the label so that the next check can pass only if the event repaints it, with the
    // key and arguments kept from SetKey.
    text->text = "stale";
    EventMgr::TriggerEvent(EventType::REFRESH_LANGUAGE);
    EXPECT_EQ(text->text, "Level 10 of 20");
    engine::Destroy(text->gameObject());
    // Gives the engine a frame to finish the destruction. After that the bus must hold no entry
    // for the event at all.
    h.Step();
    EXPECT_FALSE(EventMgr::HasEntry(EventType::REFRESH_LANGUAGE));
}

TEST_F(LocalizationText, LocalImageShowsTheLanguageSpriteAtNativeSize) {
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/tests/fixtures/framework"};
    src->sprites = &db;
    auto* go = engine::GameObject::Create("Logo");
    auto* img = go->AddComponent<engine::Image>();
    auto* local = go->AddComponent<LocalImage>();
    local->key = "logo";
    // No Refresh is called here, so the component has to load its sprite by itself once frames
    // run.
    h.Step();
    ASSERT_NE(img->sprite, nullptr);
    // Compares identity, not content, so it also needs the database to hand out the same sprite
    // for the same path.
    EXPECT_EQ(img->sprite, db.LoadSprite("locallang/english/logo"));
    EXPECT_NEAR(go->rectTransform()->size().x, 120, 1e-3f);
    EXPECT_NEAR(go->rectTransform()->size().y, 40, 1e-3f);

    local->SetKey("missing");  // a missing sprite leaves the image empty
    EXPECT_EQ(img->sprite, nullptr);
    // Assigning key changes nothing on screen; the event makes the component read it again.
    local->key = "logo";
    EventMgr::TriggerEvent(EventType::REFRESH_LANGUAGE);
    EXPECT_NE(img->sprite, nullptr);
    engine::Destroy(go);
    h.Step();
    EXPECT_FALSE(EventMgr::HasEntry(EventType::REFRESH_LANGUAGE));
    // The fixture keeps src beyond the test body, while db is a local that ends with it.
    src->sprites = nullptr;
}

TEST(LocalizationTextFormat, PlaceholderForms) {
    const std::string args[] = {"A", "B", "C"};
    struct Case {
        const char* format;
        size_t count;
        const char* expected;
    };
    // The count, not the array length, sets the limit: "{1}" with a count of 1 stays as text
    // although args[1] exists. Braces without a number, or left open, are copied through
    // unchanged.
    const Case cases[] = {
        {"{0}-{1}-{2}", 3, "A-B-C"}, {"{2}{0}", 3, "CA"}, {"{1}", 1, "{1}"},
        {"{x} {", 3, "{x} {"},       {"", 3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalText::Format(c.format, args, c.count), c.expected) << c.format;
}

}  // namespace
