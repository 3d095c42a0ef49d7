// 10,000 running tweens advance one frame: the tween walk alone, and a whole frame around it.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenManager.h"
#include "engine/testing/Harness.h"

namespace {

// Keep it a multiple of four: MakeTweens creates a quarter as many objects and deals out four
// kinds of tween.
constexpr int kTweens = 10000;

// A mix of what screens run at once: moves, scales, fades-like value tweens and sequences.
void MakeTweens(std::vector<engine::GameObject*>& objects) {
    using namespace engine::tween;
    auto* root = engine::GameObject::Create("Root");
    for (int i = 0; i < kTweens / 4; ++i) objects.push_back(engine::GameObject::Create("Item", root));
    for (int i = 0; i < kTweens; ++i) {
        // With 2,500 objects each one gets four tweens. As 2,500 is itself a multiple of 4, all
        // four are of the same kind: object 1 is reached by i = 1, 2501, 5001 and 7501, each a
        // scale.
        auto* rt = objects[static_cast<size_t>(i) % objects.size()]->rectTransform();
        switch (i % 4) {
            case 0:
                DOAnchorPos(rt, {100, 50}, 2).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
                break;
            case 1:
                DOScale(rt, 1.2f, 0.4f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
                break;
            case 2:
                DOLocalRotate(rt, 360, 3).SetEase(Ease::Linear).SetLoops(-1);
                break;
            default:
                // Half a second up to 10 and half a second back to 0, so a pass takes one second
                // and ends where the next one begins.
                Sequence().Append(DOAnchorPosY(rt, 10, 0.5f)).Append(DOAnchorPosY(rt, 0, 0.5f)).SetLoops(-1);
                break;
        }
    }
}

void BM_TweensAdvanceOneFrame(benchmark::State& state) {
    engine::testing::Harness h;
    std::vector<engine::GameObject*> objects;
    MakeTweens(objects);
    h.Step(2);  // started, start values read
    // Fetched after the tweens are made and stepped, and used in the loop without a null test, so
    // this order matters.
    auto* manager = engine::tween::detail::Manager::Get(false);
    for (auto _ : state) manager->Tick();
    // Read after the loop, so it shows how many tweens are still active once the measuring is
    // over.
    state.counters["tweens"] = engine::tween::ActiveCount();
}
BENCHMARK(BM_TweensAdvanceOneFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTweens(benchmark::State& state) {
    engine::testing::Harness h;
    std::vector<engine::GameObject*> objects;
    MakeTweens(objects);
    h.Step(2);
    for (auto _ : state) h.Step();
    state.counters["tweens"] = engine::tween::ActiveCount();
}
BENCHMARK(BM_FrameWithTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
