/*
 * Tests rows of three grills under a MechineMgr, and the TableMgr that initialises and starts such
 * groups. Usable machines are counted from the end of the row, and ingredients, taps and the
 * first-machine lookup favour the end too. Commands arrive either as direct calls on the group or
 * as EventMgr events that it passes on to its machines. Cooking depends on simulated time, so
 * tests step the harness and then compare the states of the whole row.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/kitchen/KitchenTestUtil.h"
#include "level/kitchen/DropClickEvent.h"
#include "level/kitchen/MechineMgr.h"
#include "level/kitchen/TableMgr.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

using engine::testing::Harness;

namespace {

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventMgr::ClearAllForTests();
        RegisterKitchenComponents();
    }
    void TearDown() override { EventMgr::ClearAllForTests(); }
    // A group of three grills under one parent; the line unlocks at unlockAt with `count` in use.
    MechineMgr* Group(int count, int unlockAt = 0, bool total = false) {
        auto* go = engine::GameObject::Create("Grills");
        for (int i = 0; i < 3; ++i) {
            auto* m = engine::GameObject::Create("Grill" + std::to_string(i), go);
            m->AddComponent<CookElementBase>();
            m->AddComponent<CookMechine>();
        }
        // The grills must exist before Init, which gathers the children into _mechines and locks
        // or opens them using the level data set here.
        auto* g = go->AddComponent<MechineMgr>();
        auto info = std::make_shared<MechineInfo>();
        info->mechineName = info->assetName = "grill";
        MechineLevelUp up;
        up.seconds = 12;
        up.count = count;
        up.unlockLevel.levelIndex = unlockAt;
        info->levelUpInfo = {up};
        g->_mechineInfo = info;
        g->isPointerTotal = total;
        g->Init();
        return g;
    }
    // The list follows _mechines order, so its last entry is the machine that is used first.
    static std::vector<StateID> States(MechineMgr* g) {
        std::vector<StateID> s;
        for (auto* m : g->_mechines) s.push_back(m->GetCurrentState());
        return s;
    }
    Harness h;
    GlobalValues values;
    SaveManager save{&values};
    GameLogic ctx{values, save, 0, 0, 0};
    GameContext::Override game_{GameContext{.logic = &ctx}};
};

// Single letters keep the expected rows short enough to compare at a glance. D is the finished
// state, as C already stands for cooking.
constexpr StateID L = StateID::Lock_Mechine, I = StateID::Idle_State, C = StateID::Cook_State,
                  D = StateID::Comlpete_State, O = StateID::Overcook_State;

TEST_F(TableTest, LastMachinesOfTheGroupAreUsableByCountAndUnlockLevel) {
    struct Case {
        int level, unlockAt, count;
        std::vector<StateID> states;
    };
    // With n in use, the first 3 - n machines are locked: a count of 2 gives L, I, I, and a count
    // of 5 is capped at the three that exist. The unlock level is compared with the level index
    // plus one, so 12 is still closed at index 10 (11 < 12) and open at index 11.
    const Case cases[] = {
        {0, 0, 1, {L, L, I}}, {0, 0, 2, {L, I, I}},   {0, 0, 3, {I, I, I}},
        {0, 0, 5, {I, I, I}}, {10, 12, 3, {L, L, L}}, {11, 12, 3, {I, I, I}},
    };
    for (const Case& c : cases) {
        ctx.LevelIndex = c.level;
        MechineMgr* g = Group(c.count, c.unlockAt);
        EXPECT_EQ(States(g), c.states) << c.level << "/" << c.unlockAt << "/" << c.count;
        // The first machine is the last child even when the whole row is locked.
        EXPECT_EQ(g->GetFirstMechine(), g->_mechines.back()->gameObject());
    }
}

TEST_F(TableTest, IngredientsStartTheLastIdleMachineFirst) {
    MechineMgr* g = Group(2);
    h.Step();
    g->OnGetFood(nullptr, 0, nullptr, nullptr);
    EXPECT_EQ(States(g), (std::vector<StateID>{L, I, C}));
    g->OnGetFood(nullptr, 0, nullptr, nullptr);
    g->OnGetFood(nullptr, 0, nullptr, nullptr);  // none idle: nothing
    EXPECT_EQ(States(g), (std::vector<StateID>{L, C, C}));
    // Both usable machines are cooking at this point, and the lookup again returns the one nearest
    // the end.
    EXPECT_EQ(g->GetCookingOrCompleteMechine(), g->_mechines[2]);
}

TEST_F(TableTest, OneTapTargetDeliversOnlyTheLastFinishedAndAutoFeedDeliversAll) {
    MechineMgr* g = Group(3, 0, true);
    std::vector<MechineBase*> delivered;
    for (auto* m : g->_mechines)
        m->onDeliverFood.AddListener(
            [&](engine::Ref<MechineBase> src, int, const std::shared_ptr<const ExtendFood>&,
                engine::Ref<engine::GameObject>) { delivered.push_back(src.Get()); });
    h.Step();
    // Machine 2 stays idle, so the last finished machine is number 1. This tells "last finished"
    // apart from "last in the row".
    g->_mechines[0]->ChangeState(C);
    g->_mechines[1]->ChangeState(C);
    h.StepSeconds(4.1);
    g->TotalClick();
    EXPECT_EQ(delivered, (std::vector<MechineBase*>{g->_mechines[1]}));
    // The listener only records and never frees a machine, so both grills are still finished when
    // auto feed runs and two deliveries are expected.
    delivered.clear();
    EventMgr::TriggerEvent(EventType::CHECK_AUTO_FEED);  // boost off
    EXPECT_TRUE(delivered.empty());
    ctx.BoostInfo.isAutoFeedOn = true;
    EventMgr::TriggerEvent(EventType::CHECK_AUTO_FEED);
    EXPECT_EQ(delivered.size(), 2u);

    // A group without the single tap target does not answer the auto feed event, even with the
    // boost on. The first group is still in the scene and hears the event too, hence the separate
    // counter.
    MechineMgr* perMachine = Group(3, 0, false);
    int perMachineDelivered = 0;
    for (auto* m : perMachine->_mechines)
        m->onDeliverFood.AddListener([&](engine::Ref<MechineBase>, int,
                                         const std::shared_ptr<const ExtendFood>&,
                                         engine::Ref<engine::GameObject>) { ++perMachineDelivered; });
    h.Step();
    perMachine->_mechines[2]->ChangeState(C);
    h.StepSeconds(4.1);
    EventMgr::TriggerEvent(EventType::CHECK_AUTO_FEED);
    EXPECT_EQ(perMachineDelivered, 0);
}

TEST_F(TableTest, ClearEventsAndBoostRefreshReachEveryMachine) {
    MechineMgr* g = Group(2);
    h.Step();
    g->StartGame();
    // The locked machine is left out, because forcing it to cook would spoil the check that the
    // events below leave it locked.
    for (auto* m : g->_mechines)
        if (m->GetCurrentState() == I) m->ChangeState(C);
    // 4.1 seconds finishes the food and a further 5.1 burns it. Machine 1 is restarted only
    // afterwards, so the row holds one cooking and one burnt machine at the same time.
    h.StepSeconds(4.1 + 5.1);
    g->_mechines[1]->ChangeState(C);
    EXPECT_EQ(States(g), (std::vector<StateID>{L, C, O}));
    EventMgr::TriggerEvent(EventType::CLEAR_ALL_OVERCOOK_FOOD);
    EXPECT_EQ(States(g), (std::vector<StateID>{L, C, I}));
    // The refresh has to reach food that is already cooking: machine 1 finishes at once, while
    // idle machine 2 does not start.
    ctx.BoostInfo.isInstantCookOn = true;
    EventMgr::TriggerEvent(EventType::REFRESH_INSTANTCOOK_STATE);
    EXPECT_EQ(States(g), (std::vector<StateID>{L, D, I}));
    ctx.BoostInfo.isUltraCookerOn = true;
    EventMgr::TriggerEvent(EventType::REFRESH_ULTRACOOK_STATE);
    // Ordinary food burnt within 5.1 seconds of finishing, so surviving 20 shows that the boost
    // reached a machine whose food was already done.
    h.StepSeconds(20);
    EXPECT_EQ(States(g), (std::vector<StateID>{L, D, I}));
    EventMgr::TriggerEvent(EventType::CLEAR_ALL_FOODS);
    EXPECT_EQ(States(g), (std::vector<StateID>{L, I, I}));
}

}  // namespace

namespace {

TEST_F(TableTest, TableInitialisesAndStartsItsGroupsAndOpensTheLidBriefly) {
    auto* table = engine::GameObject::Create("Table");
    auto* t = table->AddComponent<TableMgr>();
    auto* icon = engine::GameObject::Create("Trash", table)->AddComponent<engine::Image>();
    t->discardIcon = engine::Ref<engine::Image>(icon);
    MechineMgr* g = Group(3);
    // The group must be under the table before t->Init(), which collects its groups from there.
    g->gameObject()->SetParent(table, false);
    // StartGame puts the usable machines into this state, so the grills cook without being given
    // an ingredient.
    g->startState = StateID::Cook_State;
    t->Init();
    ASSERT_EQ(t->mechineMgrs.size(), 1u);
    h.Step();
    t->StartGame();
    EXPECT_EQ(States(g), (std::vector<StateID>{C, C, C}));

    EventMgr::TriggerEvent(EventType::SHOW_DISCARD_ANIM);
    EXPECT_TRUE(t->LidOpen());
    h.StepSeconds(0.2);
    EventMgr::TriggerEvent(EventType::SHOW_DISCARD_ANIM);  // restarts the 0.3 s
    // This is 0.4 seconds after the first event but 0.2 after the second, so the lid is open only
    // because the time was restarted. Another 0.15 makes 0.35, past the limit.
    h.StepSeconds(0.2);
    EXPECT_TRUE(t->LidOpen());
    h.StepSeconds(0.15);
    EXPECT_FALSE(t->LidOpen());
}

}  // namespace

namespace {

TEST_F(TableTest, OneTapTargetAlsoThrowsAwayBurntFood) {
    MechineMgr* g = Group(3, 0, true);
    // The drop component sits on each grill, not on the group, so a tap on the group has to be
    // passed on to the burnt machine.
    for (auto* m : g->_mechines) m->gameObject()->AddComponent<DropClickEvent>();
    int discards = 0;
    EventMgr::AddEventListener(EventType::GAME_DISCARD_FOOD,
                               kitchentest::Listen<engine::RectTransform*>([&](engine::RectTransform* t) {
                                   // The event carries the transform of the machine that was
                                   // emptied, not that of the group which received the tap.
                                   EXPECT_EQ(t, g->_mechines[1]->rectTransform());
                                   ++discards;
                               }));
    h.Step();
    g->_mechines[1]->ChangeState(C);
    h.StepSeconds(4.1 + 5.1);
    ASSERT_EQ(States(g), (std::vector<StateID>{I, O, I}));
    g->TotalClick();
    // The taps are 0.2 seconds apart and still count as a pair: together they cause a single
    // discard.
    h.StepSeconds(0.2);
    g->TotalClick();
    EXPECT_EQ(States(g), (std::vector<StateID>{I, I, I}));
    EXPECT_EQ(discards, 1);
}

TEST_F(TableTest, GroupUltraViewSwapsTheGroupsOrEachMachinesPicture) {
    engine::AssetDatabase db{HOTPLATE_SOURCE_DIR "/tests/fixtures/kitchen"};
    auto ultra = db.LoadSprite("plate");  // 120 x 80
    auto normal = db.LoadSprite("machine");
    // Group(3) leaves isPointerTotal false in both passes, so isTotalView alone decides whose
    // picture changes.
    for (bool total : {true, false}) {
        ctx.BoostInfo.isUltraCookerOn = false;
        MechineMgr* g = Group(3);
        auto* groupImg = g->gameObject()->AddComponent<engine::Image>();
        for (auto* m : g->_mechines) m->gameObject()->AddComponent<engine::Image>();
        g->enableUltraView = true;
        g->isTotalView = total;
        g->ultraImage = ultra;
        g->normalImage = normal;
        h.Step();
        auto shown = [&](engine::Component* c) {
            return c->gameObject()->GetComponent<engine::Image>()->sprite;
        };
        ctx.BoostInfo.isUltraCookerOn = true;
        EventMgr::TriggerEvent(EventType::REFRESH_ULTRACOOK_STATE);
        // No image was given a sprite beforehand, so null proves that the other side was left
        // alone. The machines get the boost itself in both modes; only the picture differs.
        EXPECT_EQ(groupImg->sprite, total ? ultra : nullptr) << total;
        for (auto* m : g->_mechines) {
            EXPECT_EQ(shown(m), total ? nullptr : ultra) << total;
            EXPECT_TRUE(m->IsUltraCooker);
        }
        engine::Image* swapped =
            total ? groupImg : g->_mechines[0]->gameObject()->GetComponent<engine::Image>();
        EXPECT_FLOAT_EQ(swapped->rectTransform()->sizeDelta.x, 120);  // native size
        // Switching the boost off puts normalImage on the same image that was swapped before.
        ctx.BoostInfo.isUltraCookerOn = false;
        EventMgr::TriggerEvent(EventType::REFRESH_ULTRACOOK_STATE);
        EXPECT_EQ(swapped->sprite, normal);
        engine::Destroy(g->gameObject());
        h.Step();
    }
}

}  // namespace
