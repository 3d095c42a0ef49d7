/*
 * Stages popups one at a time over a fixed backdrop and takes a named shot of each. SetUp waits
 * for the start screen to settle, then puts a map image and a top bar with fixed figures on the
 * current canvas. Each test puts its data in place, opens its popup on that canvas, steps the
 * harness until the opening has played and calls Shot. The canvas and top pointers set in SetUp
 * are shared with the test bodies, and a fatal failure in SetUp keeps the body from running.
 */
#include <gtest/gtest.h>

#include "MyFramework/Util.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/menus/MenuCalls.h"
#include "ui/popups/BoostLockPopup.h"
#include "ui/popups/FreeBoostPopup.h"
#include "ui/popups/LessCoinsPopup.h"
#include "ui/popups/LevelUpPopup.h"
#include "ui/popups/RewardPopup.h"
#include "ui/popups/TopBar.h"

namespace {

// The small popups over the first map with its top bar, once their opening has played.
class SmallPopupsShot : public ::testing::Test, protected E2eRig {
protected:
    engine::GameObject* canvas = nullptr;
    engine::GameObject* top = nullptr;

    void SetUp() override {
        ASSERT_TRUE(StepUntilPlaySettles());
        canvas = Util::CurrentCanvas();
        ASSERT_NE(canvas, nullptr);
        engine::GameObject* map = engine::GameObject::Create("MapBackdrop", canvas);
        // Anchors at opposite corners, 0,0 and 1,1, tie the backdrop's edges to those of the
        // canvas.
        map->rectTransform()->anchorMin = {0, 0};
        map->rectTransform()->anchorMax = {1, 1};
        map->AddComponent<engine::Image>()->sprite =
            engine::AssetDatabase::Default().LoadSprite("prefabs/maps/map0/map0_background");
        top = Util::CreatePopup("TopBar", canvas);
        ASSERT_NE(top, nullptr);
        SetText(top, "ExpBar/Text", "5");
        SetText(top, "CoinBar/Text", "50");
        SetText(top, "DiamondBar/Text", "86");
        harness.Step();
    }
    // The object at the path must carry a Text. ASSERT needs a void function and returns from this
    // helper alone, so after a missing path a test body would run on with the test marked failed.
    static void SetText(engine::GameObject* root, const char* path, const char* text) {
        engine::GameObject* go = root->Find(path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<engine::Text>()->text = text;
    }
    SaveManager& Save() { return GameManager::Instance().SaveManager(); }
};

TEST_F(SmallPopupsShot, LevelUp) {
    // A reference, so the edits below reach the save itself. They come before Open, which can then
    // find them in place.
    AccountData& a = Save().AccountData;
    a.userLevel = 5;
    a.isShowedLevelUp = false;
    a.isLevelUpRewarded = false;
    ASSERT_TRUE(LevelUpPopup::Open(canvas, nullptr));
    harness.StepSeconds(1.3);
    Shot("level-up");
}

TEST_F(SmallPopupsShot, CoinShortfall) {
    AccountData& a = Save().AccountData;
    const int map = GameManager::Instance().GlobalValues().SelectMap;
    a.GetCoins(map);  // grows the per-map list, which SetCoinsValue does not
    // With 50 coins held and a target of 73, the gap is 23. The 50 and the 86 diamonds match the
    // figures SetUp wrote on the top bar.
    a.SetCoinsValue(map, 50);
    a.diamonds = 86;
    engine::GameObject* go = Util::CreatePopup("LessCoinPopup", canvas);
    ASSERT_NE(go, nullptr);
    go->GetComponent<LessCoinsPopup>()->SetTarget(73, nullptr, nullptr);
    harness.StepSeconds(1.5);
    Shot("coin-shortfall");
}

TEST_F(SmallPopupsShot, FreeBoost) {
    AccountData& a = Save().AccountData;
    // The boost data may be absent. It is created only then, so existing data is kept and the
    // access below has a value to work on.
    if (!a.boostData) a.boostData.emplace();
    a.boostData->instantCookCount = 2;
    engine::GameObject* go = Util::CreatePopup("FreeBoostPopup", canvas);
    ASSERT_NE(go, nullptr);
    go->GetComponent<FreeBoostPopup>()->SetBoostType(BoostType::InstantCook);
    harness.StepSeconds(1.5);
    Shot("free-boost");
}

TEST_F(SmallPopupsShot, BoostLock) {
    engine::GameObject* go = Util::CreatePopup("BoostLockPopup", canvas);
    ASSERT_NE(go, nullptr);
    // A copy, so lowering it by 60 moves the point handed to the popup and not the canvas.
    engine::Vector3 at = canvas->rectTransform()->position();
    at.y -= 60;
    // The method is looked up by its name as text, so a misspelling shows up here as a failed call
    // and not at compile time.
    ASSERT_TRUE(CallPopupMethod(go, "ShowUnlockBar", 12, at));
    harness.StepSeconds(0.5);
    Shot("boost-lock");
}

// Seven rewards over the map, under the map's top bar, once everything has popped in.
TEST_F(SmallPopupsShot, SevenRewardsUnderTheTopBar) {
    SetText(top, "ExpBar/Text", "7");
    SetText(top, "CoinBar/Text", "12,480");
    harness.Step();
    // The shared TopBar instance must be the bar built in SetUp, otherwise the popup would be
    // shown with a different bar from the one in the shot.
    ASSERT_EQ(TopBar::Instance(), top->GetComponent<TopBar>());

    RewardPopup* popup = RewardPopup::ShowReward(canvas)
                             ->SetReward({{RewardType::Diamond, 25},
                                          {RewardType::Coin, 1500},
                                          {RewardType::Energy, 3},
                                          {RewardType::InifLife, 90},
                                          {RewardType::UltraCooker, 2},
                                          {RewardType::DoublePrice_Limit, 30},
                                          {RewardType::AutoFeed, 1}})
                             ->CanShowRewardAnim(true)
                             ->SetDoubleReward(true, nullptr);
    // Counted before time is stepped: all seven items must exist as soon as the chained calls
    // return, even though they pop in later.
    ASSERT_EQ(popup->_items.size(), 7u);
    harness.StepSeconds(1.8);
    Shot("reward-popup");
}

}  // namespace
