/*
 * Assembles what one level needs from the configuration and the save. The constructor resolves the
 * restaurant's configurations, copies its temporary upgrades and points configured food and
 * machine names at saved entries, creating missing entries on the way. Those pointers reach into
 * the save manager's own lists, so they hold only while that record exists and its lists keep
 * their size. The kitchen table is created separately, by LoadCurrentTable.
 */
#include "state/GameLogic.h"

#include "MyFramework/AssetBundleMgr.h"
#include "MyFramework/DebugMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "level/kitchen/TableMgr.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

namespace {

// Gives the restaurant one saved entry per configured unit, growing a short (or missing) list
// with new level-0 entries so a configuration that gained a food never reads past the save.
template <class List, class Units, class NameOf>
void BindUnits(List& saved, const Units& configured, NameOf nameOf, std::map<std::string, UnitData*>& out) {
    if (!saved) saved.emplace();
    if (saved->size() < configured.size()) saved->resize(configured.size());
    // Entries match by position, not by name, so reordering the configured list would hand saved
    // levels to other units. The addresses are taken after the resize, which may move the
    // elements.
    for (size_t i = 0; i < configured.size(); ++i) out[nameOf(*configured[i])] = &(*saved)[i];
}

}  // namespace

GameLogic::GameLogic(int res, int level, int part)
    : GameLogic(GameManager::Instance().GlobalValues(), GameManager::Instance().SaveManager(), res, level,
                part) {}

GameLogic::GameLogic(::GlobalValues& values, ::SaveManager& save, int res, int level, int part) {
    Index = {values.SelectMap, res, level, part};
    config = values.GetMapConfig(res);
    // Reads config and Index, so both are set before it.
    LevelConfig = GetLevelConfig();
    FoodConfig = values.GetFoodConfig(res);
    MechineConfig = values.GetMechineConfig(res);

    // Saved records go by map and number within the map, configurations by the number over all
    // maps.
    RestaurantData& record = save.GetRestaurantData(values.SelectMap, values.LocalResIndex(res));
    if (record.tempLevelUpFoods) TempLevelUpFoods = *record.tempLevelUpFoods;
    if (record.tempLevelUpMechines) TempLevelUpMechines = *record.tempLevelUpMechines;
    if (FoodConfig)
        BindUnits(
            record.foodDataList, FoodConfig->foods, [](const ExtendFood& f) { return f.foodName; },
            FoodDatas);
    if (MechineConfig)
        BindUnits(
            record.mechineDataList, MechineConfig->mechines, [](const MechineInfo& m) { return m.assetName; },
            MechineDatas);
}

std::optional<LevelPart> GameLogic::GetLevelConfig() {
    const ::LevelConfig* level = config ? config->LevelAt(Index.levelIndex) : nullptr;
    if (!level) {
        LevelIndex = 0;
        return std::nullopt;
    }
    // Set before the tier check, so a tier out of range still leaves the level's number.
    LevelIndex = level->levelIndex;
    if (Index.partIndex < 0 || Index.partIndex >= static_cast<int>(level->levelParts.size()))
        return std::nullopt;
    return level->levelParts[static_cast<size_t>(Index.partIndex)];
}

TableMgr* GameLogic::LoadCurrentTable(engine::GameObject* parent) {
    const std::string name = "Table" + std::to_string(Index.resIndex);
    auto bundle = AssetBundleMgr::Instance().GetAssetBundle("prefabs/rusterant");
    auto tpl = bundle ? bundle->LoadTemplate(name) : nullptr;
    if (!tpl || !parent) {
        DebugMgr::LogError("no kitchen table " + name);
        return nullptr;
    }
    engine::GameObject* go = tpl->Instantiate(parent);
    go->rectTransform()->sizeDelta = {1600, 704};
    go->rectTransform()->anchoredPosition = {0, -188};
    auto* table = go->GetComponent<TableMgr>();
    if (!table) DebugMgr::LogError(name + " has no TableMgr");
    CurrentTable = engine::Ref<TableMgr>(table);
    return table;
}
