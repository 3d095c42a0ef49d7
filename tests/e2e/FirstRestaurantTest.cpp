#include <gtest/gtest.h>

#include <string>

#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "level/kitchen/MechineMgr.h"
#include "level/kitchen/TableMgr.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"

namespace {

constexpr const char* kTable = "Canvas/GamePanel/Table0(Clone)";

// The first level of the breakfast diner, played from the start screen with taps as a player
// would: batter onto the pans, muffins onto the plates, butter on top, serve; coffee from the
// machine.
class FirstRestaurant : public ::testing::Test, protected E2eRig {
protected:
    FirstRestaurant() { EventMgr::AddEventListener(EventType::GAME_GET_COINS, paid); }
    ~FirstRestaurant() override { EventMgr::RemoveEventListener(EventType::GAME_GET_COINS, paid); }

    void Tap(const std::string& path) {
        EXPECT_TRUE(events.Tap(std::string(kTable) + "/" + path)) << path;
        harness.Step();
    }

    int coins = 0;
    CallBack<int> paid{static_cast<engine::Object*>(nullptr), "FirstRestaurant.paid",
                       [this](int c) { coins += c; }};
};

TEST_F(FirstRestaurant, PlayEntersLevelOneWhoseFirstCustomersAreServedByTaps) {
    ASSERT_TRUE(StepUntilPlaySettles());
    // The first level's scripted help comes with the level screen; without it its customers
    // arrive on their own, as after that help has run once.
    GameManager::Instance().SaveManager().TimeData.GameGuide1 = true;
    harness.StepSeconds(1.0);
    Shot("start");
    ASSERT_TRUE(events.Tap(kPlay));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Game"; }));
    harness.Step(2);
    ::GameLogic* logic = GameManager::Instance().GameLogic();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->Index.resIndex, 0);
    EXPECT_EQ(logic->CurrentLevel(), 0);
    EXPECT_EQ(logic->Index.partIndex, 0);

    // The level screen has loaded the restaurant's table; the tier starts once the goal banner
    // has played.
    auto* tableGo = engine::GameObject::FindInScenes(kTable);
    ASSERT_NE(tableGo, nullptr);
    auto* table = tableGo->GetComponent<TableMgr>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(logic->CurrentTable.Get(), table);
    ASSERT_EQ(table->mechineMgrs.size(), 3u);
    harness.StepSeconds(2.7);

    // Two pans of batter; 5 s later the muffins go onto the plates and get their butter, and the
    // pans take the next batter.
    Tap("Selections/Sel0");
    Tap("Selections/Sel0");
    harness.StepSeconds(5.3);
    Tap("PanGroup/Pan2");
    Tap("PanGroup/Pan1");
    Tap("Selections/Sel1");
    Tap("Selections/Sel1");
    Tap("Selections/Sel0");

    // The first customer wants a butter muffin, and pays once it is served.
    ASSERT_TRUE(harness.StepUntil([&] { return Waiting() >= 1; }, 15 * 60));
    Tap("PlateGroup/Plate3");
    harness.StepSeconds(1.0);
    EXPECT_GT(coins, 0) << "nobody paid for a served order";
    const int firstPay = coins;

    // More customers at the counter: the kitchen mid-tier.
    ASSERT_TRUE(harness.StepUntil([&] { return Waiting() >= 2; }, 15 * 60)) << "expected customers waiting";
    harness.StepSeconds(0.8);  // the last one's order bubble pops up
    Shot("restaurant0-kitchen");

    // The second one wants a coffee, which the machine has brewed meanwhile.
    Tap("CoffeeGroup");
    harness.StepSeconds(1.0);
    EXPECT_GT(coins, firstPay) << "the coffee was not paid for";
}

}  // namespace
