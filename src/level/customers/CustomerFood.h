#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "state/config/FoodConfig.h"

class FoodUnit;
class PlateUnit;

// One box of an order bubble: draws the ordered dish as it is assembled on the table, takes the
// served dish that matches it and then plays its completion and goes away.
class CustomerFood : public engine::Component {
public:
    bool IsSetComplete = false;
    engine::Ref<engine::GameObject> dishIcon;
    engine::Ref<engine::RectTransform> mask;
    std::vector<engine::Ref<PlateUnit>> plates;
    std::vector<engine::Ref<FoodUnit>> foods;

    void SetFood(std::shared_ptr<const Food> food);
    // True when food is this box's dish (same ingredients in any order); the box is then finished.
    // scale: the shown size of the box's plate or food, for the flying copy of the served food.
    bool SetFoodComplete(const Food& food, float& scale);
    const std::shared_ptr<const Food>& GetFood() const { return _food; }

    // The same ingredients, compared as the same configuration objects, in any order.
    static bool SameDish(const Food& served, const Food& ordered);

    const char* TypeName() const override { return "CustomerFood"; }

private:
    void Init();
    std::shared_ptr<const Food> _food;
};
