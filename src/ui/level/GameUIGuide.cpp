// The scripted tutorials of the first levels: GameUI::CheckGuide picks at most one when a tier
// starts and runs it on the tutorial overlay.
#include <memory>
#include <string>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/MyClickEvent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetBundle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/customers/Character.h"
#include "level/customers/CustomerMgr.h"
#include "level/kitchen/MechineBase.h"
#include "level/kitchen/MechineMgr.h"
#include "level/kitchen/PlateMechineMgr.h"
#include "level/kitchen/Selection.h"
#include "level/kitchen/TableMgr.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/level/ComboBar.h"
#include "ui/level/GameUI.h"
#include "ui/popups/GuidePopup.h"
#include "ui/popups/GuideStep.h"

namespace {

// Step texts reach the overlay already translated, so the scripts name localization keys and not
// wording.
std::string L(const std::string& key) {
    return LocalizationMgr::Instance().GetValue(key);
}

// Can be null, so the helpers below and the scripts test it before they reach for the table or the
// foods.
GameLogic* Logic() {
    return GameManager::Instance().GameLogic();
}

// A reference into the save manager's data, so a flag written through it changes the save's own
// TimeData. It needs a save manager to exist; CheckGuide tests that before a script can run.
TimeData& Flags() {
    return GameManager::Instance().SaveManager().TimeData;
}

// Maps scripts 1 to 11 to their flags, and gives null for other numbers, 0 included. The array is
// local, but the pointer returned is to a member of t, so it stays valid as long as t does: pass
// the save's data to write, a copy to read.
bool* FlagOf(TimeData& t, int script) {
    bool* flags[] = {&t.GameGuide1, &t.GameGuide2,  &t.GameGuide3, &t.GameGuide4,
                     &t.GameGuide5, &t.GameGuide6,  &t.GameGuide7, &t.GameGuide8,
                     &t.GameGuide9, &t.GameGuide10, &t.GameGuide11};
    return script >= 1 && script <= 11 ? flags[script - 1] : nullptr;
}

// Sends the pause as an event, so it reaches whoever listens and not just this display. True
// pauses, false resumes.
void Pause(bool on) {
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, on);
}

TableMgr* Table() {
    GameLogic* logic = Logic();
    return logic ? logic->CurrentTable.Get() : nullptr;
}

// Null when there is no table or fewer groups than asked for. The scripts take group 0 as the pan,
// group 1 as the drink machine and group 2 as the plates, so they depend on the order of
// mechineMgrs.
MechineMgr* Group(size_t i) {
    TableMgr* t = Table();
    return t && i < t->mechineMgrs.size() ? t->mechineMgrs[i] : nullptr;
}

// A null result is what RunGuide counts as a group the table lacks.
engine::GameObject* FirstMachine(size_t group) {
    MechineMgr* g = Group(group);
    return g ? g->GetFirstMechine() : nullptr;
}

MechineBase* FirstMachineOf(size_t group) {
    engine::GameObject* m = FirstMachine(group);
    return m ? m->GetComponent<MechineBase>() : nullptr;
}

// Bounds-checked like Group. Script 1 uses selections 0 and 1, script 3 uses 4, script 4 uses 3
// and script 7 uses 2.
Selection* SelectionAt(size_t i) {
    TableMgr* t = Table();
    return t && i < t->selections.size() ? t->selections[i].Get() : nullptr;
}

// Lets null pass through, so a missing object can go straight into Ring, which then leaves it out.
engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? go->rectTransform() : nullptr;
}

// A step that just tells something: it has no click target, unlike the steps Operation builds.
GuideStep Text(const std::string& key, TextPosition at) {
    return GuideStep::DOStep().SetStep(L(key), at, TextEmotion::Happy);
}

// Ring targets that may be missing are left out rather than ringing nothing.
GuideStep& Ring(GuideStep& step, engine::RectTransform* target) {
    if (target) step.AddRoll(target);
    return step;
}

// An operation step on a target. A button (the ingredient selections) acts on the click, which
// comes after the press: a step ending on the press would take the button's tap away from it.
GuideStep& OnClickOfButtons(GuideStep& step) {
    engine::GameObject* target = step.clickTarget.Get();
    // Without a target or a button on it the step keeps the pointer type it already has.
    if (target && target->GetComponent<engine::Button>()) step.SetPointType(PointerType::PointClick);
    return step;
}

