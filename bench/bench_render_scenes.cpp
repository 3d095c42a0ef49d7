// One software-rendered 1280x720 frame of the real game: the start screen once Play has popped
// in, and the first level a few seconds in (kitchen, customers, top bar).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "GameComponents.h"
#include "MainRoadComponents.h"
#include "MyFramework/AssetBundleMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ObjectPath.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiRenderer.h"
#include "state/GameManager.h"

namespace {

constexpr const char* kPlay = "Canvas/StartPanel/buttons/btn_Start";

// The game as the end-to-end rig starts it, drawing only when asked.
struct Game {
    // Declared first because the event system and the UI renderer are built on its runtime;
    // members are destroyed in reverse order, so the harness outlives them both.
    engine::testing::Harness harness;
    std::unique_ptr<engine::Renderer> renderer = engine::Renderer::CreateHeadless(1280, 720);
    std::unique_ptr<engine::UiRenderer> ui;
    engine::EventSystem events{harness.runtime()};

    Game() {
        // These singletons outlive a Game, so they are reset here and again in the destructor;
        // otherwise the second benchmark would start from the state the first one left.
        GameManager::Instance().Reset();
        AssetBundleMgr::Instance().Clear();
        harness.runtime().loadsFinishInFrame = true;
        ui = std::make_unique<engine::UiRenderer>(harness.runtime(), *renderer);
        ui->drawOnlyForScreenshots = true;
        RegisterGameComponents();
        StartMainRoad(harness.runtime());
    }
    ~Game() {
        GameManager::Instance().Reset();
        AssetBundleMgr::Instance().Clear();
    }
    // Steps at least one frame, and tests only after each step. The condition is a plain function
    // pointer, so the lambdas passed in cannot capture anything and look up global state instead.
    bool StepUntil(bool (*done)(), int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            harness.Step();
            if (done()) return true;
        }
        return false;
    }
    bool ToStart() {
        return StepUntil([] {
            auto* b = engine::ObjectPath::Find(kPlay);
            // Three conditions, in this order: the button exists, which protects the read of its
            // scale, the progress object is gone, and the scale is within 0.001 of full size.
            return b && !engine::ObjectPath::Find("Canvas/StartPanel/s_Progress") &&
                   std::abs(b->rectTransform()->localScale.x - 1.0f) < 1e-3f;
        });
    }
    bool ToLevel() {
        if (!ToStart()) return false;
        // The tap comes a further second after the button has settled.
        harness.StepSeconds(1);
        events.Tap(kPlay);
        if (!StepUntil([] { return engine::Runtime::Current().activeScene().name() == "Game"; }))
            return false;
        // The scene's name changes before the level is under way, so four more seconds run before
        // the picture is measured.
        harness.StepSeconds(4);
        return true;
    }
    void Measure(benchmark::State& state) {
        // Turned off only now, so the frames stepped on the way here were not drawn. No game step
        // runs inside the loop, so the same moment is rendered every time.
        ui->drawOnlyForScreenshots = false;
        ui->RenderFrame();  // warm the caches
        for (auto _ : state) {
            ui->RenderFrame();
            benchmark::ClobberMemory();
        }
        state.counters["drawCalls"] = renderer->drawCalls;
    }
};

void BM_RenderStartScreen(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    Game g;
    // Returning here keeps a half-loaded screen from being measured as if it were the real one.
    if (!g.ToStart()) return state.SkipWithError("the start screen did not settle");
    g.Measure(state);
}
BENCHMARK(BM_RenderStartScreen)->Unit(benchmark::kMillisecond);

void BM_RenderFirstLevel(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    Game g;
    if (!g.ToLevel()) return state.SkipWithError("the level did not load");
    g.Measure(state);
}
BENCHMARK(BM_RenderFirstLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
