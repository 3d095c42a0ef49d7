/*
 * Drives plate makers through idle and cook states and compares the objects they draw with
 * expected looks. A test calls Maker(), which builds one from a fixture template into the
 * fixture's `go` and leaves it idle; ChangeState then runs the hooks and the harness clock ends
 * the batch. Tests that loop over cases call Drop() at the end of a pass, because the next Maker()
 * overwrites `go`. Further tests cover the light's pulse, instant cooking, the positions of the
 * takoyaki pieces and templates that must fail to load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/foods/PlateMakeElementRig.h"

using namespace platemaketest;

namespace {

using Looks = std::vector<Look>;

// `element` is the template's file name under the platemake fixtures. Both functions take the
// level counted from 0 and build the art names themselves, so the {f} and {m} placeholders of Look
// are not needed here.
struct HookCase {
    std::string element;
    std::function<Looks(int level)> idle, making;
};

// Takoyaki pieces 0..2 all in use: raw and dry, or cooking in their oil.
Looks Pieces(const std::string& sprite, bool oil) {
    Looks l;
    for (int i = 0; i < 3; ++i) {
        // Native, not Sprite: the rect must have taken the sprite's size, while Sprite would
        // demand the untouched 100 x 100.
        l.push_back(Native("piece" + N(i), sprite));
        l.push_back(oil ? Shown("piece" + N(i) + "/Oil") : Hidden("piece" + N(i) + "/Oil"));
        l.push_back(oil ? Shown("oil" + N(i)) : Hidden("oil" + N(i)));
    }
    return l;
}

const std::vector<HookCase>& HookCases() {
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const std::vector<HookCase> cases = {
        {"Roaster",
         [](int m) {
             // Idle art is numbered three above the making art: level 0 idles in animation04 and
             // makes in animation01, level 2 uses animation06 and animation03.
             return Looks{Hidden("light"), Once("anim", "animation0" + N(m + 4))};
         },
         [](int m) {
             return Looks{Shown("light"), Once("anim", "animation0" + N(m + 1))};
         }},
        {"DeepFlyerElement",
         [](int m) {
             // The flyer's sprite follows the level and is set without resizing its rect; the
             // making case below checks just the two objects that idle hides.
             return Looks{Sprite("flyer", "a" + N(m + 1)), Hidden("oil"), Hidden("food")};
         },
         [](int) {
             return Looks{Shown("oil"), Shown("food")};
         }},
        {"SaladMakeElement", [](int m) { return Looks{Loop("anim", "animation" + N(m + 1) + "_1")}; },
         [](int m) { return Looks{Loop("anim", "animation" + N(m + 1))}; }},
        {"SudeaElement", [](int m) { return Looks{Loop("anim", "Done_" + N(m + 1))}; },
         [](int m) { return Looks{Loop("anim", "Cooking_" + N(m + 1))}; }},
        {"CakePlateMaker", [](int m) { return Looks{Once("anim", "Done" + N(m + 1))}; },
         [](int m) { return Looks{Loop("anim", "Cooking" + N(m + 1))}; }},
        {"CakePlateMaker1", [](int m) { return Looks{Loop("anim", "Uncook" + N(m + 1))}; },
         [](int m) { return Looks{Loop("anim", "Cooking" + N(m + 1))}; }},
        {"TakoyakiElement",
         [](int m) {
             Looks l = Pieces("a" + N(m + 1), false);
             // The griddle is checked in idle only. The pieces change from the "a" to the "b"
             // sprites when making begins, with the same level number.
             l.push_back(Sprite("griddle", "c" + N(m + 1)));
             return l;
         },
         [](int m) { return Pieces("b" + N(m + 1), true); }},
    };
    return cases;
}

class PlateMakeElementTest : public PlateMakeElementFixture {};

TEST_F(PlateMakeElementTest, IdleAndMakingShowTheMakersLevel) {
    for (const HookCase& c : HookCases()) {
        // The two ends of the three level entries that Maker() fills in.
        for (int level : {0, 2}) {
            SCOPED_TRACE(c.element + " level " + N(level));
            PlateMaker* maker = Maker(c.element, level);
            ASSERT_NE(maker, nullptr);
            {
                SCOPED_TRACE("first idle");
                ExpectLooks(go, c.idle(level), 0, level);
            }
            // No step follows, so the making looks have to be in place by the time ChangeState
            // returns.
            maker->ChangeState(StateID::Cook_State);
            {
                SCOPED_TRACE("making");
                ExpectLooks(go, c.making(level), 0, level);
            }
            // A batch takes Maker()'s default of 2 seconds; the extra 0.1 carries the clock past
            // its end.
            h.StepSeconds(2.1);
            ASSERT_EQ(maker->GetCurrentState(), StateID::Idle_State);
            {
                SCOPED_TRACE("idle after the batch");
                ExpectLooks(go, c.idle(level), 0, level);
            }
            Drop();
        }
    }
}

// Expects a "light" object with an Image below `root`.
float Alpha(engine::GameObject* root) {
    return root->Find("light")->GetComponent<engine::Image>()->color.a;
}

TEST_F(PlateMakeElementTest, LightPulsesFromEachMakingOnAndRestartsWithTheNext) {
    struct Case {
        const char* element;
        int makingSeconds;
        float half;  // seconds from dark to bright
    };
    // The fryer is idle again after its first second: its light keeps pulsing.
    const Case cases[] = {{"Roaster", 3, 1.0f}, {"DeepFlyerElement", 1, 0.8f}};
    // The way up eases out: three quarters bright at half the way.
    const std::pair<float, float> kPulse[] = {{0.5f, 0.75f}, {1, 1}, {1.5f, 0.25f}, {2, 0}, {2.5f, 0.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        PlateMaker* maker = Maker(c.element, 0, 1, c.makingSeconds);
        ASSERT_NE(maker, nullptr);
        // Counted while the maker is idle, so that other running tweens do not matter. The check
        // for before + 1 after each batch shows that a new pulse replaces the old one; if they
        // piled up, the third batch would find before + 3.
        const int before = engine::tween::ActiveCount();
        for (int batch = 0; batch < 3; ++batch) {
            SCOPED_TRACE("batch " + N(batch));
            maker->ChangeState(StateID::Cook_State);
            // Dark at once, without a step. From the second batch on this proves a restart, as the
            // pulse was last sampled at about 0.75.
            EXPECT_FLOAT_EQ(Alpha(go), 0);
            float at = 0;
            for (auto [t, alpha] : kPulse) {
                // StepSeconds takes a duration while kPulse holds points in time, so only the
                // difference is stepped. For the fryer, half = 0.8 puts the samples at 0.4, 0.8,
                // 1.2, 1.6 and 2.0 s, each 0.4 s after the last.
                h.StepSeconds(t * c.half - at);
                at = t * c.half;
                EXPECT_NEAR(Alpha(go), alpha, 0.05) << "at " << at << " s";
            }
            EXPECT_EQ(engine::tween::ActiveCount(), before + 1);
            // The roaster has sampled 2.5 of its 3 seconds and must finish before it can cook
            // again; the fryer is idle by now.
            ASSERT_TRUE(h.StepUntil([&] { return maker->GetCurrentState() == StateID::Idle_State; }));
        }
        Drop();
    }
}

TEST_F(PlateMakeElementTest, InstantRoastGoesBackToIdleWithoutALight) {
    ctx.BoostInfo.isInstantCookOn = true;
    PlateMaker* maker = Maker("Roaster", 0);
    ASSERT_NE(maker, nullptr);
    const int before = engine::tween::ActiveCount();
    maker->ChangeState(StateID::Cook_State);
    // With instant cooking on, the maker has gone through the cook state and back before
    // ChangeState returns.
    EXPECT_EQ(maker->GetCurrentState(), StateID::Idle_State);
    ExpectLooks(go, {Hidden("light"), Once("anim", "animation04")}, 0, 0);
    // Leaves time for a pulse started late to show up in the tween count or on the light.
    h.StepSeconds(0.5);
    EXPECT_EQ(engine::tween::ActiveCount(), before);
    EXPECT_FALSE(go->Find("light")->activeSelf());
}

using Pos = std::optional<engine::Vector2>;  // none: the piece and its oil are hidden

TEST_F(PlateMakeElementTest, TakoyakiLaysOutThePiecesItMakesAtOnce) {
    struct Case {
        int count;
        Pos at[3];  // pieces 0, 1, 2
    };
    // Pieces are used from the highest index down: one piece is piece 2, two are pieces 1 and 2.
    // The same piece sits elsewhere for another count, for example piece 2 at x -3.3 alone but at
    // 47.3 in a pair.
    const Case cases[] = {
        {1, {{}, {}, {{-3.3f, 24.6f}}}},
        {2, {{}, {{-43.9f, 29.9f}}, {{47.3f, 21}}}},
        {3, {{{-68.2f, 31.8f}}, {{-3.3f, 24.6f}}, {{71, 16.7f}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + N(c.count));
        PlateMaker* maker = Maker("TakoyakiElement", 1, c.count);
        ASSERT_NE(maker, nullptr);
        // Later changes of the count do not move the pieces.
        maker->FoodCount = 3;
        // Cooks twice, with the 2 second batch run out in between, so the layout is checked after
        // both hooks have run with the changed count.
        maker->ChangeState(StateID::Cook_State);
        h.StepSeconds(2.1);
        maker->ChangeState(StateID::Cook_State);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("piece " + N(i));
            engine::GameObject* piece = go->Find("piece" + N(i));
            engine::GameObject* oil = go->Find("oil" + N(i));
            if (!c.at[i]) {
                EXPECT_FALSE(piece->activeSelf());
                EXPECT_FALSE(oil->activeSelf());
                EXPECT_EQ(piece->GetComponent<engine::Image>()->sprite, nullptr);  // never drawn
                continue;
            }
            ExpectLooks(go,
                        {Native("piece" + N(i), "b2"), Shown("piece" + N(i) + "/Oil"), Shown("oil" + N(i))},
                        0, 1);
            // A piece and its separate oil object share one position.
            for (engine::GameObject* o : {piece, oil}) {
                EXPECT_NEAR(o->rectTransform()->anchoredPosition.x, c.at[i]->x, 1e-4);
                EXPECT_NEAR(o->rectTransform()->anchoredPosition.y, c.at[i]->y, 1e-4);
            }
        }
        Drop();
    }
}

TEST_F(PlateMakeElementTest, TemplatesMissingWhatTheElementDrawsWithFailToLoad) {
    // Files are relative to the platemake fixture root. The text need only occur somewhere in the
    // error, which must also name the file.
    ExpectLoadFailures(db, {
                               {"broken/TwoPieces", "'_foods' has 2 entries, needs 3"},
                               {"broken/PieceWithoutOil", "'_foods' entry 1 has no child 'Oil'"},
                               {"broken/NoMaker", "its object has no 'PlateMaker'"},
                               {"broken/ShortFryer", "'levelSprites' has 2 sprites"},
                               {"broken/NoLight", "'light' is not set"},
                           });
}

}  // namespace
