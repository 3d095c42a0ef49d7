// The restaurant popup from its template to its first drawn frame: set-up, the list of the first
// restaurant with its box, the details page, and a headless 1280x720 frame.
#include <benchmark/benchmark.h>

#include "GameComponents.h"
#include "MyFramework/AssetBundleMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HeadlessUi.h"
#include "engine/ui/UiRenderer.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

namespace {

void BM_LevelPopupOpenToFirstFrame(benchmark::State& state) {
    engine::testing::Harness h;
    auto& gm = GameManager::Instance();
    gm.Reset();
    AssetBundleMgr::Instance().Clear();
    RegisterGameComponents();
    gm.services().loadScene = [](const std::string&) {};
    gm.Init();
    h.Step(10);
    RestaurantData& record = gm.SaveManager().GetRestaurantData(0, 0);
    record.levels = std::vector<int32_t>{3, 2, 1, 1, 1};
    record.currLevelIndex = 5;
    gm.SaveManager().GameData.keyCount = 5;
    gm.GlobalValues().SetSelectRestaurant(0);
    engine::HeadlessUi ui(h.runtime());
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->rectTransform()->StretchToParent();
    // Warm the template, sprite and font caches once.
    engine::GameObject* warm = Util::CreatePopup("LevelPopup", canvas);
    h.Step();
    ui.ui().RenderFrame();
    engine::Destroy(warm);
    h.Step();

    for (auto _ : state) {
        engine::GameObject* popup = Util::CreatePopup("LevelPopup", canvas);
        h.Step();
        ui.ui().RenderFrame();
        state.PauseTiming();
        engine::Destroy(popup);
        h.Step();
        state.ResumeTiming();
    }
    gm.Reset();
    AssetBundleMgr::Instance().Clear();
}
BENCHMARK(BM_LevelPopupOpenToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
