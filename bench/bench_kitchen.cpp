// One frame of a busy kitchen: every grill cooking, every coffee machine brewing, both plate makers
// and the selection maker making, six plates holding dishes; the whole update loop of the frame.
#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "game/kitchen/KitchenTestUtil.h"
#include "level/kitchen/PlateMaker.h"
#include "level/kitchen/SelectionMaker.h"

namespace {

void BM_BusyKitchenFrame(benchmark::State& state) {
    EventMgr::Clear();
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::testing::Harness h;
    kitchentest::KitchenFixture k;
    for (const char* line : {"Grill", "CoffeeMachine", "Plates", "Oven", "CheeseMaker"}) k.SetLevel(line, 2);
    engine::GameObject* table = k.Load()->gameObject();
    MechineMgr* grills = k.Grills();
    MechineMgr* coffees = k.Coffees();
    PlateMechineMgr* plates = k.Plates();
    Selection* bun = k.Sel("BunBasket");
    Selection* patty = k.Sel("PattyBox");
    engine::GameObject* makers = k.Load("Makers")->gameObject();
    h.Step();
    table->GetComponent<TableMgr>()->StartGame();
    auto* oven = makers->Find("Oven")->GetComponent<MyClickEvent>();
    auto* warmer = makers->Find("Warmer")->GetComponent<MyClickEvent>();
    auto* cheese = makers->Find("CheeseMaker")->GetComponent<MyClickEvent>();

    // Back to every machine at work (the plates keep their dishes); the shortest making lasts 2 s.
    auto busy = [&] {
        grills->ClearAllFoods();
        coffees->ClearAllFoods();  // a drink taken: the next one brews
        for (int i = 0; i < 3; ++i) patty->OnClick();
        for (auto* c : {oven, warmer, cheese}) c->OnPointerDown();
    };
    for (int i = 0; i < 6; ++i) bun->OnClick();
    for (int j = 0; j < 3; ++j) patty->OnClick();
    for (int i = 0; i < 2; ++i) {
        h.StepSeconds(4.1);
        for (auto* g : grills->_mechines) g->OnClick();  // a patty on each plate
        for (int j = 0; j < 3; ++j) patty->OnClick();
    }
    busy();
    int cooking = 0, dishes = 0;
    for (auto* m : grills->_mechines) cooking += m->GetCurrentState() == StateID::Cook_State;
    for (auto* m : coffees->_mechines) cooking += m->GetCurrentState() == StateID::Cook_State;
    for (auto* p : plates->_plateMechines) dishes += p->GetCurrentFood().extendFoods.size() == 2;
    if (cooking != 5 || dishes != 6) {
        state.SkipWithError(("the kitchen is not busy: " + std::to_string(cooking) + " cooking, " +
                             std::to_string(dishes) + " dishes")
                                .c_str());
    }
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 100 == 0) {
            state.PauseTiming();
            busy();
            state.ResumeTiming();
        }
        h.Step();
    }
    EventMgr::Clear();
}
BENCHMARK(BM_BusyKitchenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
