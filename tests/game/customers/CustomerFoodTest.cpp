/*
 * Exercises the order box that shows what a customer wants. Boxes are instantiated from the
 * "customers/Box0" template, filled with a dish of the kitchen fixture and then inspected through
 * their child objects by path. Drawing, taking a served dish and disappearing are checked on boxes
 * alone, while the choice of the most needed dish is checked on a customer in a running tier.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/customers/CustomerTestUtil.h"
#include "level/customers/FoodUnit.h"
#include "level/customers/PlateUnit.h"

using namespace customertest;

namespace {

struct BoxRig {
    // The tier only satisfies the constructor. Nothing calls Load or StartTier on this rig, so no
    // customer arrives and a box depends on the kitchen context alone.
    CustomerRig rig{Tier(1, {{kBunOnly, 1}})};

    // Each call makes a new instance, so one rig can hold several boxes. Callers inspect the box
    // without stepping a frame, so levels and temporary upgrades must be set before this call.
    CustomerFood* Box(const std::string& dish) {
        std::string error;
        auto tpl = engine::AssetDatabase::Default().LoadTemplate("customers/Box0", &error);
        if (!tpl) throw std::runtime_error(error);
        auto* food = tpl->Instantiate()->GetComponent<CustomerFood>();
        food->SetFood(rig.k.Dish(dish));
        return food;
    }
    static std::string SpriteOf(CustomerFood* box, const std::string& path) {
        engine::GameObject* go = box->gameObject()->Find(path);
        auto* img = go ? go->GetComponent<engine::Image>() : nullptr;
        return img && img->sprite ? img->sprite->name : "";
    }
    // A path that isn't found counts as hidden, like an inactive object, so callers can ask for
    // slots the dish doesn't use.
    static bool Shown(CustomerFood* box, const std::string& path) {
        engine::GameObject* go = box->gameObject()->Find(path);
        return go && go->activeSelf();
    }
};

}  // namespace

TEST(OrderBox, DrawsTheDishAtTheLevelsOfItsIngredientsAndPlate) {
    struct Case {
        const char* name;
        const char* dish;
        std::map<std::string, int> levels;           // saved levels
        std::vector<std::string> temporary;          // temporary upgrades of foods
        std::map<std::string, std::string> sprites;  // shown slot -> sprite; slots not listed are hidden
    };
    // Cheese depends on two levels. With Patty 0 and Cheese 0 it draws "cheese", but with Patty 2
    // and Cheese 0 it draws "mask". In the fourth case the cheese is the one past its last sprite:
    // Patty 1 draws "dot", while "coin" at Patty 2 shows that the patty still has a further one.
    const Case cases[] = {
        {"plain cheese burger at level 0",
         "CheeseBurger",
         {},
         {},
         {{"Plate", "plate"}, {"Bun", "bun"}, {"Bun/Patty", "patty"}, {"Cheese", "cheese"}}},
        {"levels pick the sprites; the cheese set follows the patty",
         "CheeseBurger",
         {{"Bun", 1}, {"Patty", 2}, {"Cheese", 0}, {"Plates", 2}},
         {},
         {{"Plate", "coin"}, {"Bun", "dot"}, {"Bun/Patty", "coin"}, {"Cheese", "mask"}}},
        {"a temporary upgrade of level 0 draws level 1",
         "Burger",
         {},
         {"Bun"},
         {{"Plate", "plate"}, {"Bun", "dot"}, {"Bun/Patty", "patty"}}},
        {"a level beyond the sprites takes the last one",
         "CheeseBurger",
         {{"Patty", 1}, {"Cheese", 1}},
         {},
         {{"Plate", "plate"}, {"Bun", "bun"}, {"Bun/Patty", "dot"}, {"Cheese", "coin"}}},
        {"a drink has no plate; no extra picture at level 0", "CoffeeCup", {}, {}, {{"Coffee", "coffee"}}},
        {"the extra picture of level 1",
         "CoffeeCup",
         {{"Coffee", 1}},
         {},
         {{"Coffee", "dot"}, {"Coffee/Steam", "heart"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig per case keeps saved levels and temporary upgrades from leaking into the
        // next one.
        BoxRig b;
        for (const auto& [name, level] : c.levels) b.rig.k.SetLevel(name, level);
        b.rig.k.ctx.TempLevelUpFoods = c.temporary;
        CustomerFood* box = b.Box(c.dish);
        // Walks the slots of all cases, not just the listed ones, so a Burger that also showed
        // Cheese would fail.
        for (const char* slot : {"Plate", "Bun", "Bun/Patty", "Cheese", "Coffee", "Coffee/Steam"}) {
            auto it = c.sprites.find(slot);
            EXPECT_EQ(BoxRig::Shown(box, slot), it != c.sprites.end()) << slot;
            if (it != c.sprites.end()) {
                EXPECT_EQ(BoxRig::SpriteOf(box, slot), it->second) << slot;
            }
        }
        EXPECT_FALSE(BoxRig::Shown(box, "DishIcon"));
        EXPECT_FALSE(BoxRig::Shown(box, "Mask"));
    }
}

TEST(OrderBox, TakesOnlyItsDishAndReportsTheShownSize) {
    BoxRig b;
    auto bun = b.rig.k.Food("Bun"), patty = b.rig.k.Food("Patty"), cheese = b.rig.k.Food("Cheese"),
         coffee = b.rig.k.Food("Coffee");
    auto dish = [](std::vector<std::shared_ptr<const ExtendFood>> parts) {
        Food f;
        // This name matches no ordered dish, so a box that takes it must have compared the
        // ingredients.
        f.foodName = "served";
        f.extendFoods = std::move(parts);
        return f;
    };
    struct Case {
        const char* name;
        const char* ordered;
        Food served;
        bool takes;
        float scale;  // box 0.8 times the first shown plate, else the first shown slot
    };
    // Burger expects 0.8, the box's 0.8 times a plate of size 1. CoffeeCup has no plate, so its
    // slot's 0.7 counts instead: 0.8 * 0.7 = 0.56.
    const Case cases[] = {
        {"same ingredients", "Burger", dish({bun, patty}), true, 0.8f},
        {"same ingredients in another order", "CheeseBurger", dish({cheese, bun, patty}), true, 0.8f},
        {"one ingredient more", "Burger", dish({bun, patty, cheese}), false, 1},
        {"one ingredient less", "CheeseBurger", dish({bun, patty}), false, 1},
        {"another dish of the same size", "Burger", dish({bun, cheese}), false, 1},
        {"a drink: its slot's size", "CoffeeCup", dish({coffee}), true, 0.8f * 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerFood* box = b.Box(c.ordered);
        // Starting at -1 proves that a refusal writes the size too: a rejected dish must leave 1
        // here.
        float scale = -1;
        EXPECT_EQ(box->SetFoodComplete(c.served, scale), c.takes);
        EXPECT_FLOAT_EQ(scale, c.scale);
        EXPECT_EQ(box->IsSetComplete, c.takes);
    }
    // A finished box takes nothing more and goes away after its animation.
    CustomerFood* box = b.Box("Burger");
    float scale = 0;
    ASSERT_TRUE(box->SetFoodComplete(dish({patty, bun}), scale));
    EXPECT_FALSE(box->SetFoodComplete(dish({patty, bun}), scale));
    // The Ref turns false once the box is destroyed, which the raw pointer can't tell. The box
    // must survive 0.7 seconds with its mask shown and be gone after 1.0 in total.
    engine::Ref<CustomerFood> ref(box);
    b.rig.h.StepSeconds(0.7);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(BoxRig::Shown(box, "Mask"));
    b.rig.h.StepSeconds(0.3);
    EXPECT_FALSE(ref);
}

TEST(OrderBox, TheMostNeededDishHasTheFewestIngredients) {
    CustomerRig rig(Tier(1, {{kCheeseBurger, 1}, {kBurger, 1}, {kBunOnly, 1}}));
    rig.Load(false);
    rig.StartTier();
    ASSERT_TRUE(rig.h.StepUntil([&] { return !rig.Waiting().empty(); }, 600));
    Character* who = rig.Waiting().front();
    // One customer has to hold all three orders, otherwise the choice below would prove nothing.
    ASSERT_EQ(CustomerRig::Wants(*who).size(), 3u);
    EXPECT_EQ(who->GetMostNeedFood()->foodName, "BunOnly");
    // With BunOnly finished, its box no longer counts, so Burger with two ingredients comes before
    // CheeseBurger with three. The result is expected at once, without a frame in between.
    rig.Serve("BunOnly");
    EXPECT_EQ(who->GetMostNeedFood()->foodName, "Burger");
    EXPECT_EQ(rig.mgr->GetMinWaitCharacher(), who);
}
