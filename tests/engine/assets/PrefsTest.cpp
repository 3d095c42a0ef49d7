/*
 * Checks that preferences keep their values and types on disk and that a failed write or
 * unreadable file loses nothing. Tests tell memory from disk by opening a second Preferences on
 * the same path. PlayerPrefs is the static form, which writes to prefs.json in the harness's data
 * directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/Preferences.h"
#include "engine/testing/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Returns the raw text of the file, or an empty string if it cannot be opened.
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class PrefsTest : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    // Initialized from harness, so it has to be declared after it.
    fs::path file = harness.dataDir() / "prefs.json";
};

TEST_F(PrefsTest, ValuesSurviveARestart) {
    {
        // The block ends this object, so what the next one knows can only come from the file.
        Preferences p(file);
        p.SetInt("SHOW_DEBUG_INFO", 1);
        p.SetFloat("volume", 0.25f);
        p.SetString("Language", "Chinese");
        p.SetString("gone", "x");
        p.DeleteKey("gone");
        ASSERT_TRUE(p.Save());
    }
    Preferences p(file);
    EXPECT_EQ(p.GetInt("SHOW_DEBUG_INFO"), 1);
    EXPECT_FLOAT_EQ(p.GetFloat("volume"), 0.25f);
    EXPECT_EQ(p.GetString("Language"), "Chinese");
    EXPECT_FALSE(p.HasKey("gone"));
    // A key holds one type; asked as another it gives the default.
    EXPECT_EQ(p.GetInt("Language", -1), -1);
    EXPECT_EQ(p.GetString("volume", "none"), "none");
    // Setting a key replaces its type along with its value: the float is gone and asking for one
    // gives the default.
    p.SetInt("volume", 3);
    EXPECT_EQ(p.GetInt("volume"), 3);
    EXPECT_FLOAT_EQ(p.GetFloat("volume", -1), -1);
}

TEST_F(PrefsTest, AFailedWriteKeepsTheOldFile) {
    Preferences p(file);
    p.SetInt("score", 1);
    ASSERT_TRUE(p.Save());
    std::string before = Read(file);

    // Something in the way of the temporary file makes the write fail before it touches the file.
    fs::path tmp = file;
    tmp += ".tmp";
    // A directory of that name cannot be opened for writing as a file.
    fs::create_directory(tmp);
    p.SetInt("score", 2);
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(Read(file), before);
    // A new object reads the 1 still on disk, while p holds the 2 it could not write.
    EXPECT_EQ(Preferences(file).GetInt("score"), 1);

    fs::remove(tmp);
    // The failed save did not lose the change, so the same object can write it now.
    EXPECT_TRUE(p.Save());
    EXPECT_EQ(Preferences(file).GetInt("score"), 2);
}

TEST_F(PrefsTest, AnUnreadableFileIsMovedAsideNotOverwritten) {
    std::ofstream(file) << "{not json";
    // The constructor itself moves the file aside.
    Preferences p(file);
    EXPECT_FALSE(p.HasKey("x"));
    fs::path aside = file;
    aside += ".bad";
    EXPECT_EQ(Read(aside), "{not json");
}

TEST_F(PrefsTest, EachUnreadableFileKeepsItsOwnCopy) {
    const std::string deep(100'000, '[');
    for (const std::string& text : {std::string("{not json"), std::string("[1, 2"), deep}) {
        // Written anew each round, since the previous one was moved away. The copies are numbered:
        // .bad, then .bad.1, then .bad.2.
        std::ofstream(file) << text;
        Preferences p(file);
        EXPECT_FALSE(p.HasKey("x"));
    }
    fs::path first = file, second = file, third = file;
    first += ".bad";
    second += ".bad.1";
    third += ".bad.2";
    EXPECT_EQ(Read(first), "{not json");
    EXPECT_EQ(Read(second), "[1, 2");
    EXPECT_EQ(Read(third), deep);
}

TEST_F(PrefsTest, PlayerPrefsWriteToTheDataDirectoryAtEveryChange) {
    PlayerPrefs::SetInt("DEBUG_VIEW", 4);
    // No Save was called, yet a new reader finds the value on disk.
    EXPECT_EQ(Preferences(file).GetInt("DEBUG_VIEW"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("DEBUG_VIEW"), 4);
    PlayerPrefs::DeleteKey("DEBUG_VIEW");
    EXPECT_FALSE(Preferences(file).HasKey("DEBUG_VIEW"));
}

}  // namespace
