// The kitchen as the level plays it: the fixture table loaded from its template, driven by
// selections, taps and boosts.
#include <gtest/gtest.h>

#include "game/kitchen/KitchenTestUtil.h"
#include "level/kitchen/PlateMaker.h"
#include "level/kitchen/SelectionMaker.h"
#include "level/kitchen/TempFood.h"

using engine::testing::Harness;
using kitchentest::KitchenFixture;
using kitchentest::Listen;
using kitchentest::Pause;

namespace {

// One letter per state keeps the expected rows of a whole machine line short enough to read as a
// table.
constexpr StateID L = StateID::Lock_Mechine, I = StateID::Idle_State, C = StateID::Cook_State,
                  D = StateID::Comlpete_State, O = StateID::Overcook_State;

using Served = std::vector<std::shared_ptr<const Food>>;

// EventMgr is static and outlives a test, so listeners are cleared on both sides. Otherwise a
// lambda from an earlier test could run with references to locals that are gone.
class KitchenTable : public ::testing::Test {
protected:
    void SetUp() override { EventMgr::Clear(); }
    void TearDown() override { EventMgr::Clear(); }
    // Loads and starts the tier as the level panel does.
    void Start(KitchenFixture& k, const std::string& name = "Table", engine::GameObject* parent = nullptr) {
        // Load reads the saved levels while it initialises the table, so SetLevel has to come
        // before Start. The frame in between lets the components start before StartGame sets the
        // coffee line brewing.
        k.Load(name, parent);
        h.Step();
        k.table->StartGame();
    }
    // Every dish sent to the customers by a tap (or auto-sent, when auto is true).
    void Record(Served& out, bool autoSent = false) {
        // The listener keeps a reference to out, so the list must stay alive for as long as dishes
        // can still be sent.
        EventMgr::AddEventListener(
            autoSent ? EventType::AUTO_SEND_FOOD_TO_CUSTOMER : EventType::SEND_FOOD_TO_CUSTOMER,
            Listen<FSMSystem*, std::shared_ptr<const Food>, engine::GameObject*>(
                [&out](FSMSystem*, std::shared_ptr<const Food> f, engine::GameObject*) {
                    out.push_back(f);
                }));
    }
    // Returns raw pointers in the order the ingredients were added, so a comparison checks both
    // that order and the identity of the food objects.
    static std::vector<const ExtendFood*> Ingredients(const Food& f) {
        std::vector<const ExtendFood*> v;
        for (const auto& e : f.extendFoods) v.push_back(e.get());
        return v;
    }
    Harness h;
};

TEST_F(KitchenTable, GrillCooksFourSecondsThenBurnsAfterItsLevelsWait) {
    struct Case {
        int level;
        double burn;
    };
    // The burn wait grows with the grill's level, while the cooking time stays at 4 s.
    for (const Case c : {Case{0, 5}, Case{1, 7}, Case{2, 10}}) {
        KitchenFixture k;
        k.SetLevel("Grill", c.level);
        int overcooked = 0;
        EventMgr::AddEventListener(
            EventType::GAME_OVERCOOK,
            Listen<engine::RectTransform*>([&](engine::RectTransform*) { ++overcooked; }));
        Start(k);
        CookMechine* grill = k.Grill(2);
        k.Sel("PattyBox")->OnClick();
        EXPECT_EQ(grill->GetCurrentState(), C);
        h.StepSeconds(3.9);
        EXPECT_EQ(grill->GetCurrentState(), C) << c.level;
        h.StepSeconds(0.2);
        EXPECT_EQ(grill->GetCurrentState(), D) << c.level;
        // The grill is already about 0.1 s into its wait. At level 0 this step brings it to 4.85 s
        // of 5, still good, and the next 0.3 s to 5.15 s, burnt.
        h.StepSeconds(c.burn - 0.25);
        EXPECT_EQ(grill->GetCurrentState(), D) << c.level;
        h.StepSeconds(0.3);
        EXPECT_EQ(grill->GetCurrentState(), O) << c.level;
        EXPECT_EQ(overcooked, 1);
        engine::Destroy(k.root);
        h.Step();
        // The listener above refers to this round's overcooked counter, so it has to go before the
        // next round starts.
        EventMgr::Clear();
    }
}

TEST_F(KitchenTable, InstantCookFinishesInTheSameFrame) {
    KitchenFixture k;
    k.ctx.BoostInfo.isInstantCookOn = true;
    Start(k);
    EXPECT_EQ(k.Coffee(1)->GetCurrentState(), D);  // brewing from the tier start, done at once
    k.Sel("PattyBox")->OnClick();
    EXPECT_EQ(k.Grill(2)->GetCurrentState(), D);
    EXPECT_TRUE(k.root->Find("Grills/Grill2/instant")->activeSelf());

    // Switched on while a patty cooks: done at once, without waiting for a frame.
    k.ctx.BoostInfo.isInstantCookOn = false;
    // Announces the changed flag to the machines. The finished patty on the grill is not affected
    // by the boost going off.
    EventMgr::TriggerEvent(EventType::REFRESH_INSTANTCOOK_STATE);
    // Frees the grill for another patty: the plate must hold a bun before it can accept the patty
    // that the grill tap hands over.
    k.Sel("BunBasket")->OnClick();
    k.Grill(2)->OnClick();  // the plate takes the patty
    k.Sel("PattyBox")->OnClick();
    h.StepSeconds(1);
    ASSERT_EQ(k.Grill(2)->GetCurrentState(), C);
    k.ctx.BoostInfo.isInstantCookOn = true;
    EventMgr::TriggerEvent(EventType::REFRESH_INSTANTCOOK_STATE);
    // The patty had cooked for just 1 of its 4 s, and no frame was stepped after the event, so the
    // event itself must have finished it.
    EXPECT_EQ(k.Grill(2)->GetCurrentState(), D);
}

TEST_F(KitchenTable, UltraCookerHoldsFinishedFoodWithoutABurnBar) {
    KitchenFixture k;
    k.ctx.BoostInfo.isUltraCookerOn = true;
    Start(k);
    CookMechine* grill = k.Grill(2);
    k.Sel("PattyBox")->OnClick();
    h.StepSeconds(4.1);
    ASSERT_EQ(grill->GetCurrentState(), D);
    EXPECT_FALSE(grill->progress->gameObject()->activeSelf());
    // Far beyond the 5 s after which a level 0 grill would normally burn its food.
    h.StepSeconds(60);
    EXPECT_EQ(grill->GetCurrentState(), D);

    k.ctx.BoostInfo.isUltraCookerOn = false;
    EventMgr::TriggerEvent(EventType::REFRESH_ULTRACOOK_STATE);
    EXPECT_TRUE(grill->progress->gameObject()->activeSelf());
    // The 60 s held under the boost are not charged: 4.8 s after it ends the patty is still good,
    // and at 5.1 s it is burnt.
    h.StepSeconds(4.8);  // the burn time starts from 0 when the boost ends
    EXPECT_EQ(grill->GetCurrentState(), D);
    h.StepSeconds(0.3);
    EXPECT_EQ(grill->GetCurrentState(), O);
}

TEST_F(KitchenTable, PlateAssemblesADishIngredientByIngredientAndRefusesDuplicates) {
    KitchenFixture k;
    Start(k);
    Served served;
    Record(served);
    PlateMechine* plate = k.Plate(5);
    engine::GameObject* slice = k.root->Find("CheeseSlice");

    // A refused portion must stay on show. The slice is hidden when a plate takes it, so its
    // active flag tells whether the tap was accepted.
    k.Sel("CheeseSlice")->OnClick();  // no plate holds a bun yet
    EXPECT_TRUE(slice->activeSelf());
    k.Sel("BunBasket")->OnClick();
    ASSERT_EQ(plate->GetCurrentState(), D);
    EXPECT_EQ(k.Plate(4)->GetCurrentState(), I);
    // A plate accepts an ingredient only if the result still fits some dish. Cheese occurs just in
    // {Bun, Patty, Cheese}, so here it has to wait for the patty.
    k.Sel("CheeseSlice")->OnClick();  // {Bun, Cheese} is no dish
    EXPECT_TRUE(slice->activeSelf());
    EXPECT_EQ(Ingredients(plate->GetCurrentFood()), (std::vector<const ExtendFood*>{k.Food("Bun").get()}));

    // The first round moves a patty to the plate and leaves the grill idle, so the second round
    // can cook another. That one is refused, because no dish has two patties and the other open
    // plate has no bun.
    for (int patty = 0; patty < 2; ++patty) {
        k.Sel("PattyBox")->OnClick();
        h.StepSeconds(4.1);
        k.Grill(2)->OnClick();
    }
    // The second patty fits no plate: the grill keeps it.
    EXPECT_EQ(k.Grill(2)->GetCurrentState(), D);
    EXPECT_EQ(Ingredients(plate->GetCurrentFood()),
              (std::vector<const ExtendFood*>{k.Food("Bun").get(), k.Food("Patty").get()}));

    k.Sel("CheeseSlice")->OnClick();
    EXPECT_FALSE(slice->activeSelf());  // a used one-use portion
    plate->OnClick();
    ASSERT_EQ(served.size(), 1u);
    // The served dish was put together on the plate, so it is compared with the configured one by
    // its ingredients and not by pointer.
    EXPECT_TRUE(PlateMechine::CheckFoods(*served[0], *k.Dish("CheeseBurger")));
    EXPECT_EQ(served[0]->foodName, "BunOnly");  // the dish keeps its base's name
}

TEST_F(KitchenTable, PlateMakerMakesReadyDishesAndFillsItsBoxesEvenWhilePaused) {
    KitchenFixture k;
    k.SetLevel("Oven", 1);  // count 2, 3 s
    Start(k, "Makers");
    auto* oven = k.Get<PlateMaker>("Oven");
    auto* warmer = k.Get<PlateMaker>("Warmer");
    auto shown = [&](const char* a, const char* b, const char* c) {
        return std::vector<bool>{k.root->Find(a)->activeSelf(), k.root->Find(b)->activeSelf(),
                                 k.root->Find(c)->activeSelf()};
    };
    EXPECT_EQ(oven->FoodCount, 2);
    EXPECT_EQ(shown("Oven/Ready0", "Oven/Ready1", "Oven/Ready2"), (std::vector<bool>{false, false, false}));
    // The oven's count of 2 also limits the boxes, so the third one is hidden. The ready dishes
    // start hidden because nothing has been made yet.
    EXPECT_EQ(shown("Box0", "Box1", "Box2"), (std::vector<bool>{true, true, false}));

    // Pausing before the taps makes the whole making time run under pause: 2.9 s is short of the
    // oven's 3 s, and 3.1 s is past it.
    Pause(true);
    k.Get<MyClickEvent>("Oven")->OnPointerDown();
    k.Get<MyClickEvent>("Warmer")->OnPointerDown();
    EXPECT_EQ(oven->GetCurrentState(), C);
    k.Get<MyClickEvent>("Oven")->OnPointerDown();  // making: no new start
    h.StepSeconds(2.9);
    EXPECT_EQ(oven->GetCurrentState(), C);
    h.StepSeconds(0.2);
    EXPECT_EQ(oven->GetCurrentState(), I);
    EXPECT_EQ(warmer->GetCurrentState(), I);
    EXPECT_EQ(shown("Oven/Ready0", "Oven/Ready1", "Oven/Ready2"), (std::vector<bool>{true, true, false}));
    // The warmer fills the boxes with buns, while the oven brings out the ready dishes checked
    // above.
    for (const char* box : {"Box0", "Box1"}) {
        auto* p = k.Get<PlateMechine>(box);
        EXPECT_EQ(p->GetCurrentState(), D) << box;
        EXPECT_EQ(Ingredients(p->GetCurrentFood()), (std::vector<const ExtendFood*>{k.Food("Bun").get()}));
    }
    Pause(false);

    k.Sel("PattyBox")->OnClick();  // the first box that accepts it
    EXPECT_EQ(k.Get<PlateMechine>("Box0")->GetCurrentFood().extendFoods.size(), 2u);
    EXPECT_EQ(k.Get<PlateMechine>("Box1")->GetCurrentFood().extendFoods.size(), 1u);

    Served served;
    Record(served);
    k.Get<TempFood>("Oven/Ready0")->OnClick();
    ASSERT_EQ(served.size(), 1u);
    // A ready dish is sent as the configuration's own object, so here pointers can be compared,
    // unlike a dish put together on a plate.
    EXPECT_EQ(served[0], k.Dish("CheeseBurger"));

    // Auto-feed serves only the ready dishes on show; a taken dish comes back with the next making.
    k.root->Find("Oven/Ready0")->SetActive(false);
    k.ctx.BoostInfo.isAutoFeedOn = true;
    served.clear();
    EventMgr::TriggerEvent(EventType::CHECK_AUTO_FEED);
    EXPECT_EQ(served.size(), 1u);
    k.Get<MyClickEvent>("Oven")->OnPointerDown();
    h.StepSeconds(3.1);
    // Making again brings Ready0 back and keeps Ready1, while Ready2 stays hidden because the
    // count is still 2.
    EXPECT_EQ(shown("Oven/Ready0", "Oven/Ready1", "Oven/Ready2"), (std::vector<bool>{true, true, false}));
}

TEST_F(KitchenTable, AutoFeedOffersDrinksAndPlatesAtOnceButNotPerMachineGroups) {
    KitchenFixture k;
    k.ctx.BoostInfo.isAutoFeedOn = true;
    Start(k);
    // Drinks and plates report through different events, so two lists tell them apart. The
    // recording starts before the first coffee is done, so its offer is not missed.
    Served sent, autoSent;
    Record(sent);
    Record(autoSent, true);
    h.StepSeconds(4.1);  // the coffee finished and was offered as it finished
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Ingredients(*sent[0]), (std::vector<const ExtendFood*>{k.Food("Coffee").get()}));
    k.Sel("BunBasket")->OnClick();
    // A bare bun already makes the dish BunOnly, so the plate is offered as soon as the bun lands,
    // with no frame stepped.
    EXPECT_EQ(autoSent.size(), 1u);

