/*
 * Composes the paths for saves and bundles from the engine's base folders.
 */
#include "MyFramework/GamePath.h"

#include "engine/Paths.h"

std::filesystem::path GamePath::gameDataPath() {
    return engine::Paths::PersistentDataPath() / "Save";
}

std::filesystem::path GamePath::bundlePath() {
    return engine::Paths::AssetsPath();
}

std::filesystem::path GamePath::RecordPath(const std::string& name) {
    // The suffix is joined to the string, so a name "a.b" gives "a.b.save".
    return gameDataPath() / (name + ".save");
}
