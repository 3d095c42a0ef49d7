#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "state/BoostInfo.h"
#include "state/LevelIndex.h"
#include "state/config/FoodConfig.h"
#include "state/config/MapConfig.h"
#include "state/config/MechineConfig.h"

class GlobalValues;
class SaveManager;
class TableMgr;
struct UnitData;
namespace engine {
class GameObject;
}

// The level context: which restaurant, level and tier is played, their configuration, the saved
// upgrade state of the restaurant's foods and machines, and the boosts in force. Made by each
// level entry and kept until the next one, so the screens after a level still read it.
class GameLogic {
public:
    // Reads the running game's global values and save manager.
    GameLogic(int res, int level, int part);
    GameLogic(::GlobalValues& values, ::SaveManager& save, int res, int level, int part);

    bool showSliverPack = false;
    ::BoostInfo BoostInfo;
    ::LevelIndex Index;
    // The tier's configuration; none for a position or tier that is not configured.
    std::optional<LevelPart> LevelConfig;
    std::shared_ptr<const ::FoodConfig> FoodConfig;
    std::shared_ptr<const ::MechineConfig> MechineConfig;
    // The level's configured number (shown and reported plus one).
    int LevelIndex = 0;
    std::shared_ptr<const MapConfig> config;
    // The saved records themselves, by food and machine name; they live in the save manager's
    // progress record, whose lists are not resized while a level runs.
    std::map<std::string, UnitData*> FoodDatas;
    std::map<std::string, UnitData*> MechineDatas;
    // The current restaurant's temporary upgrades, as saved when the level was entered.
    std::vector<std::string> TempLevelUpFoods;
    std::vector<std::string> TempLevelUpMechines;
    bool IsShowedAd = false;
    int AdBoostIndex = -1;
    bool IsTempPlay = false;
    engine::Ref<TableMgr> CurrentTable;

    int CurrentLevel() const { return LevelIndex; }

    // Finds the tier's configuration in `config` and sets LevelIndex (0 when not configured).
    std::optional<LevelPart> GetLevelConfig();
    void SetBoostInfo(const ::BoostInfo& info, int adBoostIndex) {
        BoostInfo = info;
        AdBoostIndex = adBoostIndex;
    }
    void SetTempPlay() { IsTempPlay = true; }
    void ShowResurrectionAd() { IsShowedAd = true; }
    // Creates the restaurant's kitchen table ("Table{res}" of "prefabs/rusterant") under parent and
    // keeps it in CurrentTable; null (logged) when the template is missing or has no TableMgr.
    TableMgr* LoadCurrentTable(engine::GameObject* parent);
};
