/*
 * Checks how settings are layered: a defaults file fixes the known keys and their types, a user
 * file may override them, and secrets come from the environment. SetUp writes the defaults and
 * redirects the log into a string; LoadWith then writes the user file and loads both. Bad entries
 * do not stop the load: they are listed in problems() and logged, and the default stays.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/Log.h"
#include "engine/assets/Settings.h"
#include "engine/testing/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        previous = Log::SetSink([this](LogLevel, std::string_view m) { logged += std::string(m) + "\n"; });
        // Nested members become dotted keys such as cloud.url. The secrets section does not hold
        // secrets; it maps a key to the name of the environment variable that does.
        std::ofstream(defaults) << R"({
            "cloud": {"url": "", "timeoutSeconds": 10, "ratio": 0.5, "enabled": false},
            "store": {"url": "https://example.invalid/store"},
            "secrets": {"ftp.password": "TEST_FTP_PASSWORD"}
        })";
    }
    void TearDown() override { Log::SetSink(previous); }

    Settings LoadWith(const std::string& userJson, std::map<std::string, std::string> env = {}) {
        // Empty text writes no file at all, which is how a test asks for a missing user file.
        if (!userJson.empty()) std::ofstream(user) << userJson;
        // Kept in a member because the lookup below returns pointers into these strings, and they
        // must stay valid after it returns. Tests pass variables this way without touching the
        // real environment.
        environment = std::move(env);
        return Settings::Load(defaults, user, [this](const char* n) -> const char* {
            auto it = environment.find(n);
            return it == environment.end() ? nullptr : it->second.c_str();
        });
    }

    engine::testing::Harness harness;
    fs::path defaults = harness.dataDir() / "defaults.json";
    fs::path user = harness.dataDir() / "user.json";
    std::map<std::string, std::string> environment;
    std::string logged;
    Log::Sink previous;
};

TEST_F(SettingsTest, DefaultsAloneWhenThereIsNoUserFile) {
    Settings s = LoadWith("");
    EXPECT_TRUE(s.problems().empty());
    EXPECT_EQ(s.GetString("store.url"), "https://example.invalid/store");
    EXPECT_EQ(s.GetInt("cloud.timeoutSeconds"), 10);
    // The key is declared, but its variable is not in the environment, so there is no value.
    EXPECT_FALSE(s.Secret("ftp.password"));
}

TEST_F(SettingsTest, UserFileOverridesKnownKeysOfTheRightType) {
    Settings s = LoadWith(R"({
        "cloud": {"url": "http://127.0.0.1:9000", "timeoutSeconds": "soon", "ratio": 2, "enabled": true},
        "clound": {"url": "typo"}
    })");
    EXPECT_EQ(s.GetString("cloud.url"), "http://127.0.0.1:9000");
    EXPECT_DOUBLE_EQ(s.GetFloat("cloud.ratio"), 2);  // a whole number is a fine float
    EXPECT_TRUE(s.GetBool("cloud.enabled"));
    EXPECT_EQ(s.GetInt("cloud.timeoutSeconds"), 10);  // refused, the default stays
    // One problem for the text given as timeoutSeconds and one for the misspelled section; the
    // other three overrides are accepted.
    ASSERT_EQ(s.problems().size(), 2u);
    EXPECT_NE(logged.find("user.json: 'cloud.timeoutSeconds' must be a whole number, got a string"),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("unknown key 'clound.url'"), std::string::npos) << logged;
}

TEST_F(SettingsTest, SecretsComeOnlyFromTheEnvironmentAndAreNeverLogged) {
    Settings s = LoadWith(R"({"ftp": {"password": "from-a-file"}})", {{"TEST_FTP_PASSWORD", "hunter2"}});
    EXPECT_EQ(s.Secret("ftp.password"), "hunter2");
    // The log names the key so that the user can find the entry, but neither the value from the
    // file nor the one from the environment may appear.
    EXPECT_NE(logged.find("'ftp.password' is a secret"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("from-a-file"), std::string::npos);
    EXPECT_EQ(logged.find("hunter2"), std::string::npos);
    // A secret is not visible as an ordinary setting, even when the user file tries to set it.
    EXPECT_FALSE(s.Has("ftp.password"));
}

TEST_F(SettingsTest, ABrokenUserFileIsReportedAndIgnored) {
    Settings s = LoadWith("{broken");
    EXPECT_EQ(s.GetString("store.url"), "https://example.invalid/store");
    ASSERT_EQ(s.problems().size(), 1u);
    EXPECT_NE(s.problems()[0].find("user.json"), std::string::npos);
}

TEST_F(SettingsTest, ADeeplyNestedUserFileIsRefusedAndTheDefaultsKept) {
    struct Case {
        const char* name;
        std::string json;
    } cases[] = {
        {"a million arrays", R"({"cloud": {"url": )" + std::string(1'000'000, '[') + "]}}"},
        {"a hundred thousand objects",
         [] {
             // Every object is closed again, so the text is valid JSON and only its depth can be
             // the reason for refusing it.
             std::string j;
             for (int i = 0; i < 100'000; ++i) j += R"({"a": )";
             return j + "1" + std::string(100'000, '}');
         }()},
    };
    for (const auto& c : cases) {
        // The log is a member shared by both rounds.
        logged.clear();
        Settings s = LoadWith(c.json);
        EXPECT_EQ(s.GetString("store.url"), "https://example.invalid/store") << c.name;
        // The user file is dropped as a whole, so cloud.url keeps its default too.
        EXPECT_EQ(s.GetString("cloud.url"), "") << c.name;
        ASSERT_EQ(s.problems().size(), 1u) << c.name;
        EXPECT_NE(s.problems()[0].find("user.json: nested deeper than"), std::string::npos)
            << s.problems()[0];
    }
}

}  // namespace
