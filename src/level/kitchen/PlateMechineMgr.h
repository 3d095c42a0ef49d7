#pragma once
#include <memory>
#include <vector>

#include "level/kitchen/MechineMgr.h"
#include "level/kitchen/PlateMechine.h"
#include "state/config/FoodConfig.h"

// The plates of the table: a machine group whose members are plates. Each plate starts from
// baseFood (a dish of the group's one base ingredient) and grows by the recipe rule.
class PlateMechineMgr : public MechineMgr {
public:
    std::shared_ptr<const Food> baseFood;
    std::vector<PlateMechine*> _plateMechines;

    void Init() override;
    engine::GameObject* GetFirstMechine() override;
    void OnGetFood(MechineBase* mechineFrom, int level, const std::shared_ptr<const ExtendFood>& food,
                   engine::GameObject* obj) override;
    void ClearAllFoods() override;

    // The plate at position n - 1 - index, counting from the end of the list.
    engine::GameObject* GetMechine(int index);
    Food GetTempBaseFood() const;
    void SetDefaultFoods(const std::vector<std::shared_ptr<const Food>>& foods);
    static int GetExtendFoodLevel(const ExtendFood& food);
    // The plate with the most ingredients (1..maxCount), nearest the end on ties; none if none.
    PlateMechine* GetMinOperationMechine(int maxCount);

    const char* TypeName() const override { return "PlateMechineMgr"; }
};
