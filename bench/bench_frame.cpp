// One frame of a large tree: 5,000 objects, 2,000 of them with an updating component.
#include <benchmark/benchmark.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/testing/Harness.h"

namespace {

struct Spinner : engine::Component {
    float angle = 0;
    void Update() override {
        angle += 1.5f;
        // From 0 in steps of 1.5 the angle reaches exactly 360 and stays there for a frame; the
        // next step gives 361.5, which wraps to 1.5.
        if (angle > 360) angle -= 360;
        rectTransform()->localRotation = angle;
    }
};

void BM_FrameOfLargeTree(benchmark::State& state) {
    engine::testing::Harness h;
    int made = 0, updating = 0;
    // 50 panels x 99 children (+ 50 panels + 1 root) ~ 5,000 objects
    auto* root = engine::GameObject::Create("Root");
    ++made;
    for (int p = 0; p < 50; ++p) {
        auto* panel = engine::GameObject::Create("Panel", root);
        ++made;
        for (int c = 0; c < 99; ++c) {
            auto* item = engine::GameObject::Create("Item", panel);
            ++made;
            // Children 0 and 1 of every five qualify, which is 40 of a panel's 99; 50 panels give
            // exactly 2,000, so the cap is met only at the very end.
            if (updating < 2000 && (c % 5 < 2)) {
                item->AddComponent<Spinner>();
                ++updating;
            }
        }
    }
    // The first frame after creation is stepped here, outside the timing.
    h.Step();
    for (auto _ : state) h.Step();
    state.counters["objects"] = made;
    state.counters["updating"] = updating;
}
BENCHMARK(BM_FrameOfLargeTree)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
