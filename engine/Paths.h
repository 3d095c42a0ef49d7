#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Where the game keeps its files. Set once at start-up (or by a test harness).
class Paths {
public:
    // Saves, preferences and logs: --data-dir, else $XDG_DATA_HOME/<app>, else ~/.local/share/<app>
    // (<app>: AppInfo's name).
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path p);
    static std::filesystem::path DefaultPersistentDataPath();

    // User settings: $XDG_CONFIG_HOME/<app>, else ~/.config/<app>.
    static std::filesystem::path ConfigDir();

    // The data folder: AppInfo's assets variable, else "assets" beside the executable, else an
    // installed "../share/<app>/assets", else the source tree's (tests, development builds).
    static const std::filesystem::path& AssetsPath();
    static void SetAssetsPath(std::filesystem::path p);
};

}  // namespace engine
