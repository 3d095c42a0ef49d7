#pragma once
// Loads everything under an assets folder and reports what is broken, one message per fault
// (file and JSON path): every template and scene, every configuration asset, every sprite with
// its settings, the bundle list, and the settings defaults. Register the component and
// configuration types of everything the content uses before calling it.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"

namespace engine {

// A checker for JSON files of another kind, found by their name's ending (".anim.json"): returns
// an empty string when the file is fine.
using AssetChecker = std::function<std::string(AssetDatabase& db, const std::string& assetPath)>;
void RegisterAssetChecker(std::string suffix, AssetChecker checker);

// The scenes the game loads, each with its UI root "Canvas".
inline const std::vector<std::string>& RequiredScenes() {
    static const std::vector<std::string> scenes{"", "Start", "Main", "Game", "Progress"};
    return scenes;
}

struct CheckOptions {
    // Files that use a component or configuration type nobody registered are listed in skipped
    // instead of failing (a check of the engine's part of the content, without the game linked).
    bool skipUnknownTypes = false;
    std::vector<std::string>* skipped = nullptr;
};

std::vector<std::string> CheckAllAssets(AssetDatabase& db, const CheckOptions& options = {});

}  // namespace engine
