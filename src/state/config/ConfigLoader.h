#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>

#include "state/config/FoodConfig.h"
#include "state/config/KeyPackConfig.h"
#include "state/config/LevelBoxRewardConfig.h"
#include "state/config/MapConfig.h"
#include "state/config/MapListConfig.h"
#include "state/config/MechineConfig.h"
#include "state/config/TaskConfig.h"

namespace engine {
class AssetDatabase;
}

// The configuration assets by bundle and name ("configs/map", "Map3"), through the engine's
// typed configuration loaders: a JSON file per asset whose "type" names the record. Assets stay
// cached until their bundle is unloaded, so asking twice gives the same object.
//
// Foods and machines are shared by name: a food configuration writes its foods in place or names
// them, and a dish's foods named the same are the very objects of the food list; a name that is
// not written in the asset is the sibling asset of that name (ExtendFood, Food, MechineInfo).
// A machine's asset name is its file name, or its mechineName when it is written in place.
//
// A missing asset gives null silently (the map list is read until the first missing one); a
// malformed one gives null and logs the file and the JSON path of the fault.
class ConfigLoader {
public:
    ConfigLoader();  // the game's asset database
    explicit ConfigLoader(std::filesystem::path root);
    ~ConfigLoader();
    ConfigLoader(const ConfigLoader&) = delete;
    ConfigLoader& operator=(const ConfigLoader&) = delete;

    template <class T>
    std::shared_ptr<const T> Load(const std::string& bundle, const std::string& name) {
        return std::static_pointer_cast<const T>(LoadErased(bundle, name, typeid(T)));
    }

    // Forgets the cached assets of a bundle; objects already handed out stay valid.
    void UnloadBundle(const std::string& bundle);
    void UnloadAll();

    // Why the last load failed; empty when it succeeded or the asset is simply missing.
    const std::string& lastError() const { return lastError_; }

    // Registers the record types with the engine's configuration loaders (done by the
    // constructors; once per process).
    static void RegisterTypes();

private:
    std::shared_ptr<const void> LoadErased(const std::string& bundle, const std::string& name,
                                           std::type_index type);

    engine::AssetDatabase& db();

    std::unique_ptr<engine::AssetDatabase> owned_;
    std::string lastError_;
};
