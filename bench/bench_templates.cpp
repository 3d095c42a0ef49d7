// Template costs behind a popup's opening: copying the largest fixture template (a 200-node popup
// with nested buttons and bound events), and loading it from its files without any cache.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/EngineComponents.h"
#include "engine/testing/Harness.h"
#include "tests/fixtures/templates/FixtureComponents.h"

namespace {

std::filesystem::path FixtureRoot() {
    return std::filesystem::path(HOTPLATE_SOURCE_DIR) / "tests/fixtures/templates";
}
constexpr const char* kLargest = "popups/Big";

void Setup() {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::RegisterEngineComponents();
    fixtures::RegisterFixtureComponents();
}

// One popup opening and closing: a copy into the active scene, then its destroy at the frame end.
void BM_InstantiateLargestTemplate(benchmark::State& state) {
    Setup();
    engine::testing::Harness h;
    engine::AssetDatabase db(FixtureRoot());
    std::string error;
    auto t = db.LoadTemplate(kLargest, &error);
    if (!t) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        engine::GameObject* go = t->Instantiate();
        benchmark::DoNotOptimize(go);
        engine::Destroy(go);
        h.Step();
    }
    state.counters["nodes"] = static_cast<double>(t->nodeCount());
}
BENCHMARK(BM_InstantiateLargestTemplate)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The first load of the popup: reading and parsing its files, building and binding the prototype.
void BM_LoadLargestTemplateUncached(benchmark::State& state) {
    Setup();
    engine::testing::Harness h;
    engine::AssetDatabase db(FixtureRoot());
    for (auto _ : state) {
        db.UnloadAll();
        auto t = db.LoadTemplate(kLargest);
        if (!t) {
            state.SkipWithError("the fixture does not load");
            return;
        }
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_LoadLargestTemplateUncached)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
