// The event bus on a level's busiest paths: a trigger reaching a chain of listeners (every coin,
// every pause), and a component adding and removing its listener (every popup that opens).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/testing/Harness.h"

namespace {

// A listener that is no component: just an object and a method, so the bus is timed without any
// engine object behind it.
struct Plain {
    long sum = 0;
    void OnCoins(int n) { sum += n; }
};

struct Owned : engine::Component {
    long sum = 0;
    void OnCoins(int n) { sum += n; }
};

void BM_TriggerPlainListeners(benchmark::State& state) {
    EventMgr::Clear();
    std::vector<Plain> listeners(static_cast<size_t>(state.range(0)));
    // The vector has its final size before the first address is taken; growing it later would
    // leave the bus with dangling pointers.
    for (auto& l : listeners) EventMgr::AddEventListener(EventType::GAME_GET_COINS, &l, &Plain::OnCoins);
    for (auto _ : state) EventMgr::TriggerEvent(EventType::GAME_GET_COINS, 5);
    benchmark::DoNotOptimize(listeners[0].sum);
    EventMgr::Clear();
    // One item is one listener per trigger, so Arg(200) counts 200 items an iteration and the
    // rates of different sizes can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TriggerPlainListeners)->Arg(1)->Arg(20)->Arg(200);

void BM_TriggerComponentListeners(benchmark::State& state) {
    EventMgr::Clear();
    engine::testing::Harness h;
    std::vector<Owned*> listeners;
    for (int i = 0; i < state.range(0); ++i) {
        auto* c = engine::GameObject::Create("L")->AddComponent<Owned>();
        EventMgr::AddEventListener(EventType::GAME_GET_COINS, c, &Owned::OnCoins);
        listeners.push_back(c);
    }
    for (auto _ : state) EventMgr::TriggerEvent(EventType::GAME_GET_COINS, 5);
    benchmark::DoNotOptimize(listeners[0]->sum);
    // The bus is static and was given raw pointers, so it is emptied while the listeners still
    // exist.
    EventMgr::Clear();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TriggerComponentListeners)->Arg(20)->Arg(200);

void BM_AddRemoveListener(benchmark::State& state) {
    EventMgr::Clear();
    // These 20 stay registered throughout, so each add and remove works on an event that already
    // has listeners.
    std::vector<Plain> others(20);
    for (auto& l : others) EventMgr::AddEventListener(EventType::REFRESH_ACCOUNT, &l, &Plain::OnCoins);
    Plain mine;
    for (auto _ : state) {
        EventMgr::AddEventListener(EventType::REFRESH_ACCOUNT, &mine, &Plain::OnCoins);
        // The same event, object and method as in the add; every iteration must end with the 20 it
        // began with, or the cost would drift.
        EventMgr::RemoveEventListener(EventType::REFRESH_ACCOUNT, &mine, &Plain::OnCoins);
    }
    EventMgr::Clear();
}
BENCHMARK(BM_AddRemoveListener);

}  // namespace

BENCHMARK_MAIN();
