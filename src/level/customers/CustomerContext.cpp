#include "level/customers/CustomerContext.h"

#include <algorithm>

#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/save/UnitData.h"

CustomerContext* CustomerContext::forTests = nullptr;

CustomerContext CustomerContext::Current() {
    if (forTests) return *forTests;
    CustomerContext c;
    if (!GameManager::HasInstance()) return c;
    auto& gm = GameManager::Instance();
    c.logic = gm.GameLogic();
    if (gm.HasSaveManager()) c.save = &gm.SaveManager();
    if (gm.HasGlobalValues()) {
        c.values = &gm.GlobalValues();
        c.progressLevel = c.values->GetCurrentLevel();
    }
    return c;
}

namespace {
bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

int CustomerContext::FoodLevel(const std::string& foodName) const {
    if (!logic) return 0;
    auto it = logic->FoodDatas.find(foodName);
    const int level = it == logic->FoodDatas.end() || !it->second ? 0 : it->second->currLevel;
    return level == 0 && Listed(logic->TempLevelUpFoods, foodName) ? 1 : level;
}

int CustomerContext::MechineLevel(const std::string& mechineName) const {
    if (!logic) return 0;
    // The saved data is keyed by the machine's asset name; a box may name the machine either way.
    std::vector<std::string> names{mechineName};
    if (logic->MechineConfig)
        for (const auto& m : logic->MechineConfig->mechines)
            if (m && (m->mechineName == mechineName || m->assetName == mechineName)) {
                names = {m->assetName, m->mechineName};
                break;
            }
    int level = 0;
    bool temp = false;
    for (const auto& n : names) {
        if (auto it = logic->MechineDatas.find(n); it != logic->MechineDatas.end() && it->second) {
            level = it->second->currLevel;
            break;
        }
    }
    for (const auto& n : names) temp = temp || Listed(logic->TempLevelUpMechines, n);
    return level == 0 && temp ? 1 : level;
}

const LevelPart* CustomerContext::Tier() const {
    return logic && logic->LevelConfig ? &*logic->LevelConfig : nullptr;
}