GuideStep Operation(engine::GameObject* target, FingerPosition finger) {
    GuideStep step = GuideStep::DOStep().SetStep(target, true, finger);
    OnClickOfButtons(step);
    return step;
}

struct Row {
    int script;
    int progressLevel;  // -1: the row is about the level being played
};
// Pairs of script and progress level; levels without a row, such as 3 or 5, get no script of their
// own. The progress levels are distinct and need part 0, while the -1 row needs part 1, so at most
// one row holds at a time and the order of the rows does not decide anything. A new row that
// breaks this makes the order count.
constexpr Row kRows[] = {{1, 0}, {2, 1},  {3, 2},  {4, 4},   {5, 6},  {6, -1},
                         {7, 7}, {8, 10}, {9, 11}, {10, 12}, {11, 13}};

}  // namespace

// Takes its inputs as arguments and changes nothing, so the choice depends on them alone. With
// progressLevel 4, configuredLevel 4, part 0 and GameGuide4 unset, the row {4, 4} holds and the
// result is 4; once that flag is set the result is 0.
int GameUI::PickGuide(int progressLevel, int configuredLevel, const LevelIndex& index,
                      const TimeData& flags) {
    // A level beyond the player's progress gets no script: configured level 5 at progress 4 ends
    // here.
    if (configuredLevel > progressLevel) return 0;
    // FlagOf wants a changeable TimeData, so it is given a copy and the caller's flags stay as
    // they are.
    TimeData t = flags;  // read only
    for (const Row& row : kRows) {
        // The -1 row looks at the index of the level being played, at its second part, and leaves
        // the player's progress out. The other rows compare the progress and hold in the first
        // part, so a later part of the same level does not start them.
        const bool holds = row.progressLevel < 0
                               ? index.resIndex == 0 && index.levelIndex == 6 && index.partIndex == 1
                               : progressLevel == row.progressLevel && index.partIndex == 0;
        if (holds && !*FlagOf(t, row.script)) return row.script;
    }
    return 0;
}

// When no script is picked this does nothing at all; customers are started here just as part of a
// script.
void GameUI::CheckGuide() {
    GameLogic* logic = Logic();
    auto& gm = GameManager::Instance();
    // These tests must come before PickGuide's arguments, which read the global values and,
    // through Flags, the save manager.
    if (!logic || !gm.HasSaveManager() || !gm.HasGlobalValues()) return;
    const int script =
        PickGuide(gm.GlobalValues().GetCurrentLevel(), logic->CurrentLevel(), logic->Index, Flags());
    if (script) RunGuide(script);
}

GuidePopup* GameUI::Overlay() {
    return GuidePopup::CreateGuide(PopupParent());
}

// Sets the flag on failures as well as on a finished lesson, so PickGuide will not choose the
// script again. Pass resume as true once the tier has been paused for the script, or it stays
// paused; RunGuide pauses for scripts 3 and up.
void GameUI::EndGuide(int script, bool resume) {
    if (bool* flag = FlagOf(Flags(), script)) *flag = true;
    if (resume) Pause(false);
    CustomerMgr* customers = _customerMgr.Get();
    // Asks first because customers may already be coming, and spawning is not to be started twice.
    if (customers && !customers->IsSpawning()) customers->StartSpawning();
}