    k.Sel("PattyBox")->OnClick();
    h.StepSeconds(4.1);
    // Dropping the earlier offers leaves just those caused by the event below. No customer takes
    // food in this test, so the coffee and the plate are still there to be offered again.
    sent.clear();
    autoSent.clear();
    EventMgr::TriggerEvent(EventType::CHECK_AUTO_FEED);
    EXPECT_EQ(sent.size(), 1u);                   // the coffee line, one tap target for all
    EXPECT_EQ(autoSent.size(), 1u);               // the plate
    EXPECT_EQ(k.Grill(2)->GetCurrentState(), D);  // grills have a tap each: not fed
}

TEST_F(KitchenTable, BurntPattyGoesByTwoQuickTapsOnly) {
    struct Case {
        double gap;
        StateID after;
        int discards;
    };
    // The two gaps lie on either side of the limit between quick and slow taps. Tap also steps one
    // frame, so the real gap is slightly longer than the number given.
    for (const Case c : {Case{0.3, I, 1}, Case{0.6, O, 0}}) {
        kitchentest::KitchenTaps taps(h);
        KitchenFixture k;
        int discards = 0;
        EventMgr::AddEventListener(
            EventType::GAME_DISCARD_FOOD,
            Listen<engine::RectTransform*>([&](engine::RectTransform*) { ++discards; }));
        Start(k, "Table", taps.canvas());
        k.Sel("PattyBox")->OnClick();
        // 4.1 s finishes the patty and 5.1 s more passes the 5 s burn wait of a level 0 grill.
        h.StepSeconds(4.1 + 5.1);
        ASSERT_EQ(k.Grill(2)->GetCurrentState(), O);
        engine::GameObject* grill = k.root->Find("Grills/Grill2");
        ASSERT_TRUE(taps.Tap(grill));
        h.StepSeconds(c.gap);
        ASSERT_TRUE(taps.Tap(grill));
        EXPECT_EQ(k.Grill(2)->GetCurrentState(), c.after) << c.gap;
        EXPECT_EQ(discards, c.discards) << c.gap;
        // The table was loaded under the canvas, so destroying the canvas removes both before the
        // next case builds its own.
        engine::Destroy(taps.canvas());
        h.Step();
        EventMgr::Clear();
    }
}

