/*
 * Plays skeleton clips on a small figure and checks the transforms, colours, sprites and events
 * that come out. The fixture loads the clip data, builds objects whose names match the parts in
 * it, and adds the component that poses them. The tests start clips and step the harness at 60
 * frames per second, so 15 frames are 0.25 s. Warnings are caught by a log sink that is swapped in
 * for the length of a test. The last test needs no figure and checks where the parser says that
 * data is wrong.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"

using namespace engine;
using engine::testing::Harness;

namespace {

std::filesystem::path FixtureRoot() {
    return std::filesystem::path(HOTPLATE_SOURCE_DIR) / "tests/fixtures/motion";
}

// The chef figure of tests/fixtures/motion/chef built in code: Body (with Head) and Hat.
class SkeletonTest : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first test of the suite, so registration is done
    // before the first fixture loads data or templates.
    static void SetUpTestSuite() { RegisterEngineComponents(); }

    void SetUp() override {
        std::string error;
        data = db.LoadConfig<SkeletonData>("chef/chef", &error);
        // A fatal failure here keeps the test body from running, so the tests can use the data and
        // the figure without checking them again.
        ASSERT_TRUE(data) << error;
        figure = GameObject::Create("Chef");
        // Object names form the part paths: Head under Body is addressed as "Body/Head", so
        // renaming or moving an object here breaks its link to the data.
        auto* body = GameObject::Create("Body", figure);
        bodyImg = body->AddComponent<Image>();
        headImg = GameObject::Create("Head", body)->AddComponent<Image>();
        hat = GameObject::Create("Hat", figure);
        hat->AddComponent<Image>();
        head = headImg->rectTransform();
        anim = figure->AddComponent<SkeletonGraphic>();
        anim->skeletonData = data;
        // Installed last, so warnings from loading the data and building the figure do not enter
        // the counts that tests compare.
        old = Log::SetSink([this](LogLevel l, std::string_view m) {
            if (l == LogLevel::Warning) warnings.emplace_back(m);
        });
    }
    // The sink captures this fixture, so the former one has to be back before the fixture dies; a
    // later warning would otherwise write into a destroyed vector.
    void TearDown() override { Log::SetSink(old); }

    Harness h;
    AssetDatabase db{FixtureRoot()};
    std::shared_ptr<const SkeletonData> data;
    GameObject* figure = nullptr;
    GameObject* hat = nullptr;
    Image* bodyImg = nullptr;
    Image* headImg = nullptr;
    RectTransform* head = nullptr;
    SkeletonGraphic* anim = nullptr;
    std::vector<std::string> warnings;
    Log::Sink old;
};

TEST_F(SkeletonTest, LoopingAndOnceOnlyClips) {
    struct Row {
        int frames;  // stepped since the last row
        float hatY;
        int completes;
        bool isComplete;
    };
    struct Case {
        bool loop;
        std::vector<Row> rows;
    };
    // The clip lasts 0.5 s, or 30 frames, and lifts the hat evenly from 0 to 20. Frame 15 gives 10
    // in both cases; frame 30 gives 20 when played once, but 0 when looping, because the time has
    // wrapped already.
    const Case cases[] = {
        // Once: holds the last pose after 0.5 s and reports its end once.
        {false, {{15, 10, 0, false}, {15, 20, 1, true}, {45, 20, 1, true}}},
        // Looping: wraps to the start, one completion per loop.
        {true, {{15, 10, 0, false}, {15, 0, 1, true}, {15, 10, 1, true}, {15, 0, 2, true}}},
    };
    for (const Case& c : cases) {
        int completes = 0;
        // Setting a clip on track 0 replaces the entry of the case before. Its listener refers to
        // a counter that has gone out of scope, so the replacement has to come before the next
        // step.
        auto entry = anim->SetAnimation(0, "wave", c.loop);
        ASSERT_TRUE(entry);
        entry->onComplete = [&](TrackEntry&) { ++completes; };
        for (const Row& r : c.rows) {
            h.Step(r.frames);
            EXPECT_NEAR(hat->rectTransform()->anchoredPosition.y, r.hatY, 1e-3f) << c.loop;
            EXPECT_EQ(completes, r.completes) << c.loop;
            // For a looping clip this turns true with the first finished loop and stays true in
            // the middle of the next, as the row at frame 45 shows.
            EXPECT_EQ(entry->IsComplete(), r.isComplete) << c.loop;
        }
        EXPECT_EQ(anim->GetCurrent(0), entry);
        EXPECT_FLOAT_EQ(entry->Duration(), 0.5f);
    }
}

TEST_F(SkeletonTest, KeysEaseScaleFadeAndHide) {
    anim->SetAnimation(0, "idle", true);
    h.Step(15);  // 0.25 s: halfway to the 0.5 s key, InOutSine
    EXPECT_NEAR(head->localRotation, 5, 1e-3f);
    h.Step(15);
    EXPECT_NEAR(head->localRotation, 10, 1e-3f);

    anim->SetAnimation(0, "wave", false);
    h.Step(15);
    EXPECT_NEAR(head->localRotation, 0, 1e-6f);  // not keyed by "wave": back to the setup pose
    EXPECT_NEAR(bodyImg->color.a, 0.75f, 1e-3f);
    EXPECT_NEAR(hat->rectTransform()->localScale.x, 1.5f, 1e-3f);
    EXPECT_NEAR(hat->rectTransform()->localScale.y, 1.25f, 1e-3f);
    EXPECT_TRUE(hat->activeSelf());
    // Frame 24 of the clip. The component sits on the figure and not on the hat, so a clip can
    // hide the hat without stopping itself.
    h.Step(9);  // 0.4 s
    EXPECT_FALSE(hat->activeSelf());
}

TEST_F(SkeletonTest, EventsAndStateListeners) {
    std::vector<std::string> heard;
    // Taken by reference, since listeners set on a copy would not be heard. These hear the entries
    // of both clips below, while a listener on an entry belongs to that entry.
    auto& state = anim->animationState();
    state.onEvent = [&](TrackEntry& e, const SkeletonEvent& ev) {
        heard.push_back(e.Name() + ":" + ev.name + "@" + std::to_string(Time::frameCount()));
    };
    state.onComplete = [&](TrackEntry& e) {
        heard.push_back(e.Name() + ":complete@" + std::to_string(Time::frameCount()));
    };
    SkeletonEvent breath;
    auto e = anim->SetAnimation(0, "idle", true);
    // Copies the event, so its fields can still be checked after stepping.
    e->onEvent = [&](TrackEntry&, const SkeletonEvent& ev) { breath = ev; };
    h.Step(90);
    // One loop of "idle" is 60 frames with the event in its middle: frame 30, the loop end at 60,
    // then frame 90 in the second loop.
    EXPECT_EQ(heard, (std::vector<std::string>{"idle:breath@30", "idle:complete@60", "idle:breath@90"}));
    EXPECT_EQ(breath.intValue, 2);
    EXPECT_FLOAT_EQ(breath.floatValue, 0.5f);
    EXPECT_EQ(breath.stringValue, "in");

    // A once-only clip reports its first and last moment once.
    heard.clear();
    anim->SetAnimation(0, "wave", false);
    // Read before stepping, so f + 1 is the first frame the clip is played on. Its event at time 0
    // comes out there, and the one at 0.5 s comes at f + 30, ahead of the completion. The other 30
    // frames would show a repeat.
    const int64_t f = Time::frameCount();
    h.Step(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"wave:begin@" + std::to_string(f + 1),
                                               "wave:end@" + std::to_string(f + 30),
                                               "wave:complete@" + std::to_string(f + 30)}));
}

TEST_F(SkeletonTest, QueuedClipFollowsAndListenersMayChain) {
    std::vector<std::string> order;
    auto wave = anim->SetAnimation(0, "wave", false);
    // Waits behind the clip that is playing. Listeners can be attached to the entry before its
    // turn comes.
    auto idle = anim->AddAnimation(0, "idle", true);
    wave->onEnd = [&](TrackEntry&) { order.push_back("wave-end@" + std::to_string(Time::frameCount())); };
    idle->onStart = [&](TrackEntry&) { order.push_back("idle-start@" + std::to_string(Time::frameCount())); };
    h.Step(30);
    EXPECT_EQ(anim->GetCurrent(0), idle);
    EXPECT_TRUE(wave->HasEnded());
    // Both happen in one frame, and the old clip ends before the new one starts.
    EXPECT_EQ(order, (std::vector<std::string>{"wave-end@30", "idle-start@30"}));
    h.Step(15);
    // The queued clip counts from zero at frame 30, so 15 frames later it stands at 0.25 s, with
    // the head halfway to 10.
    EXPECT_NEAR(idle->TrackTime(), 0.25f, 1e-6f);
    EXPECT_NEAR(head->localRotation, 5, 1e-3f);

    // A completion listener that starts another clip (the usual "then go back to idle").
    auto once = anim->SetAnimation(0, "wave", false);
    // Replaces the entry that is just being reported, from inside its own callback.
    once->onComplete = [this](TrackEntry&) { anim->SetAnimation(0, "idle", true); };
    // One frame more than the clip lasts, so the clip started by the listener is also played for a
    // frame.
    h.Step(31);
    ASSERT_TRUE(anim->GetCurrent(0));
    EXPECT_EQ(anim->GetCurrent(0)->Name(), "idle");
}

TEST_F(SkeletonTest, SkinsSwapThePartsSprites) {
    struct Row {
        const char* skin;
        const char* rest;
        const char* blink;
    };
    const Row rows[] = {{"", "head_a", "head_a_blink"}, {"blue", "head_b", "head_b_blink"}};
    for (const Row& r : rows) {
        ASSERT_TRUE(anim->SetSkin(r.skin));
        // No step in between: changing the skin reaches both the part's sprite name and the image
        // at once.
        EXPECT_EQ(anim->skeleton().PartSprite("Body/Head"), r.rest);
        ASSERT_TRUE(headImg->sprite);
        EXPECT_EQ(headImg->sprite->name, r.rest);
        EXPECT_EQ(hat->GetComponent<Image>()->sprite->name, "hat");  // only the default skin names it
        anim->SetAnimation(0, "wave", false);
        // The same clip shows head_a_blink under one skin and head_b_blink under the other, so the
        // sprite it puts on the head goes through the current skin.
        h.Step(16);
        EXPECT_EQ(headImg->sprite->name, r.blink) << r.skin;
        anim->ClearTracks();
        // Clearing the tracks leaves the last pose in place, so the rest sprites have to be
        // restored before the next row checks them.
        anim->skeleton().SetToSetupPose();
    }
    EXPECT_FALSE(anim->SetSkin("green"));
    EXPECT_EQ(anim->skeleton().skinName(), "blue");
    // An unknown skin is refused and the current one kept. The count also shows that the clips and
    // skins used above gave no warning.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(SkeletonTest, MissingClipWarnsAndKeepsThePose) {
    auto wave = anim->SetAnimation(0, "wave", false);
    h.Step(30);
    // A failed call returns null and leaves the running entry alone, so callers that attach
    // listeners must check the result first.
    EXPECT_EQ(anim->SetAnimation(0, "wavee", true), nullptr);
    EXPECT_EQ(anim->AddAnimation(0, "nope", true), nullptr);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("wavee"), std::string::npos);
    EXPECT_NE(warnings[0].find("Chef"), std::string::npos);
    h.Step(10);
    EXPECT_EQ(anim->GetCurrent(0), wave);
    // Frame 40 is past the end of "wave", so the hat is held at 20 and no queued clip has taken
    // over.
    EXPECT_NEAR(hat->rectTransform()->anchoredPosition.y, 20, 1e-3f);
}

TEST_F(SkeletonTest, ClearTracksHoldsAndTimeScaleSpeedsUp) {
    // Doubles the clip's speed: 15 frames are 0.25 s of game time, but 0.5 s on the track.
    anim->timeScale = 2;
    anim->SetAnimation(0, "idle", true);
    h.Step(15);  // 0.5 s of clip
    EXPECT_NEAR(head->localRotation, 10, 1e-3f);
    anim->ClearTracks();
    EXPECT_EQ(anim->GetCurrent(0), nullptr);
    h.Step(20);
    EXPECT_NEAR(head->localRotation, 10, 1e-3f);

    anim->timeScale = 1;
    // Makes the clip ignore the global time scale, so 30 frames finish its 0.5 s although the
    // scale is 0.
    anim->unscaledTime = true;
    Time::SetTimeScale(0);
    anim->SetAnimation(0, "wave", false);
    h.Step(30);
    EXPECT_TRUE(anim->GetCurrent(0)->IsComplete());
    // The scale is static state of Time and not of the figure, so it is put back to its usual
    // value before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(SkeletonTest, DisabledFiguresStandStill) {
    auto e = anim->SetAnimation(0, "idle", true);
    h.Step(6);
    figure->SetActive(false);
    h.Step(30);
    // Six frames give 0.1 s, and the 30 frames while the figure is inactive add nothing. Six more
    // after it returns give 0.2 s, so the missed time is not made up.
    EXPECT_NEAR(e->TrackTime(), 0.1f, 1e-6f);
    figure->SetActive(true);
    h.Step(6);
    EXPECT_NEAR(e->TrackTime(), 0.2f, 1e-6f);
}

TEST_F(SkeletonTest, TemplatesSetTheFigureUp) {
    std::string error;
    auto t = db.LoadTemplate("Chef", &error);
    ASSERT_TRUE(t) << error;
    GameObject* chef = t->Instantiate();
    auto* g = chef->GetComponent<SkeletonGraphic>();
    ASSERT_TRUE(g);
    // Compares pointers: the template refers to the same loaded data as the fixture, not to a
    // second copy.
    EXPECT_EQ(g->skeletonData, data);
    // There is an entry on the track before the first step and without a call to SetAnimation, so
    // the template itself starts the clip.
    auto e = g->GetCurrent(0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Name(), "wave");
    EXPECT_FALSE(e->Loop());
    // head_b belongs to the blue skin, so the template has chosen the skin as well.
    EXPECT_EQ(g->skeleton().PartSprite("Body/Head"), "head_b");
    h.Step(40);
    EXPECT_TRUE(e->IsComplete());
    EXPECT_NEAR(chef->Find("Hat")->rectTransform()->anchoredPosition.y, 20, 1e-3f);
    EXPECT_EQ(chef->Find("Body/Head")->GetComponent<Image>()->sprite->name, "head_b_blink");
}

TEST_F(SkeletonTest, SkeletonAnimationPlaysTheSameClips) {
    auto* root = GameObject::Create("Actor");
    GameObject::Create("Head", GameObject::Create("Body", root));
    auto* hatObj = GameObject::Create("Hat", root);
    auto* a = root->AddComponent<SkeletonAnimation>();
    a->skeletonData = data;
    a->SetAnimation(0, "wave", false);
    h.Step(12);
    // Frame 12 is 0.2 s of a 0.5 s clip: 20 * 0.2 / 0.5 = 8.
    EXPECT_NEAR(hatObj->rectTransform()->anchoredPosition.y, 8, 1e-3f);
    EXPECT_EQ(a->skeleton().PartSprite("Body/Head"), "head_a");  // no image: the name is kept
}

TEST(SkeletonData, ReportsWhereTheDataIsWrong) {
    struct Case {
        const char* json;
        const char* where;
    };
    // Each text breaks one rule and names the spot: no duration, a key at 2 in a clip of length 1,
    // an unknown channel, an unknown ease, key times that go backwards (0.5, then 0.2), and a
    // number where a sprite name belongs.
    const Case cases[] = {
        {R"({"animations": {"a": {"parts": {}}}})", "/animations/a"},
        {R"({"animations": {"a": {"duration": 1, "parts": {"P": {"rotation": [{"time": 2, "value": 0}]}}}}})",
         "/animations/a/parts/P/rotation/0/time"},
        {R"({"animations": {"a": {"duration": 1, "parts": {"P": {"spin": []}}}}})",
         "/animations/a/parts/P/spin"},
        {R"({"animations": {"a": {"duration": 1, "parts": {"P": {"alpha": [{"time": 0, "value": 1, "ease": "Bouncy"}]}}}}})",
         "/animations/a/parts/P/alpha/0/ease"},
        {R"({"animations": {"a": {"duration": 1, "parts": {"P": {"alpha": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}]}}}}})",
         "/animations/a/parts/P/alpha/1/time"},
        {R"({"skins": {"s": {"P": 3}}})", "/skins/s/P"},
    };
    for (const Case& c : cases) {
        try {
            SkeletonData::Parse(nlohmann::json::parse(c.json));
            // Reached when the parser accepts the text, which counts as a failure here.
            ADD_FAILURE() << c.json;
        } catch (const std::runtime_error& e) {
            // rfind from position 0 tests for a prefix: the message must start with the path,
            // while the wording after it may change.
            EXPECT_EQ(std::string(e.what()).rfind(c.where, 0), 0u) << e.what();
        }
    }
    std::string error;
    // Unlike Parse, loading from a file reports the failure through an empty result and the error
    // text, which names the file.
    EXPECT_FALSE(SkeletonData::LoadFile(FixtureRoot() / "missing.json", &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
    auto d = SkeletonData::LoadFile(FixtureRoot() / "chef/chef.json", &error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->name(), "chef");
    EXPECT_EQ(d->ClipNames(), (std::vector<std::string>{"idle", "wave"}));
    EXPECT_EQ(d->FindSprite("head_a"), nullptr);  // no loader: names only
}

}  // namespace
