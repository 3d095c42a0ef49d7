#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "state/GameManager.h"
#include "state/LoseType.h"
#include "state/SaveManager.h"
#include "ui/level/GameUI.h"
#include "ui/offers/Offers.h"
#include "ui/offers/ShopPanel.h"
#include "ui/popups/PopupBase.h"

namespace {

class ShopFlow : public ::testing::Test, protected E2eRig {
protected:
    ShopFlow() { EventMgr::AddEventListener(EventType::TOP_SHOW_DEFAULT, defaults); }
    ~ShopFlow() override { EventMgr::RemoveEventListener(EventType::TOP_SHOW_DEFAULT, defaults); }

    static engine::GameObject* At(const std::string& path) { return engine::GameObject::FindInScenes(path); }
    SaveManager& Save() { return GameManager::Instance().SaveManager(); }

    int topDefaults = 0;
    CallBack<> defaults{static_cast<engine::Object*>(nullptr), "ShopFlow.defaults",
                        [this] { ++topDefaults; }};
};

// The map screen's shop button, an offer taken and claimed, the shop back, then closed.
TEST_F(ShopFlow, MapShopTakeClaimClose) {
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance().HasSaveManager(); }));
    Save().GameData.keyCount = 5;
    auto& diner = Save().GetRestaurantData(0, 0);
    diner.currLevelIndex = 3;
    diner.levels = std::vector<int32_t>{3, 3, 1};
    ASSERT_TRUE(StepUntilPlaySettles());
    harness.StepSeconds(1.0);
    ASSERT_TRUE(events.Tap(kPlay));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Main" && At("Canvas/MainPanel"); }));
    harness.StepSeconds(1.5);
    if (engine::GameObject* level = At("Canvas/LevelPopup(Clone)")) {
        level->GetComponent<PopupBase>()->OnCloseClick();
        harness.StepSeconds(1.0);
    }

    ASSERT_TRUE(events.Tap("Canvas/MainPanel/btn_Shop"));
    harness.StepSeconds(1.5);
    engine::GameObject* shop = At("Canvas/ShopPanel(Clone)");
    ASSERT_NE(shop, nullptr);
    Shot("shop-over-map");
    const int diamonds = Save().AccountData.diamonds;
    ASSERT_TRUE(events.Tap("Canvas/ShopPanel(Clone)/BundleView/Offer1/btn_Get"));
    harness.Step();
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_EQ(Save().AccountData.diamonds, diamonds + 320);
    harness.StepSeconds(1.8);  // the claim button pops in last
    ASSERT_TRUE(events.Tap("Canvas/RewardPopup(Clone)/Bar/btn_Claim"));
    harness.StepSeconds(2.5);
    EXPECT_EQ(At("Canvas/RewardPopup(Clone)"), nullptr);
    EXPECT_TRUE(shop->activeSelf()) << "the shop comes back after the claim";

    harness.StepSeconds(1.0);
    topDefaults = 0;
    ASSERT_TRUE(events.Tap("Canvas/ShopPanel(Clone)/Top/btn_Close"));
    harness.Step(2);
    EXPECT_EQ(At("Canvas/ShopPanel(Clone)"), nullptr);
    EXPECT_EQ(topDefaults, 1);
    SaveManager files;
    EXPECT_EQ(files.AccountData.diamonds, diamonds + 320);
}

// A level paused on a lost tier, as the given-up second chance leaves it: the booster pack is
// taken and claimed by taps, and the level runs on with a boost spent.
TEST_F(ShopFlow, BoosterPackInALevelLetsTheLevelRunOn) {
    ASSERT_TRUE(StepUntilPlaySettles());
    harness.StepSeconds(1.0);
    ASSERT_TRUE(events.Tap(kPlay));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Game" && At("Canvas/GamePanel"); }));
    harness.StepSeconds(3.0);
    auto* ui = engine::GameObject::FindInScenes("Canvas")->GetComponentInChildren<GameUI>();
    ASSERT_NE(ui, nullptr);
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, true);
    harness.Step();
    ASSERT_TRUE(ui->_isPause);

    Save().AccountData.boostData->moreCustomerCount = 0;
    const int diamonds = Save().AccountData.diamonds;
    engine::GameObject* pack = Util::CreatePopup("BoosterPackPopup", At("Canvas"));
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(Offers::Call(pack, "SetLoseType", LoseType::MoreCustomer, 1));
    ASSERT_TRUE(Offers::Call(pack, "SetLevelStr", std::string("1-0")));
    harness.StepSeconds(1.5);
    Shot("booster-pack-in-level");
    ASSERT_TRUE(events.Tap("Canvas/BoosterPackPopup(Clone)/Bar/btn_Buy"));
    harness.StepSeconds(1.8);
    EXPECT_EQ(At("Canvas/BoosterPackPopup(Clone)"), nullptr);
    ASSERT_TRUE(events.Tap("Canvas/RewardPopup(Clone)/Bar/btn_Claim"));
    harness.StepSeconds(1.0);
    EXPECT_FALSE(ui->_isPause) << "the level runs on";
    EXPECT_EQ(Save().AccountData.diamonds, diamonds + 480);
    EXPECT_EQ(Save().AccountData.boostData->moreCustomerCount, 5);
    EXPECT_EQ(*Save().GiftData.boughtBoostPackLevels, std::vector<std::string>{"1-0"});
    harness.StepSeconds(2.0);
    EXPECT_EQ(Scene(), "Game");
}

}  // namespace