TEST_F(KitchenTable, PauseFreezesEveryTimerButThePlateMakersAndResumeContinues) {
    KitchenFixture k;
    k.SetLevel("Grill", 1);  // two grills, 7 s to burn
    Start(k);
    // The second Start makes k.root point to the "Makers" table. The first root is kept here
    // because k.Grills() and k.Coffees() would then search the wrong table, which is why the grill
    // lambda goes through this pointer.
    engine::GameObject* table = k.root;
    Start(k, "Makers");
    auto* cheese = k.Get<SelectionMaker>("CheeseMaker");
    auto* oven = k.Get<PlateMaker>("Oven");
    auto grill = [&](int i) {
        return static_cast<CookMechine*>(table->Find("Grills")->GetComponent<MechineMgr>()->_mechines[i]);
    };
    auto* coffee = table->Find("Coffees")->GetComponent<MechineMgr>()->_mechines[1];
    auto* patty = table->Find("PattyBox")->GetComponent<Selection>();

    patty->OnClick();        // grill 2 cooks
    h.StepSeconds(5.1);      // grill 2 done and burning; the first coffee done
    // Grill 2 still holds its finished patty, so this one goes to grill 1, the other grill open at
    // level 1.
    patty->OnClick();        // grill 1 cooks
    coffee->ChangeState(I);  // the coffee was taken: the next one brews at once
    k.Get<WaveButton>("CheeseMaker")->OnPointerDown();
    k.Get<MyClickEvent>("Oven")->OnPointerDown();
    // Puts the timers at different points before the pause: cheese, coffee and grill 1 have run
    // for 1 s, and grill 2 has used about 2.1 s of its 7 s burn wait.
    h.StepSeconds(1);
    ASSERT_EQ(grill(2)->GetCurrentState(), D);
    ASSERT_EQ(coffee->GetCurrentState(), C);

    Pause(true);
    // Longer than any of the waits being tested, so a timer that kept running would show up as a
    // changed state.
    h.StepSeconds(30);
    EXPECT_EQ(grill(1)->GetCurrentState(), C);
    EXPECT_EQ(grill(2)->GetCurrentState(), D);
    EXPECT_EQ(coffee->GetCurrentState(), C);
    EXPECT_EQ(cheese->GetCurrentState(), C);
    EXPECT_EQ(oven->GetCurrentState(), I);  // plate makers keep making
    Pause(false);

    // Cheese had 1 s before the pause, so it now stands at 1.9 s, and the next 0.2 s takes it past
    // 2 s.
    h.StepSeconds(0.9);  // cheese: 2 s in all
    EXPECT_EQ(cheese->GetCurrentState(), C);
    h.StepSeconds(0.2);
    EXPECT_EQ(cheese->GetCurrentState(), I);
    EXPECT_TRUE(k.root->Find("CheeseMaker/Slice0")->activeSelf());
    // Grill 1 and the coffee add up to 1 + 0.9 + 0.2 + 1.8 = 3.9 s, and the next step makes 4.1 s.
    h.StepSeconds(1.8);  // grill 1 and the coffee: 4 s in all
    EXPECT_EQ(grill(1)->GetCurrentState(), C);
    EXPECT_EQ(coffee->GetCurrentState(), C);
    h.StepSeconds(0.2);
    EXPECT_EQ(grill(1)->GetCurrentState(), D);
    EXPECT_EQ(coffee->GetCurrentState(), D);
    // Grill 2 has burnt for 2.1 + 0.9 + 0.2 + 1.8 + 0.2 = 5.2 s. This step makes 6.9 s, and the
    // last one 7.1 s.
    h.StepSeconds(1.7);  // grill 2: 7 s of burn in all
    EXPECT_EQ(grill(2)->GetCurrentState(), D);
    h.StepSeconds(0.2);
    EXPECT_EQ(grill(2)->GetCurrentState(), O);
}

