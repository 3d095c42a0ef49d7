/*
 * Works out the data, config and assets folders from environment variables, the home folder and
 * the executable's location. The data and assets paths are kept after first use, so later
 * environment changes do not affect them, while ConfigDir is worked out afresh on each call.
 */
#include "engine/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/AppInfo.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
fs::path g_data;
fs::path g_assets;

fs::path HomeOr(const char* xdgVar, const char* fallback) {
    // A variable set to nothing counts as unset. Without HOME the fallback hangs off the current
    // directory, as in ./.local/share.
    if (const char* x = std::getenv(xdgVar); x && *x) return fs::path(x);
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / fallback;
}
}  // namespace

fs::path Paths::DefaultPersistentDataPath() {
    return HomeOr("XDG_DATA_HOME", ".local/share") / AppInfo::Get().name;
}

const fs::path& Paths::PersistentDataPath() {
    // Empty means not decided yet, so setting an empty path brings the default back on the next
    // call.
    if (g_data.empty()) g_data = DefaultPersistentDataPath();
    return g_data;
}

void Paths::SetPersistentDataPath(fs::path p) {
    g_data = std::move(p);
}

fs::path Paths::ConfigDir() {
    return HomeOr("XDG_CONFIG_HOME", ".config") / AppInfo::Get().name;
}

const fs::path& Paths::AssetsPath() {
    if (!g_assets.empty()) return g_assets;
    std::error_code ec;
    const AppInfo& app = AppInfo::Get();
    const char* env = app.assetsEnv.empty() ? nullptr : std::getenv(app.assetsEnv.c_str());
    const fs::path installed = fs::path("../share") / app.name / "assets";
    if (env && *env) {
        // The override is taken as given, without checking that the folder exists.
        g_assets = env;
    } else if (fs::path exe = fs::read_symlink("/proc/self/exe", ec);
               !ec && fs::is_directory(exe.parent_path() / "assets", ec)) {
        g_assets = exe.parent_path() / "assets";
    } else if (!ec && fs::is_directory(exe.parent_path() / installed, ec)) {
        g_assets = (exe.parent_path() / installed).lexically_normal();
    } else {
        g_assets = fs::path(HOTPLATE_SOURCE_DIR) / "assets";
    }
    return g_assets;
}

void Paths::SetAssetsPath(fs::path p) {
    g_assets = std::move(p);
}

}  // namespace engine
