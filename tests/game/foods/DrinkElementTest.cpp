/*
 * Drives drink machines through idle, cook, complete and refill and checks after each change which
 * objects are shown and what they draw. The expected looks sit in one table shared by the full
 * cycle and the instant-cook test: Line builds the group, ChangeState moves the machine, and
 * ExpectLooks compares its objects with the row at the given levels. The other tests cover the
 * middle level, levels past the art, incomplete templates and an element whose machine was not set
 * up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foods/DrinkElementRig.h"
#include "level/foods/DrinkCoffee.h"

using namespace drinktest;

namespace {

// The cook list is checked twice, after idle and after complete, so it has to hold whichever look
// came before. For MochaElement the cup must go back from its b sprite to its a sprite on a
// refill.
struct HookCase {
    std::string element;
    std::vector<Look> idle, cook, complete;  // idle: after the hand-over and the first idle
};

// Fixture art: sprite lists a, b, c (a1..a3 ...), single sprites "one" and "two" (the machine's
// own image in every template).
const std::vector<HookCase>& HookCases() {
    // {f} and {m} stand for the food and machine level counted from 1: at food level 0 and machine
    // level 2, a{f} is a1 and c{m} is c3.
    static const std::vector<HookCase> cases = {
        {"DrinkCoffee",
         {Hidden("drink"), Sprite("fly", "a{f}"), NoSprite("^")},
         {Shown("drink"), Loop("drink", "working{f}")},
         {Shown("drink"), Loop("drink", "done{f}")}},
        {"MochaElement",
         {Sprite("^", "c{m}"), Shown(""), Hidden("tea"), Sprite("cup", "a{f}")},
         {Shown("tea"), Sprite("cup", "a{f}")},
         {Hidden("tea"), Sprite("cup", "b{f}")}},
        {"SorbetElement",
         {Sprite("^", "c{m}"), Shown(""), Hidden("ice"), Sprite("cup", "one")},
         {Shown("ice"), Sprite("cup", "one")},
         {Hidden("ice"), Sprite("cup", "b{f}")}},
        {"CokeElement",
         {Sprite("", "c{m}"), NoSprite("^"), Shown(""), Hidden("cokeAnim"), Shown("cup"),
          Sprite("cup", "a{f}")},
         {Shown(""), Shown("cokeAnim"), Loop("cokeAnim", "animation0{f}"), Hidden("cup")},
         {Shown(""), Hidden("cokeAnim"), Shown("cup"), Sprite("cup", "b{f}")}},
        {"BearElement",
         {Sprite("", "c{m}"), Sprite("^", "c{m}"), Shown(""), Hidden("cokeAnim"), Shown("cup"),
          Sprite("cup", "a{f}")},
         {Shown(""), Shown("cokeAnim"), Loop("cokeAnim", "animation0{f}"), Hidden("cup")},
         {Shown(""), Hidden("cokeAnim"), Shown("cup"), Sprite("cup", "b{f}")}},
        {"FlatScreemElement",
         {Native("", "c{m}"), NoSprite("^"), Shown(""), Hidden("cup"), Hidden("anim")},
         {Shown("cup"), Sprite("cup", "a{f}"), Shown("anim"), Loop("anim", "animation{f}")},
         {Sprite("cup", "b{f}"), Hidden("anim")}},
        {"WineDrinker",
         {Sprite("^", "c{m}"), Shown(""), Hidden("anim"), Sprite("cup", "one"), Hidden("cookAnim")},
         {Shown("cup"), Shown("anim"), Loop("anim", "animation"), Shown("cookAnim")},
         {Sprite("cup", "b{f}"), Hidden("anim"), Hidden("cookAnim")}},
        {"WineDrinkEle",
         {Sprite("^", "c{m}"), Native("", "a{f}")},
         {Native("", "a{f}")},
         {Native("", "b{f}")}},
        {"JuiceMaker",
         {Sprite("^", "c{m}"), Shown(""), Hidden("anim"), Hidden("cup")},
         {Shown("cup"), Sprite("cup", "a{f}"), Shown("anim"), Loop("anim", "animation")},
         {Hidden("anim"), Sprite("cup", "b{f}")}},
        {"CherryBlossomTeaElement",
         {Native("^", "c{m}"), Shown(""), Native("", "a{f}")},
         {Native("", "a{f}")},
         {Native("", "b{f}")}},
    };
    return cases;
}

// Food and machine levels apart, so an array read by the wrong level shows.
const std::pair<int, int> kLevels[] = {{0, 2}, {2, 0}};

class DrinkElementTest : public DrinkElementFixture {};

TEST_F(DrinkElementTest, HooksShowTheLooksOfTheDrinkAndMachineLevels) {
    for (const HookCase& c : HookCases()) {
        for (auto [food, mechine] : kLevels) {
            SCOPED_TRACE(c.element + " food " + std::to_string(food) + " machine " + std::to_string(mechine));
            ASSERT_NE(Line(c.element, food, mechine), nullptr);
            DrinkMechine* m = Machine(2);
            ASSERT_EQ(m->GetCurrentState(), StateID::Idle_State);
            {
                SCOPED_TRACE("idle");
                ExpectLooks(m->gameObject(), c.idle, food, mechine);
            }
            m->ChangeState(StateID::Cook_State);
            {
                SCOPED_TRACE("cook");
                ExpectLooks(m->gameObject(), c.cook, food, mechine);
            }
            // Line gives its levels 4 seconds of cooking, so 4.1 gets just past the end.
            h.StepSeconds(4.1);
            ASSERT_EQ(m->GetCurrentState(), StateID::Comlpete_State);
            {
                SCOPED_TRACE("complete");
                ExpectLooks(m->gameObject(), c.complete, food, mechine);
            }
            // Taken by a customer: it brews the next one straight away, without the idle look.
            m->ChangeState(StateID::Idle_State);
            // Asking for idle ends in Cook_State within the same call here, unlike the first idle
            // after Init, which lasted until the machine was told to cook.
            ASSERT_EQ(m->GetCurrentState(), StateID::Cook_State);
            {
                SCOPED_TRACE("refill");
                ExpectLooks(m->gameObject(), c.cook, food, mechine);
            }
            engine::Destroy(group);
            h.Step();
        }
    }
}

TEST_F(DrinkElementTest, InstantCookEndsOnTheCompleteLookInTheSameFrame) {
    // Set before the machine is told to cook, since that one ChangeState call has to run through
    // to complete.
    ctx.BoostInfo.isInstantCookOn = true;
    for (const HookCase& c : HookCases()) {
        SCOPED_TRACE(c.element);
        ASSERT_NE(Line(c.element, 2, 0), nullptr);
        DrinkMechine* m = Machine(2);
        m->ChangeState(StateID::Cook_State);
        ASSERT_EQ(m->GetCurrentState(), StateID::Comlpete_State);
        // No time has been stepped since the cook began, so what only the cook shows, such as
        // MochaElement's tea, must already be hidden again.
        ExpectLooks(m->gameObject(), c.complete, 2, 0);
        engine::Destroy(group);
        h.Step();
    }
}

// kLevels holds only 0 and 2, so level 1 is checked here, with the names written out instead of
// placeholders.
TEST_F(DrinkElementTest, CoffeeOfFoodLevelOneUsesTheSecondArtThroughout) {
    ASSERT_NE(Line("DrinkCoffee", 1, 0), nullptr);
    DrinkMechine* m = Machine(2);
    ExpectLooks(m->gameObject(), {Sprite("fly", "a2")}, 1, 0);
    m->ChangeState(StateID::Cook_State);
    ExpectLooks(m->gameObject(), {Loop("drink", "working2")}, 1, 0);
    m->ChangeState(StateID::Comlpete_State);
    ExpectLooks(m->gameObject(), {Loop("drink", "done2")}, 1, 0);
}

TEST_F(DrinkElementTest, LevelsBeyondTheArtTakeTheLastEntry) {
    // A save from a later version may hold a level the art does not have yet.
    ASSERT_NE(Line("JuiceMaker", 5, 0), nullptr);
    DrinkMechine* m = Machine(2);
    // JuiceMaker hides its cup while idle, so its art can only be checked from the cook on.
    m->ChangeState(StateID::Cook_State);
    // Food level 5 is past the three sprites a1 to a3, so the last is drawn. The zeros passed here
    // play no part, as the name has no placeholder.
    ExpectLooks(m->gameObject(), {Sprite("cup", "a3")}, 0, 0);
}

TEST_F(DrinkElementTest, TemplatesMissingWhatTheElementDrawsWithFailToLoad) {
    // Taking the last entry covers high levels, not short lists: an array of 2 sprites is refused
    // when the template loads.
    ExpectLoadFailures(db, {
                               {"broken/NoCup", "'cup' is not set"},
                               {"broken/ShortArray", "'nullCups' has 2 sprites"},
                               {"broken/NoOwnImage", "its object has no 'Image'"},
                               {"broken/NoNullCup", "'nullCup' is not set"},
                           });
}

TEST_F(DrinkElementTest, HooksBeforeAnyMachineDrawLevelZero) {
    // An element whose machine was never set up (no machine group) still draws, at level 0.
    auto t = LoadOrFail(db, "DrinkCoffee");
    ASSERT_NE(t, nullptr);
    engine::GameObject* go = t->Instantiate(nullptr);
    auto* e = go->GetComponent<DrinkCoffee>();
    // The hook is called directly, with no InitMechine or ChangeState before it, and working1 is
    // the animation for level 0.
    e->OnCook();
    ExpectLooks(go, {Shown("drink"), Loop("drink", "working1")}, 0, 0);
}

}  // namespace
