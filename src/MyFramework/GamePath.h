#pragma once
#include <filesystem>
#include <string>

// Where the saved records and the asset bundles live for this run.
class GamePath {
public:
    // The persistent data folder followed by "/Save".
    static std::filesystem::path gameDataPath();
    // The folder holding the asset bundles.
    static std::filesystem::path bundlePath();
    // "{gameDataPath}/{name}.save"
    static std::filesystem::path RecordPath(const std::string& name);
};
