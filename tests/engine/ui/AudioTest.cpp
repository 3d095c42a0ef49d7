/*
 * Checks playback bookkeeping in the audio system: which sounds started, under what name, for how
 * long, and how pausing, muting and stopping affect them. The silent fixture writes short WAV
 * files into the harness's data directory, and its tests step the harness clock to make sounds run
 * out without a device. The last test opens the mixer backend instead, with expectations that also
 * hold if it falls back to silence.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/GameObject.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace {

// A mono 16-bit WAV of the given length.
std::string WriteWav(const std::filesystem::path& dir, const std::string& name, double seconds,
                     int rate = 8000) {
    auto path = dir / (name + ".wav");
    // The fraction is cut off: 0.5 s at 8000 Hz gives 4000 samples and so 8000 data bytes.
    uint32_t samples = static_cast<uint32_t>(seconds * rate);
    uint32_t dataBytes = samples * 2;
    std::ofstream f(path, std::ios::binary);
    // Both lambdas write the integer's bytes as they lie in memory, which is WAV's little-endian
    // order on a little-endian host.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data header make 36. A 0.5 s clip gives 8036.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    // The format fields follow in fixed order: PCM, one channel, sample rate, bytes per second,
    // bytes per frame, bits per sample. Changing the channel count or sample width means changing
    // the derived fields and dataBytes too.
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    std::vector<char> zeros(dataBytes, 0);
    f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    return path.string();
}

class AudioSilent : public ::testing::Test {
protected:
    // Declared first because the clip paths below call dataDir() while the members are being
    // initialised, in declaration order.
    Harness h;
    std::unique_ptr<AudioSystem> audio = AudioSystem::Silent();
    std::string click = WriteWav(h.dataDir(), "click", 0.5);
    std::string theme = WriteWav(h.dataDir(), "theme", 2.0);
};

TEST_F(AudioSilent, RecordsWhatPlayedAndForHowLong) {
    EXPECT_TRUE(audio->silent());
    EXPECT_NEAR(AudioSystem::ClipDuration(click), 0.5, 1e-3);
    int ch = audio->PlayEffect(click, 0.8f);
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(audio->IsEffectPlaying(ch));
    h.StepSeconds(0.4);
    EXPECT_TRUE(audio->IsEffectPlaying(ch));
    // The total is now 0.6 s, past the clip's 0.5 s.
    h.StepSeconds(0.2);
    EXPECT_FALSE(audio->IsEffectPlaying(ch));

    audio->PlayMusic(theme, true);
    ASSERT_EQ(audio->history().size(), 2u);
    // Effects and music share one history in start order, so the finished effect is still entry 0.
    const auto& e = audio->history()[0];
    EXPECT_EQ(e.name, "click");
    EXPECT_FALSE(e.music);
    EXPECT_NEAR(e.volume, 0.8f, 1e-6);
    EXPECT_NEAR(e.duration, 0.5, 1e-3);
    const auto& m = audio->history()[1];
    EXPECT_TRUE(m.music);
    EXPECT_TRUE(m.loop);
    // The music began after steps of 0.4 s and 0.2 s, so the start time is on the stepped clock.
    EXPECT_NEAR(m.startTime, 0.6, 0.02);
    EXPECT_EQ(audio->CountPlayed("click"), 1);
}

TEST_F(AudioSilent, MusicPausesMutesAndEnds) {
    audio->PlayMusic(theme, false);
    EXPECT_TRUE(audio->musicPlaying());
    audio->PauseMusic();
    EXPECT_FALSE(audio->musicPlaying());
    EXPECT_TRUE(audio->musicPaused());
    audio->ResumeMusic();
    audio->SetMusicMuted(true);
    EXPECT_TRUE(audio->musicPlaying());  // muted music goes on, unheard
    h.StepSeconds(2.1);
    EXPECT_FALSE(audio->musicPlaying());  // played once
    audio->StopMusic();
    EXPECT_EQ(audio->currentMusic(), "");
}

TEST_F(AudioSilent, MutedEffectsDoNotPlay) {
    audio->SetEffectsMuted(true);
    // A muted effect is refused outright and leaves no history entry, unlike muted music, which
    // keeps running.
    EXPECT_EQ(audio->PlayEffect(click), -1);
    EXPECT_TRUE(audio->history().empty());
    audio->SetEffectsMuted(false);
    int loop = audio->PlayEffect(click, 1, true);
    // Six times the clip's length, so a sound that did not loop would have ended long before.
    h.StepSeconds(3);
    EXPECT_TRUE(audio->IsEffectPlaying(loop));
    audio->StopEffect(loop);
    EXPECT_FALSE(audio->IsEffectPlaying(loop));
}

TEST_F(AudioSilent, AudioSourcePlaysItsClipByName) {
    auto clip = std::make_shared<AudioClip>();
    // The name differs from the file's stem, "click", to show that the history records a source's
    // sound under its clip name.
    clip->name = "Coin";
    clip->path = click;
    GameObject* go = GameObject::Create("Src");
    auto* src = go->AddComponent<AudioSource>();
    src->clip = clip;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(audio->CountPlayed("Coin"), 1);
    go->SetActive(false);  // disabling stops it
    EXPECT_FALSE(src->isPlaying());
}

TEST(AudioDevice, MixerBackendPlaysOnTheDummyDevice) {
    // Tests run with SDL_AUDIODRIVER=dummy; without any device Open falls back to silence.
    Harness h;
    auto audio = AudioSystem::Open(true);
    std::string click = WriteWav(h.dataDir(), "click", 0.2);
    int ch = audio->PlayEffect(click);
    // No check on the backend is needed here, since the silent one also returns a channel and
    // records history.
    EXPECT_GE(ch, 0);
    audio->PlayMusic(click, true);
    EXPECT_EQ(audio->history().size(), 2u);
    if (!audio->silent()) {
        EXPECT_EQ(audio->PlayEffect((h.dataDir() / "missing.wav").string()), -1);
    }
}

}  // namespace
