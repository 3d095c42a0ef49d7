#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MyFramework/CallBack.h"
#include "MyFramework/EventMgr.h"
#include "e2e/E2eRig.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/menus/MainPanel.h"
#include "ui/menus/MapView.h"
#include "ui/popups/PopupBase.h"

namespace {

// The real start scene into the map screen for a returning player (who has keys), drawn as a
// player sees it; then a tap on the first house.
class MapScreen : public ::testing::Test, protected E2eRig {
protected:
    MapScreen() { EventMgr::AddEventListener(EventType::SHOW_LEVEL_POPUP, asked); }
    ~MapScreen() override { EventMgr::RemoveEventListener(EventType::SHOW_LEVEL_POPUP, asked); }

    // A returning player: some keys and a few levels won, so the start screen leads to the map.
    void Returning(int keys) {
        ASSERT_TRUE(StepUntil([] { return GameManager::Instance().HasSaveManager(); }));
        auto& save = GameManager::Instance().SaveManager();
        save.GameData.keyCount = keys;
        auto& diner = save.GetRestaurantData(0, 0);
        diner.currLevelIndex = 3;
        diner.levels = std::vector<int32_t>{3, 3, 1};
        save.AccountData.GetCoins(0);
        save.AccountData.SetCoinsValue(0, 1250);
    }

    bool ToMain() {
        if (!StepUntilPlaySettles()) return false;
        harness.StepSeconds(1.0);  // Play answers once it has popped in
        if (!events.Tap(kPlay)) return false;
        return StepUntil(
            [&] { return Scene() == "Main" && engine::GameObject::FindInScenes("Canvas/MainPanel"); });
    }

    std::vector<int> shown;
    CallBack<int> asked{static_cast<engine::Object*>(nullptr), "MapScreen.asked",
                        [this](int r) { shown.push_back(r); }};
};

TEST_F(MapScreen, PlayLeadsAReturningPlayerToTheMapAndTheQueueAsksForTheCurrentRestaurant) {
    Returning(5);
    ASSERT_TRUE(ToMain());
    harness.StepSeconds(1.0);
    auto* panel = engine::GameObject::FindInScenes("Canvas/MainPanel")->GetComponent<MainPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->mapView(), nullptr);
    EXPECT_EQ(panel->currMap->name(), "Map0(Clone)");
    // A fresh run with no level played: the end of the queue opens the current restaurant's popup.
    EXPECT_EQ(shown, std::vector<int>{0});
    auto* levelPopup = engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)");
    ASSERT_NE(levelPopup, nullptr);
    Shot("map-level-popup");
    levelPopup->GetComponent<PopupBase>()->OnCloseClick();
    harness.StepSeconds(1.0);
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/LevelPopup(Clone)"), nullptr);
    Shot("map");

    shown.clear();
    ASSERT_TRUE(events.Tap("Canvas/MainPanel/Map0(Clone)/Viewport/Content/House0"));
    harness.Step();
    EXPECT_EQ(GameManager::Instance().GlobalValues().SelectRestaurant, 0);

    // Past the first map's last restaurant: the second map and its coming-soon notice.
    EventMgr::TriggerEvent<int>(EventType::CLICK_RESTAURANT, 4);
    harness.StepSeconds(0.3);
    EXPECT_EQ(panel->currMap->name(), "Map1(Clone)");
    EXPECT_NE(engine::GameObject::FindInScenes("Canvas/ResCommingPopup(Clone)"), nullptr);
    Shot("map1");
}

}  // namespace