TEST_F(KitchenTable, TemporaryUpgradesCountAsLevelOneOnlyOverLevelZero) {
    struct Case {
        int saved;
        bool temp;
        std::vector<StateID> grills;
        int completeTime, foodIndex;
    };
    // The second row shows the temporary upgrade lifting level 0 to level 1: one more grill, a
    // wait of 7 instead of 5, and food index 1. The last row shows that it neither lowers nor
    // raises a saved level 2.
    const Case cases[] = {
        {0, false, {L, L, I}, 5, 0},
        {0, true, {L, I, I}, 7, 1},
        {2, true, {I, I, I}, 10, 2},
    };
    for (const Case& c : cases) {
        KitchenFixture k;
        k.SetLevel("Grill", c.saved);
        k.SetLevel("Patty", c.saved);
        if (c.temp) {
            k.ctx.TempLevelUpMechines = {"Grill"};
            k.ctx.TempLevelUpFoods = {"Patty"};
        }
        // The game is not started, because the states, the wait and the food index are already set
        // by Load.
        k.Load();
        std::vector<StateID> states;
        for (auto* m : k.Grills()->_mechines) states.push_back(m->GetCurrentState());
        EXPECT_EQ(states, c.grills) << c.saved << c.temp;
        EXPECT_EQ(k.Grill(2)->CompleteTime, c.completeTime);
        EXPECT_EQ(k.Grill(2)->FoodIndex, c.foodIndex);
        engine::Destroy(k.root);
        h.Step();
    }
}

