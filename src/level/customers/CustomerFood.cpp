/*
 * Runs one order box: SetFood clears the slots and fills those the dish needs, then
 * SetFoodComplete accepts a matching dish, plays the closing animation and destroys the box.
 * IsSetComplete links the two, since it is cleared by Init and blocks a second dish once set.
 */
#include "level/customers/CustomerFood.h"

#include <algorithm>

#include "engine/motion/Shortcuts.h"
#include "level/customers/FoodUnit.h"
#include "level/customers/PlateUnit.h"
#include "level/kitchen/FoodUnitExtension.h"
#include "level/kitchen/MechineBase.h"
#include "state/GameContext.h"

namespace tw = engine::tween;

// Ingredients are compared by address, so both dishes must refer to the same ingredient objects.
// Order does not matter: A, B matches B, A, while A alone fails on the count.
bool CustomerFood::SameDish(const Food& served, const Food& ordered) {
    if (served.extendFoods.size() != ordered.extendFoods.size()) return false;
    for (const auto& e : ordered.extendFoods) {
        auto same = [&](const std::shared_ptr<const ExtendFood>& x) { return x.get() == e.get(); };
        if (std::none_of(served.extendFoods.begin(), served.extendFoods.end(), same)) return false;
    }
    return true;
}

void CustomerFood::Init() {
    IsSetComplete = false;
    plates.clear();
    foods.clear();
    // Inactive children are included because this method switches the slots off itself; a second
    // Init would otherwise miss them.
    for (PlateUnit* p : gameObject()->GetComponentsInChildren<PlateUnit>(true)) {
        plates.emplace_back(p);
        p->gameObject()->SetActive(false);
    }
    for (FoodUnit* f : gameObject()->GetComponentsInChildren<FoodUnit>(true)) {
        foods.emplace_back(f);
        f->gameObject()->SetActive(false);
        if (auto* extension = f->GetComponent<FoodUnitExtension>()) extension->Hide();
    }
    if (auto* icon = dishIcon.Get()) icon->SetActive(false);
    if (auto* m = mask.Get()) {
        m->localScale = {5, 5, 1};
        m->gameObject()->SetActive(false);
    }
}

void CustomerFood::SetFood(std::shared_ptr<const Food> food) {
    _food = std::move(food);
    // Runs before the null test, so a null dish still leaves a cleared box.
    Init();
    if (!_food) return;
    const GameContext ctx = GameContext::Current();
    for (const auto& ingredient : _food->extendFoods) {
        if (!ingredient) continue;
        // The loop does not stop at the first match, so each slot with the ingredient's name is
        // filled.
        for (const auto& slot : foods)
            if (FoodUnit* f = slot.Get(); f && f->exFoodName == ingredient->foodName)
                f->SetFood(EffectiveFoodLevel(ctx.logic, ingredient->foodName));
    }
}

// On refusal the box is untouched and scale is 1. On success scale reports how large the dish was
// drawn: a box at 0.8 with a plate at 0.5 gives 0.4.
bool CustomerFood::SetFoodComplete(const Food& food, float& scale) {
    scale = 1;
    if (IsSetComplete || !_food || !SameDish(food, *_food)) return false;
    IsSetComplete = true;
    engine::RectTransform* box = rectTransform();
    const float boxScale = box ? box->localScale.x : 1.0f;
    for (const auto& slot : plates) {
        PlateUnit* p = slot.Get();
        if (!p || !p->gameObject()->activeSelf()) continue;
        scale = boxScale * p->rectTransform()->localScale.x;
        tw::DOScale(p->rectTransform(), 0, 0.2f).SetDelay(0.1f);
    }
    for (const auto& slot : foods) {
        FoodUnit* f = slot.Get();
        if (!f || !f->gameObject()->activeSelf()) continue;
        // A scale of 1 is read as no plate measured yet, so a food slot supplies the size instead.
        if (scale == 1) scale = boxScale * f->rectTransform()->localScale.x;
        // Deeper slots move with the slot they sit on.
        if (f->gameObject()->parent() == gameObject())
            tw::DOScale(f->rectTransform(), 0, 0.2f).SetDelay(0.1f);
    }
    engine::GameObject* self = gameObject();
    if (engine::RectTransform* m = mask.Get()) {
        m->localScale = {0, 0, 1};
        m->gameObject()->SetActive(true);
        tw::Sequence()
            .AppendInterval(0.1f)
            .Append(tw::DOScaleY(m, 1.5f, 0.4f))
            .Append(tw::DOScaleY(m, 0, 0.3f));
        // The box goes after 0.12 + 0.4 + 0.28 = 0.8 s, the same time as the plain delay used
        // without a mask. The Ref covers a box destroyed earlier by something else.
        engine::Ref<engine::GameObject> boxRef(self);
        tw::Sequence()
            .AppendInterval(0.12f)
            .Append(tw::DOScaleX(m, 1.5f, 0.4f))
            .Append(tw::DOScale(m, 0, 0.28f))
            .AppendCallback([boxRef] {
                if (auto* b = boxRef.Get()) engine::Destroy(b);
            });
    } else {
        engine::Destroy(self, 0.8f);
    }
    return true;
}