// Runs in a fixed order: check the table, pause, prepare the kitchen, then hand over to the
// script's own method. That method returns as soon as its steps are queued, and the rest happens
// in callbacks. The script must be 1 to 11, since it indexes the table below; CheckGuide filters
// out 0.
void GameUI::RunGuide(int script) {
    // What each script addresses on the table; a table without it gets no script, not a stuck tier.
    struct Needs {
        std::vector<size_t> groups, selections;
    };
    // Entry script - 1 lists machine groups first, then selections. Entry 3 asks for group 1 and
    // selection 4, the drink and the ingredient that GuideExtraIngredient uses for script 3. When
    // a script begins to use another group or selection, its entry has to change with it.
    static const Needs needs[] = {
        {{0, 1, 2}, {0, 1}}, {{1, 2}, {}}, {{1}, {4}}, {{}, {3}}, {{}, {}}, {{}, {}},
        {{}, {2}},           {{}, {}},     {{}, {}},   {{2}, {}}, {{}, {}},
    };
    const Needs& need = needs[script - 1];
    bool complete = true;
    for (size_t g : need.groups) complete = complete && FirstMachine(g);
    for (size_t s : need.selections) complete = complete && SelectionAt(s);
    // Script 10 also rings this child of the table, which neither list can express.
    if (script == 10) complete = complete && Table() && Table()->gameObject()->Find("Trush");
    const bool pauses = script >= 3;
    if (!complete) {
        engine::Log::Error("GameUI: the table lacks what tutorial " + std::to_string(script) +
                           " shows; the tier goes on without it");
        // Resume is false because the pause below has not been sent yet.
        EndGuide(script, false);
        return;
    }
    if (pauses) Pause(true);
    // The callbacks may run after this display is gone. A Ref lets them notice that, where a plain
    // this pointer would dangle, so each callback tests self before using it.
    engine::Ref<GameUI> self(this);
    // Scripts that bring their own first customer go on once that customer stands at the counter.
    auto withCustomer = [self, script, pauses](std::function<void(GameUI&, Character*)> go) {
        CustomerMgr* customers = self->_customerMgr.Get();
        if (!customers) {
            self->EndGuide(script, pauses);
            return;
        }
        // The go function is copied into the callback because the customer may arrive after
        // RunGuide has returned.
        customers->PreGetCharacter([self, script, pauses, go](Character* c) {
            if (!self) return;
            if (!c) {
                // No free place at the counter: the lesson waits for another time.
                engine::Log::Warning("GameUI: no customer for tutorial " + std::to_string(script));
                self->EndGuide(script, pauses);
                return;
            }
            go(*self, c);
        });
    };
    switch (script) {
        case 1:
            GuideFirstCooking();
            break;
        case 2: {
            // Keeps the combo from running out while the player reads; the release step at the end
            // of GuideCombos starts the bar again.
            if (auto* bar = comboBar.Get()) bar->SetPause(true);
            // The drink is finished in advance, so the script's third serve needs no waiting.
            if (MechineBase* drink = FirstMachineOf(1)) drink->ChangeState(StateID::Comlpete_State);
            auto* plates = dynamic_cast<PlateMechineMgr*>(Group(2));
            // The first restaurant's foods; the level's own list when it is that restaurant, so
            // that the dishes are the very ones its customers order.
            GameLogic* logic = Logic();
            std::shared_ptr<const FoodConfig> foods =
                logic && logic->Index.resIndex == 0 && logic->FoodConfig
                    ? logic->FoodConfig
                    : GameManager::Instance().GlobalValues().loader().Load<FoodConfig>(
                          "configs/foods/config0", "FoodConfig");
            // Index 2 is used, so at least three foods are needed. Each plate gets its own copy,
            // which keeps changes to a plated dish out of the shared configuration.
            if (plates && foods && foods->totalFoods.size() > 2)
                plates->SetDefaultFoods({std::make_shared<Food>(*foods->totalFoods[0]),
                                         std::make_shared<Food>(*foods->totalFoods[2])});
            withCustomer([](GameUI& ui, Character* c) { ui.GuideCombos(c); });
            break;
        }
        case 3:
        case 4:
        case 7:
            withCustomer([script](GameUI& ui, Character* c) { ui.GuideExtraIngredient(script, c); });
            break;
        case 5:
            withCustomer([](GameUI& ui, Character* c) { ui.GuideMoods(c); });
            break;
        case 6:
        case 8:
        case 11:
            GuideHudHint(script);
            break;
        case 9:
            GuideBurning();
            break;
        case 10: {
            GameLogic* logic = Logic();
            auto* plates = dynamic_cast<PlateMechineMgr*>(Group(2));
            // Both plates start with food 3, hence the test for more than three foods. Two
            // separate copies are made, so tossing or changing one dish does not touch the other
            // or the configuration.
            if (plates && logic && logic->FoodConfig && logic->FoodConfig->totalFoods.size() > 3) {
                const auto& wrong = logic->FoodConfig->totalFoods[3];
                plates->SetDefaultFoods({std::make_shared<Food>(*wrong), std::make_shared<Food>(*wrong)});
            }
            withCustomer([](GameUI& ui, Character* c) { ui.GuideToss(c); });
            break;
        }
        default:
            break;
    }
}

// ---- Script 1: the first muffin, the first serve and the first coffee ----