TEST_F(KitchenTable, SelectionMakerRefillsUsedPortionsUpToItsCount) {
    KitchenFixture k;  // CheeseMaker level 0: two portions, 2 s
    k.SetLevel("Oven", 0);
    Start(k, "Makers");
    auto* maker = k.Get<SelectionMaker>("CheeseMaker");
    auto* tap = k.Get<WaveButton>("CheeseMaker");
    auto shown = [&](const char* what) {
        std::vector<bool> v;
        for (int i = 0; i < 4; ++i)
            v.push_back(k.root->Find("CheeseMaker/" + std::string(what) + std::to_string(i))->activeSelf());
        return v;
    };
    // Places beyond the count of 2 show their lock, while the two usable places start without a
    // lock and empty.
    EXPECT_EQ(shown("Lock"), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(shown("Slice"), (std::vector<bool>{false, false, false, false}));
    tap->OnPointerDown();
    h.StepSeconds(1);
    // Had this tap restarted the making, it would end 3 s after the first tap. The check at 2.1 s,
    // just past the normal 2 s, would then fail.
    tap->OnPointerDown();  // making: ignored
    h.StepSeconds(1.1);
    EXPECT_EQ(maker->GetCurrentState(), I);
    EXPECT_EQ(shown("Slice"), (std::vector<bool>{true, true, false, false}));

    // A portion taken by a box: the next making tops up only that one.
    k.Get<MyClickEvent>("Warmer")->OnPointerDown();
    h.StepSeconds(3.1);
    k.Sel("PattyBox")->OnClick();
    k.Get<Selection>("CheeseMaker/Slice1")->OnClick();
    EXPECT_EQ(shown("Slice"), (std::vector<bool>{true, false, false, false}));
    // No refresh event is sent here: the maker takes the flag into account when the tap starts the
    // making.
    k.ctx.BoostInfo.isInstantCookOn = true;
    tap->OnPointerDown();  // instant cook: done at once
    EXPECT_EQ(maker->GetCurrentState(), I);
    EXPECT_EQ(shown("Slice"), (std::vector<bool>{true, true, false, false}));
}

TEST_F(KitchenTable, MakersOfLinesNotYetAvailableAreHidden) {
    KitchenFixture k(-5);  // before every unlock level
    k.Load("Makers");
    h.Step();
    EXPECT_FALSE(k.root->Find("CheeseMaker")->activeSelf());
    EXPECT_FALSE(k.root->Find("Oven")->activeSelf());
    // An unavailable maker gets no state machine. Its lock marks are hidden too, unlike those of
    // an available maker, which shows them for places beyond its count.
    EXPECT_EQ(k.Get<SelectionMaker>("CheeseMaker")->m_fsm, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(k.root->Find("CheeseMaker/Lock" + std::to_string(i))->activeSelf());
    EXPECT_FALSE(k.root->Find("Box0")->activeSelf());
}

}  // namespace

namespace {

TEST_F(KitchenTable, PlateMakerFillsItsBarWhileMakingAndInstantCookFinishesAtOnce) {
    KitchenFixture k;
    k.SetLevel("Oven", 1);  // count 2, 3 s
    Start(k, "Makers");
    auto* oven = k.Get<PlateMaker>("Oven");
    auto* fill = k.Get<engine::Image>("Oven/progress/fill");
    // Looks the dishes up anew at each call, so the same helper serves both before and after they
    // are taken.
    auto ready = [&] {
        return std::vector<bool>{k.root->Find("Oven/Ready0")->activeSelf(),
                                 k.root->Find("Oven/Ready1")->activeSelf()};
    };

    k.Get<MyClickEvent>("Oven")->OnPointerDown();
    h.StepSeconds(1.5);
    EXPECT_EQ(oven->GetCurrentState(), C);
    EXPECT_TRUE(k.root->Find("Oven/progress")->activeSelf());
    // Half of the 3 s has passed. The tolerance of 0.05 equals 0.15 s of making, which leaves room
    // for the length of a frame.
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.05f);
    h.StepSeconds(1.6);
    EXPECT_EQ(ready(), (std::vector<bool>{true, true}));

    // Both dishes taken by customers, then made again with instant cook: done within the tap.
    for (const char* d : {"Oven/Ready0", "Oven/Ready1"}) k.root->Find(d)->SetActive(false);
    k.ctx.BoostInfo.isInstantCookOn = true;
    k.Get<MyClickEvent>("Oven")->OnPointerDown();
    // No frame has run since the tap, so the making must have ended inside OnPointerDown, with
    // both taken dishes back on show.
    EXPECT_NE(oven->GetCurrentState(), C);
    EXPECT_TRUE(k.root->Find("Oven/instant")->activeSelf());
    EXPECT_EQ(ready(), (std::vector<bool>{true, true}));
}

}  // namespace
