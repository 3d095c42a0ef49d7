/*
 * Plays one music track at a time plus overlapping effects, through SDL_mixer when a device opens
 * and by bookkeeping alone otherwise. The public methods work out name, volume, start time and
 * duration, then call the virtual Backend hooks, which MixerAudio overrides and whose base
 * defaults stand for silence. Music and effects share history_, the list CountPlayed searches.
 * Open picks the backend, and MixerAudio::Start has to succeed before a MixerAudio is built. Each
 * constructor makes its system the current one.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/assets/AudioClip.h"

namespace engine {
namespace {

AudioSystem* g_current = nullptr;

std::string StemOf(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// Ogg Vorbis: the sample rate is in the identification header, the length in samples is the
// granule position of the last page.
double OggDuration(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (d.size() < 64 || std::memcmp(d.data(), "OggS", 4) != 0) return 0;
    const unsigned char* id = nullptr;
    // The header packet begins with type byte 1 and "vorbis". The bound i + 16 keeps id[15], the
    // last byte of the rate, inside the buffer.
    for (size_t i = 0; i + 16 < d.size() && i < 512; ++i)
        if (d[i] == 1 && std::memcmp(&d[i + 1], "vorbis", 6) == 0) {
            id = &d[i];
            break;
        }
    if (!id) return 0;
    // Little-endian: bytes 44 AC 00 00 (hex) give 44100. The top byte is widened first because
    // shifting it by 24 as an int could overflow.
    uint32_t rate = id[12] | id[13] << 8 | id[14] << 16 | static_cast<uint32_t>(id[15]) << 24;
    if (rate == 0) return 0;
    // Going backwards, the first "OggS" met starts the last page. Beginning 14 bytes from the end
    // keeps the granule bytes, offsets 6 to 13, in range; the size check above stops the
    // subtraction from wrapping.
    for (size_t i = d.size() - 14; i > 0; --i) {
        if (std::memcmp(&d[i], "OggS", 4) != 0) continue;
        uint64_t g = 0;
        for (int k = 7; k >= 0; --k) g = g << 8 | d[i + 6 + static_cast<size_t>(k)];
        return static_cast<double>(g) / rate;
    }
    return 0;
}

double WavDuration(const std::string& path) {
    SDL_AudioSpec wav;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buf, &len)) return 0;
    SDL_FreeWAV(buf);
    // 44100 Hz, stereo, 16 bit is 176400 bytes per second, so 88200 bytes of samples last 0.5 s.
    double bytesPerSec = static_cast<double>(wav.freq) * wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
    return bytesPerSec > 0 ? len / bytesPerSec : 0;
}

// The SDL_mixer backend.
class MixerAudio final : public AudioSystem {
public:
    MixerAudio() : AudioSystem(false) {}
    // Playback stops before the music and chunks it reads are freed, and both are freed before the
    // mixer closes.
    ~MixerAudio() override {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music) Mix_FreeMusic(music);
        for (auto& [p, c] : chunks) Mix_FreeChunk(c);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // On failure it undoes its own SDL setup, so the caller can fall back to silence. On success
    // the MixerAudio destructor does the closing.
    static bool Start() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            Log::Warning(std::string("no sound device, sound is off: ") + Mix_GetError());
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(24);
        return true;
    }

protected:
    bool BackendPlayMusic(const std::string& path, bool loop) override {
        Mix_HaltMusic();
        if (music) Mix_FreeMusic(music);
        music = Mix_LoadMUS(path.c_str());
        if (!music) {
            Log::Error("cannot load music " + path + ": " + Mix_GetError());
            return false;
        }
        // Here the count is the number of plays, so 1 plays once; for Mix_PlayChannel it is the
        // number of extra repeats, so 0 plays once. In both, -1 repeats endlessly.
        return Mix_PlayMusic(music, loop ? -1 : 1) == 0;
    }
    void BackendStopMusic() override { Mix_HaltMusic(); }
    void BackendPauseMusic(bool p) override { p ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void BackendMusicVolume(float v) override { Mix_VolumeMusic(static_cast<int>(v * MIX_MAX_VOLUME)); }
    bool BackendMusicPlaying() const override { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
    int BackendPlayEffect(const std::string& path, float volume, bool loop) override {
        // Chunks are loaded once per path and kept until destruction. A failed load removes its
        // empty slot, so the next call tries the file again.
        Mix_Chunk*& c = chunks[path];
        if (!c) c = Mix_LoadWAV(path.c_str());
        if (!c) {
            Log::Error("cannot load sound " + path + ": " + Mix_GetError());
            chunks.erase(path);
            return -1;
        }
        int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
        // A channel keeps the volume of the effect it played before, so it is set on each start.
        if (ch >= 0) Mix_Volume(ch, static_cast<int>(volume * MIX_MAX_VOLUME));
        return ch;
    }
    void BackendStopEffect(int ch) override { Mix_HaltChannel(ch); }
    // Mix_Playing(-1) would count all busy channels, hence the check for a negative channel.
    bool BackendEffectPlaying(int ch) const override { return ch >= 0 && Mix_Playing(ch); }

private:
    Mix_Music* music = nullptr;
    std::unordered_map<std::string, Mix_Chunk*> chunks;
};

}  // namespace

AudioSystem::AudioSystem(bool silent) : silent_(silent), previous_(g_current) {
    g_current = this;
    now = [] { return Runtime::TryCurrent() ? static_cast<double>(Time::unscaledTimeMicros()) / 1e6 : 0.0; };
}

AudioSystem::~AudioSystem() {
    if (g_current == this) g_current = previous_;
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}

std::unique_ptr<AudioSystem> AudioSystem::Silent() {
    // make_unique cannot reach the protected constructor.
    return std::unique_ptr<AudioSystem>(new AudioSystem(true));
}

std::unique_ptr<AudioSystem> AudioSystem::Open(bool wantDevice) {
    if (wantDevice && MixerAudio::Start()) return std::make_unique<MixerAudio>();
    return Silent();
}

double AudioSystem::ClipDuration(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    // Makes ".WAV" match ".wav". The unsigned char cast matters because tolower is undefined for
    // negative values.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".wav") return WavDuration(path);
    if (ext == ".ogg") return OggDuration(path);
    return 0;
}

// Remembers each result, even 0 for unknown, since measuring reads the whole file.
double AudioSystem::Duration(const std::string& path) {
    auto it = durations_.find(path);
    if (it != durations_.end()) return it->second;
    return durations_[path] = ClipDuration(path);
}

void AudioSystem::PlayMusic(const AudioClip& clip, bool loop) {
    PlayMusic(clip.path.string(), loop);
    music_.name = clip.name;
    // The path overload has just logged this entry under the file stem; CountPlayed should find it
    // by the clip's name.
    if (!history_.empty() && history_.back().music) history_.back().name = clip.name;
}

void AudioSystem::PlayMusic(const std::string& path, bool loop) {
    music_ = {StemOf(path), true, loop, musicVolume_, Now(), Duration(path), -1};
    musicPaused_ = false;
    history_.push_back(music_);
    if (!BackendPlayMusic(path, loop)) {
        music_ = {};
        return;
    }
    ApplyMusicVolume();
}

void AudioSystem::StopMusic() {
    BackendStopMusic();
    music_ = {};
    musicPaused_ = false;
}

void AudioSystem::PauseMusic() {
    if (music_.name.empty() || musicPaused_) return;
    musicPaused_ = true;
    BackendPauseMusic(true);
}

void AudioSystem::ResumeMusic() {
    if (!musicPaused_) return;
    musicPaused_ = false;
    BackendPauseMusic(false);
}

bool AudioSystem::musicPlaying() const {
    if (music_.name.empty() || musicPaused_) return false;
    // With no device the clock decides: a single 3 s pass started at 2 s plays until 5 s. Looping
    // music, or music of unknown length, plays until stopped.
    if (silent_) return music_.loop || music_.duration <= 0 || Now() < music_.startTime + music_.duration;
    return BackendMusicPlaying();
}

void AudioSystem::ApplyMusicVolume() {
    // Muting leaves musicVolume_ alone: setting 0.5 while muted sends 0, and unmuting then sends
    // 0.5.
    BackendMusicVolume(musicMuted_ ? 0 : musicVolume_);
}

void AudioSystem::SetMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    ApplyMusicVolume();
}

void AudioSystem::SetMusicMuted(bool m) {
    musicMuted_ = m;
    ApplyMusicVolume();
}

int AudioSystem::PlayEffect(const AudioClip& clip, float volume, bool loop) {
    int ch = PlayEffect(clip.path.string(), volume, loop);
    if (!history_.empty() && !history_.back().music) history_.back().name = clip.name;
    return ch;
}

int AudioSystem::PlayEffect(const std::string& path, float volume, bool loop) {
    if (effectsMuted_) return -1;
    // The effects volume is fixed at the start: 0.5 at effects volume 0.5 plays at 0.25, and later
    // changes do not reach it.
    float v = std::clamp(volume, 0.0f, 1.0f) * effectsVolume_;
    Played p{StemOf(path), false, loop, v, Now(), Duration(path), -1};
    int ch = BackendPlayEffect(path, v, loop);
    // -2 comes from the default hook and asks for a made-up channel. These numbers count upwards
    // and are not reused.
    if (ch == -2) {
        ch = nextSilentChannel_++;
        p.channel = ch;
        silentEffects_[ch] = p;
    }
    if (ch < 0) return -1;
    p.channel = ch;
    history_.push_back(p);
    return ch;
}

void AudioSystem::StopEffect(int ch) {
    if (silent_)
        silentEffects_.erase(ch);
    else
        BackendStopEffect(ch);
}

void AudioSystem::StopAllEffects() {
    if (silent_)
        silentEffects_.clear();
    else
        BackendStopEffect(-1);
}

bool AudioSystem::IsEffectPlaying(int ch) const {
    if (!silent_) return BackendEffectPlaying(ch);
    auto it = silentEffects_.find(ch);
    if (it == silentEffects_.end()) return false;
    const Played& p = it->second;
    // Unlike music, a single effect of unknown length (0) counts as over at once.
    return p.loop || Now() < p.startTime + p.duration;
}

void AudioSystem::SetEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSystem::SetEffectsMuted(bool m) {
    effectsMuted_ = m;
    // Unmuting does not bring the stopped effects back.
    if (m) StopAllEffects();
}

int AudioSystem::CountPlayed(const std::string& name) const {
    int n = 0;
    for (auto& p : history_) n += p.name == name;
    return n;
}

}  // namespace engine
