/*
 * Builds a reward popup with seven rewards over a map picture and a filled top bar, checks its
 * item count and takes a picture. Backdrop, bar and popup are created in that order on the current
 * canvas, and game time is stepped before the shot so the popup's animation has run.
 */
#include <gtest/gtest.h>

#include "MyFramework/Util.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/RewardPopup.h"
#include "ui/popups/TopBar.h"

namespace {

class RewardPopupShot : public ::testing::Test, protected E2eRig {};

// A missing path fails the test with the path in the message, but the assertion returns only from
// this helper.
void SetText(engine::GameObject* root, const char* path, const char* text) {
    engine::GameObject* go = root->Find(path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<engine::Text>()->text = text;
}

// Seven rewards over the map, under the map's top bar, once everything has popped in.
TEST_F(RewardPopupShot, SevenRewardsUnderTheTopBar) {
    ASSERT_TRUE(StepUntilPlaySettles());
    engine::GameObject* canvas = Util::CurrentCanvas();
    ASSERT_NE(canvas, nullptr);
    engine::GameObject* map = engine::GameObject::Create("MapBackdrop", canvas);
    // Anchors at opposite corners, (0, 0) and (1, 1), tie the backdrop to the whole canvas.
    map->rectTransform()->anchorMin = {0, 0};
    map->rectTransform()->anchorMax = {1, 1};
    map->AddComponent<engine::Image>()->sprite =
        engine::AssetDatabase::Default().LoadSprite("prefabs/maps/map0/map0_background");

    engine::GameObject* top = Util::CreatePopup("TopBar", canvas);
    ASSERT_NE(top, nullptr);
    SetText(top, "ExpBar/Text", "7");
    SetText(top, "CoinBar/Text", "12,480");
    SetText(top, "DiamondBar/Text", "86");
    harness.Step();
    // The bar gets one frame first; then the shared instance has to be the one just created.
    ASSERT_EQ(TopBar::Instance(), top->GetComponent<TopBar>());

    // Each setter returns the popup, so the chain ends in the pointer the checks use.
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
    ASSERT_EQ(popup->_items.size(), 7u);
    harness.StepSeconds(1.8);
    Shot("reward-popup");
}

}  // namespace