void GameUI::GuideFirstCooking() {
    GuidePopup* overlay = Overlay();
    if (!overlay) {
        EndGuide(1, false);
        return;
    }
    engine::Ref<GameUI> self(this);
    overlay->Append(Text("guide1_welcome", TextPosition::Middle_Center)).OnComplete([self] {
        if (!self) return;
        CustomerMgr* customers = self->_customerMgr.Get();
        if (!customers) {
            self->EndGuide(1, false);
            return;
        }
        customers->PreGetCharacter([self](Character* c) {
            if (!self) return;
            // One null stands for both a missing customer and a missing overlay, so a single exit
            // covers them.
            GuidePopup* overlay = c ? self->Overlay() : nullptr;
            if (!overlay) {
                self->EndGuide(1, true);
                return;
            }
            c->SetFill(1);
            GuideStep order = Text("guide1_muffin", TextPosition::Bottom_Left);
            Ring(order, RectOf(c->need.Get()));
            engine::Ref<Character> who(c);
            overlay->Append(std::move(order)).OnComplete([self, who] {
                if (!self) return;
                // The tier has to run from here on, because the next part waits for the pan to
                // finish cooking. The customer alone is held.
                Pause(false);
                if (Character* ch = who.Get()) ch->isPause = true;
                GuidePopup* overlay = self->Overlay();
                Selection* batter = SelectionAt(0);
                if (!overlay || !batter) {
                    self->EndGuide(1, false);
                    return;
                }
                overlay->Append(Operation(batter->gameObject(), FingerPosition::Top_Right))
                    .OnComplete([self] {
                        // An existing subscription means the wait is already set up; a second one
                        // would run WaitCookComplete twice.
                        if (!self || !self->cookWait_.empty()) return;
                        self->cookWait_.Listen(EventType::WAIT_COOK_COMPLETE, self.Get(),
                                               &GameUI::WaitCookComplete);
                    });
            });
        });
    });
}

void GameUI::WaitCookComplete() {
    // Drops the subscription first, so that later muffins do not queue these steps again.
    cookWait_.Clear();
    // Holds the pan while the player is shown what to do with it; WaitCustomerWait's done lets it
    // go.
    if (MechineBase* pan = FirstMachineOf(0)) pan->IsPause = true;
    if (GuidePopup* overlay = Overlay()) {
        // The order is the order of play: the pan, the second selection, then the first plate. A
        // missing target is skipped and the others still show.
        for (engine::GameObject* target :
             {FirstMachine(0), SelectionAt(1) ? SelectionAt(1)->gameObject() : nullptr, FirstMachine(2)})
            if (target) overlay->Append(Operation(target, FingerPosition::Bottom_Right));
    }
    if (customerWait_.empty())
        customerWait_.Listen(EventType::WAIT_CUSTOMER_WAIT, this, &GameUI::WaitCustomerWait);
    CustomerMgr* customers = _customerMgr.Get();
    // Customers start now because the next part waits for one to stand at the counter.
    if (customers && !customers->IsSpawning()) customers->StartSpawning();
}

// The customer sent with the event is not used; the ring below asks the customer manager for the
// first one waiting.
void GameUI::WaitCustomerWait(engine::RectTransform*) {
    customerWait_.Clear();
    engine::Ref<GameUI> self(this);
    // Every way out of this method has to go through done, or the pan stays paused. It sets the
    // flag itself instead of calling EndGuide, as WaitCookComplete has already started the
    // customers.
    auto done = [self] {
        if (!self) return;
        if (MechineBase* pan = FirstMachineOf(0)) pan->IsPause = false;
        Flags().GameGuide1 = true;
        if (Selection* batter = SelectionAt(0))
            if (engine::Image* img = batter->gameObject()->GetComponent<engine::Image>())
                img->raycastTarget = true;
    };
    MechineMgr* coffee = Group(1);
    GuidePopup* overlay = coffee ? Overlay() : nullptr;
    if (!overlay) {
        done();
        return;
    }
    // Joins the overlay that may still show the cooking steps.
    GuideStep step = Operation(coffee->gameObject(), FingerPosition::Bottom_Right);
    CustomerMgr* customers = _customerMgr.Get();
    Ring(step, RectOf(customers ? customers->GetFirstWaitCharacter() : nullptr));
    // The step is built on the whole drink group, so the position comes from the group's first
    // machine.
    if (engine::GameObject* machine = FirstMachine(1))
        step.ResetTargetPos(machine->rectTransform()->position());
    overlay->Append(std::move(step)).OnComplete(done);
}

// ---- Script 2: combos ----

