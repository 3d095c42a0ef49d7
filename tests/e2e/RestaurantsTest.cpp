#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "level/customers/Character.h"
#include "level/customers/CustomerFood.h"
#include "level/kitchen/CookMechine.h"
#include "level/kitchen/PlateMechine.h"
#include "level/kitchen/PlateMechineMgr.h"
#include "level/kitchen/Selection.h"
#include "level/kitchen/TableMgr.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"

namespace {

// Tier 1 of the first level of the hot dog stand, the bakery and the noodle house, entered as the
// level list does and played with taps: raw food into the machines, cooked food onto the plates,
// toppings where an order needs them, plates served to the customers who ordered them.
// HOTPLATE_SCREENSHOT_DIR keeps the mid-tier pictures.
class Restaurants : public ::testing::TestWithParam<int>, protected E2eRig {
protected:
    Restaurants() : E2eRig(Drawing::OnlyForShots) {
        EventMgr::AddEventListener(EventType::GAME_GET_COINS, paid);
        EventMgr::AddEventListener(EventType::GAMEOVER_CUSTOMER, over);
        EventMgr::AddEventListener(EventType::GAME_LEAVE, angry);
    }
    ~Restaurants() override {
        EventMgr::RemoveEventListener(EventType::GAME_GET_COINS, paid);
        EventMgr::RemoveEventListener(EventType::GAMEOVER_CUSTOMER, over);
        EventMgr::RemoveEventListener(EventType::GAME_LEAVE, angry);
    }

    int coins = 0, leftAngry = 0;
    bool gone = false;
    CallBack<int> paid{static_cast<engine::Object*>(nullptr), "Restaurants.paid",
                       [this](int c) { coins += c; }};
    CallBack<> over{static_cast<engine::Object*>(nullptr), "Restaurants.over", [this] { gone = true; }};
    CallBack<engine::RectTransform*> angry{static_cast<engine::Object*>(nullptr), "Restaurants.angry",
                                           [this](engine::RectTransform*) { ++leftAngry; }};
};

TEST_P(Restaurants, FirstTierOfTheFirstLevelIsWonWithTaps) {
    const int r = GetParam();
    ASSERT_TRUE(StepUntilPlaySettles());
    // A new player's first-level help holds the customers back; it belongs to the first restaurant.
    GameManager::Instance().SaveManager().TimeData.GameGuide1 = true;
    ASSERT_TRUE(GameManager::Instance().EnterGame(r, 0, 0));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Game"; }));
    harness.Step(2);
    auto* logic = GameManager::Instance().GameLogic();
    ASSERT_NE(logic, nullptr);
    ASSERT_TRUE(logic->FoodConfig);
    ASSERT_TRUE(logic->LevelConfig);
    const LevelPart tier = *logic->LevelConfig;

    // The level screen loads the restaurant's table and starts the tier after its goal banner.
    TableMgr* table = logic->CurrentTable.Get();
    ASSERT_NE(table, nullptr);
    harness.StepSeconds(2.7);

    bool shot = false;
    const int frames = 150 * 60;
    for (int f = 0; f < frames && !gone; f += 6) {
        PlayOnce(table);
        harness.Step(5);
        if (!shot && Waiting() >= 3) {
            harness.StepSeconds(0.8);  // the last one's order bubble pops up
            Shot("restaurant" + std::to_string(r) + "-kitchen");
            shot = true;
        }
    }
    EXPECT_TRUE(shot) << "never three customers at the counter";
    ASSERT_TRUE(gone) << "the tier's customers did not all come and go";
    EXPECT_EQ(leftAngry, 0) << "customers left angry";
    EXPECT_GT(coins, 0);
    // A tier with a coin goal is won with the coins it paid (combo coins come on top).
    EXPECT_GE(coins, tier.winTarget.coin);
}

INSTANTIATE_TEST_SUITE_P(HotDogBakeryNoodles, Restaurants, ::testing::Values(1, 2, 3));

}  // namespace
