/*
 * Takes a shot of the win popup after preparing the save and the result of a won level. The order
 * matters: progress, key box and win data are all stored before the popup is created on the
 * canvas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MyFramework/Util.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/popups/WinPopup.h"

namespace {

class WinPopupShot : public ::testing::Test, protected E2eRig {};

}  // namespace

// The win popup on the start screen's canvas with a won key and the key box one key short.
TEST_F(WinPopupShot, AKeyAndTheKeyBoxAboutToOpen) {
    ASSERT_TRUE(StepUntilPlaySettles());
    GameManager& gm = GameManager::Instance();
    SaveManager& save = gm.SaveManager();
    GlobalValues& values = gm.GlobalValues();
    RestaurantData& record = save.GetRestaurantData(0, 0);
    // Raises the progress one level at a time until the current level passes 4, giving each of the
    // i finished levels a 3. The cap of 40 tries ends the search, and the assertion after it
    // reports a miss.
    for (int i = 0; i < 40 && values.GetCurrentLevel() <= 4; ++i) {
        record.currLevelIndex = i;
        record.levels = std::vector<int32_t>(static_cast<size_t>(i), 3);
    }
    ASSERT_GT(values.GetCurrentLevel(), 4);
    save.GiftData.keyRewardData = KeyRewardData{9, 0};
    WinGameData win;
    win.foodCoins = 180;
    win.comboCoins = 40;
    win.doubleCoins = 0;
    win.exp = 12;
    win.hasKey = true;
    // The sum of the coin parts: 180 + 40 + 0 = 220. The exp is not part of it.
    win.totalGetCoins = 220;
    values.WinGameData = win;

    engine::GameObject* canvas = engine::GameObject::FindInScenes("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::GameObject* go = Util::CreatePopup("WinPopup", canvas);
    ASSERT_NE(go, nullptr);
    harness.StepSeconds(2.8);
    Shot("win-popup");
}
