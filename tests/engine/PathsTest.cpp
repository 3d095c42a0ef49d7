/*
 * Checks how data, config and assets folders are derived from the program's AppInfo and from
 * environment variables. Both are state of the whole process, so EnvVar and the PathsApp fixture
 * save what they change and restore it on destruction, which also covers a test that leaves early.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/AppInfo.h"
#include "engine/Paths.h"

namespace fs = std::filesystem;
using engine::AppInfo;
using engine::Paths;

namespace {
// Sets or clears an environment variable for one test and puts the old value back.
class EnvVar {
public:
    // A null value clears the variable. The old value is copied first, because setenv may
    // invalidate the pointer getenv returned.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvVar() { old_ ? setenv(name_.c_str(), old_->c_str(), 1) : unsetenv(name_.c_str()); }

private:
    std::string name_;
    // Empty when the variable was not set before, which is not the same as set to an empty string.
    std::optional<std::string> old_;
};

class PathsApp : public ::testing::Test {
protected:
    AppInfo savedInfo = AppInfo::Get();
    fs::path savedAssets = Paths::AssetsPath();
    ~PathsApp() override {
        AppInfo::Set(savedInfo);
        Paths::SetAssetsPath(savedAssets);
    }
};
}  // namespace

TEST_F(PathsApp, FolderNamesComeFromTheProgram) {
    AppInfo::Set({.name = "someapp", .assetsEnv = ""});
    {
        // The inner block ends these settings before the same variables are cleared below for the
        // fallback to HOME.
        EnvVar data("XDG_DATA_HOME", "/xdg/data"), config("XDG_CONFIG_HOME", "/xdg/config");
        EXPECT_EQ(Paths::DefaultPersistentDataPath(), fs::path("/xdg/data/someapp"));
        EXPECT_EQ(Paths::ConfigDir(), fs::path("/xdg/config/someapp"));
    }
    EnvVar data("XDG_DATA_HOME", nullptr), config("XDG_CONFIG_HOME", nullptr), home("HOME", "/home/p");
    EXPECT_EQ(Paths::DefaultPersistentDataPath(), fs::path("/home/p/.local/share/someapp"));
    EXPECT_EQ(Paths::ConfigDir(), fs::path("/home/p/.config/someapp"));
}

TEST_F(PathsApp, AssetsVariableOnlyWhenTheProgramNamesOne) {
    struct Case {
        const char* assetsEnv;
        bool expectFromVariable;
    };
    // Only the first case names the variable that is set below; a program that names another must
    // not pick it up.
    const Case cases[] = {{"SOMEAPP_ASSETS", true}, {"", false}, {"OTHER_ASSETS", false}};
    EnvVar var("SOMEAPP_ASSETS", "/data/someapp-assets");
    for (const auto& c : cases) {
        AppInfo::Set({.name = "someapp", .assetsEnv = c.assetsEnv});
        Paths::SetAssetsPath({});  // found again on the next read
        EXPECT_EQ(Paths::AssetsPath() == fs::path("/data/someapp-assets"), c.expectFromVariable)
            << c.assetsEnv;
        // Without the variable a folder is still found.
        EXPECT_FALSE(Paths::AssetsPath().empty()) << c.assetsEnv;
    }
}
