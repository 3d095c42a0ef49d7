/*
 * Gathers the level logic, save manager and global values into one small struct that customer code
 * queries. Pointers may be null, so the queries here test for that or pass the pointer on to the
 * level helpers.
 */
#include "level/customers/CustomerContext.h"

#include "level/kitchen/MechineBase.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/config/ConfigLoader.h"
#include "state/config/TaskConfig.h"
#include "state/save/UnitData.h"

CustomerContext* CustomerContext::forTests = nullptr;

CustomerContext CustomerContext::Current() {
    // The test context wins over the game manager and is returned as a copy.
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

std::shared_ptr<const TaskConfig> CustomerContext::TaskConfig() const {
    if (!values) return nullptr;
    return values->loader().Load<::TaskConfig>("configs/dailyreward", "TaskConfig");
}

int CustomerContext::FoodLevel(const std::string& foodName) const {
    return EffectiveFoodLevel(logic, foodName);
}

int CustomerContext::MechineLevel(const std::string& mechineName) const {
    // Without level logic the level is 0.
    if (!logic) return 0;
    // A box may name the machine by its asset name or its display name.
    if (logic->MechineConfig)
        for (const auto& m : logic->MechineConfig->mechines)
            if (m && (m->mechineName == mechineName || m->assetName == mechineName))
                return EffectiveMechineLevel(logic, *m);
    // A name that matches no configured machine is still looked up, through a temporary record
    // carrying it as both asset and display name.
    MechineInfo unconfigured;
    unconfigured.assetName = unconfigured.mechineName = mechineName;
    return EffectiveMechineLevel(logic, unconfigured);
}

const LevelPart* CustomerContext::Tier() const {
    // Points into the logic's own configuration, so do not keep it beyond that.
    return logic && logic->LevelConfig ? &*logic->LevelConfig : nullptr;
}