void GameUI::GuideCombos(Character* c) {
    GuidePopup* overlay = Overlay();
    if (!overlay) {
        EndGuide(2, false);
        return;
    }
    c->SetFill(1);
    c->isPause = true;
    c->currTime = c->WaitTime;
    // The fill belongs to ComboBar, not to the base type the field holds. With another kind of bar
    // the cast gives null and the step shows without its ring.
    auto* bar = dynamic_cast<ComboBar*>(comboBar.Get());
    auto* plates = dynamic_cast<PlateMechineMgr*>(Group(2));
    GuideStep first = GuideStep::DOStep()
                          .SetStep(L("guide2_first"), plates ? plates->GetMechine(0) : nullptr,
                                   TextPosition::Top_Right, TextEmotion::Happy)
                          .SetShowFinger(true);
    OnClickOfButtons(first);
    GuideStep barStep = Text("guide2_bar", TextPosition::Bottom_Right);
    Ring(barStep, bar && bar->fill ? bar->fill->gameObject()->rectTransform() : nullptr);
    GuideStep second = GuideStep::DOStep()
                           .SetStep(L("guide2_second"), plates ? plates->GetMechine(1) : nullptr,
                                    TextPosition::Top_Left, TextEmotion::Happy)
                           .SetShowFinger(true);
    OnClickOfButtons(second);
    engine::Ref<GameUI> self(this);
    engine::Ref<Character> who(c);
    overlay->Append(Text("guide2_learn", TextPosition::Middle_Center))
        .Append(std::move(first))
        .Append(std::move(barStep))
        .Append(std::move(second))
        .OnComplete([self, who] {
            if (!self) return;
            GuidePopup* overlay = self->Overlay();
            MechineMgr* coffee = Group(1);
            // Undoes the two holds of this script, the combo bar and the customer, and then ends
            // it. It is shared by the early exit and the normal end, so a new hold needs its
            // release here. Resume is false since RunGuide does not pause the tier for script 2.
            auto release = [self, who] {
                if (!self) return;
                if (auto* b = self->comboBar.Get()) b->SetPause(false);
                if (Character* ch = who.Get()) ch->isPause = false;
                self->EndGuide(2, false);
            };
            if (!overlay || !coffee) {
                release();
                return;
            }
            GuideStep third = GuideStep::DOStep()
                                  .SetStep(L("guide2_third"), coffee->gameObject(), TextPosition::Bottom_Left,
                                           TextEmotion::Happy)
                                  .SetShowFinger(true);
            if (engine::GameObject* machine = FirstMachine(1))
                third.ResetTargetPos(machine->rectTransform()->position());
            GuideStep more = Text("guide2_more", TextPosition::Bottom_Right);
            Ring(more, self->comboBar ? self->comboBar->gameObject()->rectTransform() : nullptr);
            overlay->Append(std::move(third)).Append(std::move(more)).OnComplete(release);
        });
}

// ---- Scripts 3, 4 and 7: a customer who wants an extra ingredient ----

void GameUI::GuideExtraIngredient(int script, Character* c) {
    // Script 3 points at selection 4, script 4 at selection 3 and script 7 at selection 2. These
    // must match RunGuide's table of needs, which checks that they exist.
    const size_t selection = script == 3 ? 4 : script == 4 ? 3 : 2;
    const char* key = script == 3 ? "guide3_chocolate" : script == 4 ? "guide4_strawberry" : "guide7_nut";
    Selection* s = SelectionAt(selection);
    GuidePopup* overlay = Overlay();
    if (!overlay || !s) {
        EndGuide(script, true);
        return;
    }
    // The marker becomes a child of the selection. It is decoration, so a missing prefab is logged
    // and the lesson goes on.
    if (auto marker = engine::Resources::LoadTemplate("Prefabs/NewShokuzai"))
        marker->Instantiate(s->gameObject());
    else
        engine::Log::Warning("GameUI: no marker \"Prefabs/NewShokuzai\" for the new ingredient");
    c->isPause = true;
    // Script 3 alone holds the drink machine as well; for 4 and 7 the Ref is empty and both tests
    // on it do nothing.
    engine::Ref<MechineBase> drink(script == 3 ? FirstMachineOf(1) : nullptr);
    if (MechineBase* d = drink.Get()) d->IsPause = true;
    GuideStep step = Text(key, TextPosition::Middle_Left);
    Ring(step, s->gameObject()->rectTransform());
    Ring(step, RectOf(c->need.Get()));
    engine::Ref<GameUI> self(this);
    engine::Ref<Character> who(c);
    // The customer and the drink are released before EndGuide resumes the tier, so nothing is
    // still held when play goes on.
    overlay->Append(std::move(step)).OnComplete([self, who, drink, script] {
        if (!self) return;
        if (Character* ch = who.Get()) ch->isPause = false;
        if (MechineBase* d = drink.Get()) d->IsPause = false;
        self->EndGuide(script, true);
    });
}

