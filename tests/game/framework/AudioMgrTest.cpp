/*
 * Checks the audio manager by what reaches a silent audio device. The fixture puts that device on
 * the harness clock, so clips end when a test steps time, not while it merely runs. Tests call the
 * manager and then read its sources, the device's music state, or Played(), the device history as
 * text. The manager is reached through Instance() and not owned by the fixture, so the constructor
 * gives it assets and switches and the destructor takes the assets away again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MyFramework/AudioMgr.h"
#include "MyFramework/ClickAudio.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using engine::testing::Harness;

namespace {

// A silent audio device on the harness clock, and clips from the test fixtures (0.5 s effects
// "click" and "pop", 1 s music "bgm_main").
class AudioMgrTest : public ::testing::Test {
protected:
    // Declared before `audio`, whose clock reads it: members are destroyed in reverse order, so
    // the harness outlives the device.
    Harness h;
    std::unique_ptr<engine::AudioSystem> audio = engine::AudioSystem::Silent();
    engine::AssetDatabase assets{HOTPLATE_SOURCE_DIR "/tests/fixtures/framework"};
    AudioMgr& mgr = AudioMgr::Instance();

    AudioMgrTest() {
        // Microseconds to seconds: 600000 becomes 0.6. The unscaled time is used, so a changed
        // time scale would not stretch the clips.
        audio->now = [this] { return static_cast<double>(h.runtime().time().unscaledTimeUs) / 1e6; };
        mgr.SetAssets(&assets);
        // Both switches on is the starting point the tests count on; those that need another state
        // set it themselves.
        mgr.SetupAudio(true, true);
    }
    // Runs before the members are destroyed, so the manager lets go of `assets` while it still
    // exists.
    ~AudioMgrTest() override { mgr.SetAssets(nullptr); }

    // Plays in the order they happened, such as "music:bgm_main" or "effect:click". Requests that
    // were refused or found no clip are absent, which is how the tests tell that nothing was
    // played.
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (auto& p : audio->history()) out.push_back((p.music ? "music:" : "effect:") + p.name);
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(AudioMgrTest, OneManagerWithItsPersistentObject) {
    EXPECT_EQ(&AudioMgr::Instance(), &mgr);
    engine::GameObject* obj = mgr.audioObj();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->name(), "AudioManager");
    EXPECT_EQ(obj->scene(), &h.runtime().persistentScene());
    // Asking again returns the same object and does not create a second one.
    EXPECT_EQ(mgr.audioObj(), obj);
}

TEST_F(AudioMgrTest, MusicOffPlaysNothingAndSwitchingOnOnlyUnmutes) {
    mgr.SetupAudio(false, true);
    mgr.PlayMusic("bgm_main", true);
    EXPECT_TRUE(Played().empty());
    // The request made while music was off is not remembered: unmuting starts nothing, and it
    // takes another PlayMusic to hear the track.
    mgr.SetMusicOn(true);
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_FALSE(audio->musicMuted());
    mgr.PlayMusic("bgm_main", true);
    EXPECT_EQ(Played(), (Names{"music:bgm_main"}));
    EXPECT_TRUE(audio->musicPlaying());
}

TEST_F(AudioMgrTest, MutingKeepsTheMusicRunning) {
    mgr.PlayMusic("bgm_main", true);
    mgr.SetMusicOn(false);
    EXPECT_TRUE(audio->musicMuted());
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_FALSE(mgr.IsMusicOn);
    mgr.SetMusicOn(true);
    EXPECT_FALSE(audio->musicMuted());
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_EQ(Played(), (Names{"music:bgm_main"}));  // not restarted
}

TEST_F(AudioMgrTest, StopMusicPausesAndTheNextPlayStartsOver) {
    mgr.PlayMusic("bgm_main", true);
    mgr.StopMusic();
    EXPECT_TRUE(audio->musicPaused());
    // Starts a second play, as the history shows, instead of resuming the paused one. The new loop
    // argument replaces the earlier true.
    mgr.PlayMusic("bgm_main", false);
    EXPECT_EQ(Played(), (Names{"music:bgm_main", "music:bgm_main"}));
    EXPECT_TRUE(audio->musicPlaying());
    EXPECT_FALSE(mgr.musicSource().loop);
}

TEST_F(AudioMgrTest, EffectSourcesGrowWhenBusyAndFinishedOnesAreReused) {
    mgr.PlayEffect("click");
    mgr.PlayEffect("pop");
    // ASSERT, not EXPECT: the lines below index the list and must not run if it is too short.
    ASSERT_EQ(mgr.effectSources().size(), 2u);
    EXPECT_TRUE(mgr.effectSources()[0].isPlaying());
    EXPECT_TRUE(mgr.effectSources()[1].isPlaying());
    // No time has passed, so both sources are still busy and a third has to be added.
    mgr.PlayEffect("click");
    EXPECT_EQ(mgr.effectSources().size(), 3u);

    h.StepSeconds(0.6);  // all three have finished
    mgr.PlayEffect("pop");
    ASSERT_EQ(mgr.effectSources().size(), 3u);
    EXPECT_EQ(mgr.effectSources()[0].clip->name, "pop");  // the first free source
    EXPECT_TRUE(mgr.effectSources()[0].isPlaying());
    EXPECT_FALSE(mgr.effectSources()[1].isPlaying());
    EXPECT_EQ(mgr.effectSources()[1].clip->name, "pop");  // untouched until reused
    EXPECT_EQ(Played(), (Names{"effect:click", "effect:pop", "effect:click", "effect:pop"}));
}

TEST_F(AudioMgrTest, SwitchingEffectsStopsThoseStillPlaying) {
    // Setting the switch stops running effects even when it was on already. The order matters:
    // false comes last and leaves effects off for the check after the loop.
    for (bool switchTo : {true, false}) {
        mgr.SetupAudio(true, true);
        mgr.PlayEffect("click", true);
        ASSERT_TRUE(mgr.effectSources()[0].isPlaying());
        mgr.SetEffectOn(switchTo);
        EXPECT_FALSE(mgr.effectSources()[0].isPlaying()) << switchTo;
    }
    // Drops the two clicks played in the loop, so the empty history speaks for the last call
    // alone.
    audio->ClearHistory();
    mgr.PlayEffect("click");  // effects are off now
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioMgrTest, MissingClipLeavesAnEmptySource) {
    mgr.PlayEffect("no_such_sound");
    // A source is still taken for the unknown name, but it holds no clip and the device hears
    // nothing.
    ASSERT_EQ(mgr.effectSources().size(), 1u);
    EXPECT_EQ(mgr.effectSources()[0].clip, nullptr);
    EXPECT_FALSE(mgr.effectSources()[0].isPlaying());
    mgr.PlayMusic("no_such_music");
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioMgrTest, ClickAudioPlaysOnPress) {
    engine::EventSystem events(h.runtime());
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->rectTransform()->StretchToParent();
    auto* btn = engine::GameObject::Create("Btn", canvas);
    btn->AddComponent<engine::Image>();
    auto* click = btn->AddComponent<ClickAudio>();
    EXPECT_EQ(click->clickName, "click");
    ASSERT_TRUE(events.Tap(btn));
    h.Step();
    click->clickName = "";
    events.Tap(btn);
    h.Step();
    EXPECT_EQ(Played(), (Names{"effect:click"}));
}

}  // namespace
