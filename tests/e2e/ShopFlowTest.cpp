/*
 * Plays the shop and the booster pack with taps, from the offer to the saved files. ShopFlow looks
 * up scene objects, reaches the live save and counts TOP_SHOW_DEFAULT events; BoosterPackRun
 * builds on it with waits measured in game time. Both tests first write the player's progress into
 * the live SaveManager, then go through the popups in the order a player meets them. A newly built
 * SaveManager shows what was stored. The pauses between taps matter, since a button may appear
 * only after its popup's animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"
#include "state/save/BoostData.h"
#include "ui/level/GameUI.h"
#include "ui/offers/ShopPanel.h"
#include "ui/popups/PopupBase.h"

namespace {

class ShopFlow : public ::testing::Test, protected E2eRig {
protected:
    // The listener's callback captures this object, so the destructor has to take it off again.
    // The drawing mode is a parameter for the derived fixture, which draws only for its pictures.
    explicit ShopFlow(Drawing drawing = Drawing::EveryFrame) : E2eRig(drawing) {
        EventMgr::AddEventListener(EventType::TOP_SHOW_DEFAULT, defaults);
    }
    ~ShopFlow() override { EventMgr::RemoveEventListener(EventType::TOP_SHOW_DEFAULT, defaults); }

    static engine::GameObject* At(const std::string& path) { return engine::GameObject::FindInScenes(path); }
    SaveManager& Save() { return GameManager::Instance().SaveManager(); }

    int topDefaults = 0;
    CallBack<> defaults{static_cast<engine::Object*>(nullptr), "ShopFlow.defaults",
                        [this] { ++topDefaults; }};
};

// The map screen's shop button, an offer taken and claimed, the shop back, then closed.
TEST_F(ShopFlow, MapShopTakeClaimClose) {
    // The save manager must exist before the progress is written, and the progress must be there
    // before Play is tapped, or Play would not lead to the map.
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
    // The map may open the level popup by itself. It would lie over the shop button, so it is
    // closed first.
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
    // The shop is hidden and not destroyed while the reward is shown, so the same pointer serves
    // for the check after the claim. The diamonds are already credited here, before the claim.
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_EQ(Save().AccountData.diamonds, diamonds + 320);
    harness.StepSeconds(1.8);  // the claim button pops in last
    ASSERT_TRUE(events.Tap("Canvas/RewardPopup(Clone)/Bar/btn_Claim"));
    harness.StepSeconds(2.5);
    EXPECT_EQ(At("Canvas/RewardPopup(Clone)"), nullptr);
    EXPECT_TRUE(shop->activeSelf()) << "the shop comes back after the claim";

    harness.StepSeconds(1.0);
    // Drops the events counted so far, so that exactly one has to come from closing the shop.
    topDefaults = 0;
    ASSERT_TRUE(events.Tap("Canvas/ShopPanel(Clone)/Top/btn_Close"));
    harness.Step(2);
    EXPECT_EQ(At("Canvas/ShopPanel(Clone)"), nullptr);
    EXPECT_EQ(topDefaults, 1);
    SaveManager files;
    EXPECT_EQ(files.AccountData.diamonds, diamonds + 320);
}

// Tiers played from the booster pack's level on with none of the needed boost owned: the tier is
// lost, the second chance is given up by its close button, the pack is taken and claimed, and the
// tier runs on with thirty more seconds or three more customers. When the tier is lost again the
// taken key sends the given-up chance straight to the defeat.
// HOTPLATE_SCREENSHOT_DIR keeps "booster-pack" (the clock's case).
class BoosterPackRun : public ShopFlow {
protected:
    BoosterPackRun() : ShopFlow(Drawing::OnlyForShots) {}

    // Counts 60 frames to a second, so WaitFor(pack, 1) looks at most 60 times. The check comes
    // before the step: an object that is already active costs no frame, and an inactive one
    // doesn't count.
    bool WaitFor(const std::string& path, double gameSeconds) {
        for (int i = 0; i < static_cast<int>(gameSeconds * 60); ++i) {
            if (engine::GameObject* go = At(path); go && go->activeInHierarchy()) return true;
            harness.Step();
        }
        return false;
    }
    // A missing object is recorded with its path and gives false, which lets callers stop the test
    // with ASSERT_TRUE.
    bool Tap(const std::string& path) {
        engine::GameObject* go = At(path);
        EXPECT_NE(go, nullptr) << path;
        return go && TapObject(go);
    }
};

// Counted from zero, so this is the eighth level; the number also begins the pack's key, as in
// "7-2".
constexpr int kPackLevel = 7;

TEST_F(BoosterPackRun, GivenUpChanceTakesThePackAndTheTierRunsOn) {
    struct Case {
        const char* name;
        int tier;
        // A pointer to the member, so one loop body can set and check a different boost count in
        // each case.
        int32_t BoostData::*owned;
        double loseWithin;  // game seconds until the tier is lost, nobody being served
        const char* shot;
    };
    const Case cases[] = {
        {"the 90 s clock runs out", 2, &BoostData::moreTimeCount, 100, "booster-pack"},
        {"the eight customers leave", 0, &BoostData::moreCustomerCount, 400, nullptr},
    };
    ASSERT_TRUE(StepUntilPlaySettles());
    auto& gm = GameManager::Instance();
    SaveManager& save = Save();
    save.TimeData.GuideLoseTimeOver = true;
    save.TimeData.GuideLoseCustomerOver = true;
    save.TimeData.GameGuide7 = true;  // the eighth level's first tier teaches with a tutorial
    const std::string chance = "Canvas/ResurrectionPopup(Clone)";
    const std::string pack = "Canvas/BoosterPackPopup(Clone)";
    const std::string reward = "Canvas/RewardPopup(Clone)";
    const std::string defeat = "Canvas/LosePopup(Clone)";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The player stands at this tier of the eighth level.
        auto& diner = save.GetRestaurantData(0, 0);
        diner.currLevelIndex = kPackLevel;
        // Seven finished levels with 3 each, then the eighth with as many tiers as come before
        // this one.
        diner.levels = std::vector<int32_t>{3, 3, 3, 3, 3, 3, 3, c.tier};
        save.AccountData.energy = 5;
        ASSERT_TRUE(save.AccountData.boostData);
        BoostData& boosts = *save.AccountData.boostData;
        boosts.*c.owned = 0;
        // Emptied for each case, because the check below expects this tier's key alone; the second
        // case would otherwise find "7-2" beside "7-0".
        save.GiftData.boughtBoostPackLevels = std::vector<std::string>{};
        scenes.clear();
        ASSERT_TRUE(gm.EnterGame(0, kPackLevel, c.tier));
        ASSERT_TRUE(StepUntil([&] { return Scene() == "Game" && At("Canvas/GamePanel"); }));
        // Fetched again for each case, since the panel belongs to the scene that was just loaded.
        auto* ui = At("Canvas")->GetComponentInChildren<GameUI>();
        ASSERT_NE(ui, nullptr);

        ASSERT_TRUE(WaitFor(chance, c.loseWithin));
        harness.StepSeconds(1.0);
        EXPECT_TRUE(ui->_isPause);
        ASSERT_TRUE(Tap(chance + "/Bar/btn_Close"));
        ASSERT_TRUE(WaitFor(pack, 1)) << "giving up from the pack's level offers the pack";
        // The pack comes in place of the defeat, so the two must not be up together.
        EXPECT_EQ(At(defeat), nullptr);
        harness.StepSeconds(1.5);
        EXPECT_EQ(At(chance), nullptr);
        if (c.shot) Shot(c.shot);

        const int diamonds = save.AccountData.diamonds;
        ASSERT_TRUE(Tap(pack + "/Bar/btn_Buy"));
        EXPECT_TRUE(ui->_isPause) << "the tier waits for the claim";
        ASSERT_TRUE(WaitFor(reward, 1));
        harness.StepSeconds(1.8);  // the claim button pops in last
        EXPECT_EQ(At(pack), nullptr);
        // Diamonds, six boosts and the tier's key are all recorded on buying, while the reward is
        // still unclaimed.
        EXPECT_EQ(save.AccountData.diamonds, diamonds + 480);
        EXPECT_EQ(boosts.*c.owned, 6);
        EXPECT_EQ(*save.GiftData.boughtBoostPackLevels,
                  std::vector<std::string>{"7-" + std::to_string(c.tier)});
        ASSERT_TRUE(Tap(reward + "/Bar/btn_Claim"));
        harness.StepSeconds(1.0);
        EXPECT_EQ(At(reward), nullptr);
        EXPECT_FALSE(ui->_isPause) << "the tier runs on";
        EXPECT_EQ(boosts.*c.owned, 5) << "one of the six spent at once";
        if (c.owned == &BoostData::moreTimeCount) {
            // About a second has passed since the claim, so the clock stands a little under its
            // thirty seconds; the range leaves room for the popup's closing.
            EXPECT_GT(ui->gameTimer, 27.0f);
            EXPECT_LE(ui->gameTimer, 30.0f);
            const float left = ui->gameTimer;
            harness.StepSeconds(2.0);
            EXPECT_NEAR(ui->gameTimer, left - 2.0f, 0.1f) << "the clock counts down again";
        } else {
            EXPECT_EQ(ui->text_People->text, "3");
            EXPECT_TRUE(StepUntil([] { return Waiting() > 0; }, 30)) << "a new customer comes to the counter";
        }
        EXPECT_EQ(Scene(), "Game");
        SaveManager files;
        EXPECT_EQ(files.AccountData.diamonds, diamonds + 480);
        ASSERT_TRUE(files.AccountData.boostData);
        EXPECT_EQ((*files.AccountData.boostData).*c.owned, 5);

        // Lost again: the taken key leaves only the defeat.
        ASSERT_TRUE(WaitFor(chance, c.loseWithin));
        harness.StepSeconds(1.0);
        // Five boosts are left from the pack. Setting them to 0 repeats the first loss, so the
        // recorded key, not the boosts in stock, has to keep the pack away.
        boosts.*c.owned = 0;
        ASSERT_TRUE(Tap(chance + "/Bar/btn_Close"));
        ASSERT_TRUE(WaitFor(defeat, 1));
        EXPECT_EQ(At(pack), nullptr);
        harness.StepSeconds(2.0);  // the defeat's buttons open after its panel
        ASSERT_TRUE(Tap(defeat + "/Bar/btn_Close"));
        // Back on the map before the next case enters its own tier.
        ASSERT_TRUE(StepUntil([&] { return Scene() == "Main"; }));
    }
}

}  // namespace