// ---- Script 5: moods and likes ----

void GameUI::GuideMoods(Character* c) {
    GuidePopup* overlay = Overlay();
    if (!overlay) {
        EndGuide(5, true);
        return;
    }
    GuideStep fast = Text("guide5_fast", TextPosition::Bottom_Right);
    Ring(fast, icon2 ? icon2->gameObject()->rectTransform() : nullptr);
    GuideStep mood = Text("guide5_mood", TextPosition::Bottom_Right);
    Ring(mood, RectOf(c->likeObj.Get()));
    engine::Ref<GameUI> self(this);
    engine::Ref<Character> who(c);
    overlay->Append(std::move(fast)).Append(std::move(mood)).OnComplete([self, who] {
        if (!self) return;
        if (Character* ch = who.Get()) ch->isPause = false;
        self->EndGuide(5, true);
    });
}

// ---- Scripts 6, 8 and 11: one hint on the display ----

void GameUI::GuideHudHint(int script) {
    GuidePopup* overlay = Overlay();
    if (!overlay) {
        EndGuide(script, true);
        return;
    }
    // Script 6 points at the service icon, scripts 8 and 11 at the limit icon; they differ just in
    // their text.
    const char* key = script == 6 ? "guide6_countdown" : script == 8 ? "guide8_angry" : "guide11_waste";
    engine::Image* icon = script == 6 ? icon1.Get() : icon3.Get();
    GuideStep step = Text(key, TextPosition::Bottom_Left);
    Ring(step, icon ? icon->gameObject()->rectTransform() : nullptr);
    engine::Ref<GameUI> self(this);
    overlay->Append(std::move(step)).OnComplete([self, script] {
        if (self) self->EndGuide(script, true);
    });
}

// ---- Script 9: burning ----

void GameUI::GuideBurning() {
    GuidePopup* overlay = Overlay();
    if (!overlay) {
        EndGuide(9, true);
        return;
    }
    GuideStep burn = Text("guide9_burn", TextPosition::Bottom_Left);
    Ring(burn, icon3 ? icon3->gameObject()->rectTransform() : nullptr);
    engine::Ref<GameUI> self(this);
    overlay->Append(std::move(burn)).OnComplete([self] {
        if (!self) return;
        // The overlay is asked for again and not kept from outside, because time has passed since
        // the first step was queued.
        GuidePopup* overlay = self->Overlay();
        if (!overlay) {
            self->EndGuide(9, true);
            return;
        }
        overlay->Append(Text("guide9_proofer", TextPosition::Middle_Center));
        // The kitchen shows through for a moment; the step's display darkens it again.
        if (MyClickEvent* mask = overlay->raycastMask.Get())
            if (auto* img = mask->gameObject()->GetComponent<engine::Image>()) img->color.a = 0;
        overlay->OnComplete([self] {
            if (self) self->EndGuide(9, true);
        });
    });
}

// ---- Script 10: tossing a wrong dish ----

void GameUI::GuideToss(Character*) {
    GuidePopup* overlay = Overlay();
    auto* plates = dynamic_cast<PlateMechineMgr*>(Group(2));
    if (!overlay || !plates) {
        EndGuide(10, true);
        return;
    }
    // This step asks for a double click, so it skips OnClickOfButtons, which would set a single
    // click on a button.
    GuideStep toss = GuideStep::DOStep()
                         .SetStep(L("guide10_toss"), plates->GetFirstMechine(), TextPosition::Top_Right,
                                  TextEmotion::Happy)
                         .SetShowFinger(true)
                         .SetPointType(PointerType::PointDoubleClick);
    GuideStep bin = Text("guide10_sometimes", TextPosition::Bottom_Left);
    Ring(bin, RectOf(Table() ? Table()->gameObject()->Find("Trush") : nullptr));
    engine::Ref<GameUI> self(this);
    overlay->Append(std::move(toss)).Append(std::move(bin)).OnComplete([self] {
        if (self) self->EndGuide(10, true);
    });
}
