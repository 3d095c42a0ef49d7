#pragma once
#include <string>

namespace engine {

// What the engine needs to know of the program it runs, handed over by main before anything else
// reads a path: the engine itself names no game.
struct AppInfo {
    // Folder name under the data, config and installed share directories.
    std::string name = "engine-app";
    // Environment variable that may point at the data folder; empty: none.
    std::string assetsEnv;

    static const AppInfo& Get();
    static void Set(AppInfo info);
};

}  // namespace engine
