#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

// Music on one stream and short effects on mixing channels. With no sound device (or headless)
// a silent backend stands in: nothing is heard, but what played, when and for how long is kept,
// so tests can check the sounds of a scene.
class AudioSystem {
public:
    struct Played {
        std::string name;  // the clip's name (file stem when played by path)
        bool music = false;
        bool loop = false;
        float volume = 1;
        double startTime = 0;  // seconds of unscaled game time
        double duration = 0;   // one pass of the clip, 0 if unknown
        int channel = -1;      // effects only
    };

    // A device-backed system when wantDevice and a device opens; the silent one otherwise.
    static std::unique_ptr<AudioSystem> Open(bool wantDevice);
    static std::unique_ptr<AudioSystem> Silent();
    virtual ~AudioSystem();
    // The latest one alive.
    static AudioSystem* Current();

    bool silent() const { return silent_; }

    void PlayMusic(const AudioClip& clip, bool loop = true);
    void PlayMusic(const std::string& path, bool loop = true);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    bool musicPlaying() const;  // playing and not paused
    bool musicPaused() const { return musicPaused_; }
    const std::string& currentMusic() const { return music_.name; }
    void SetMusicVolume(float v);
    float musicVolume() const { return musicVolume_; }
    void SetMusicMuted(bool m);
    bool musicMuted() const { return musicMuted_; }

    // Returns the channel, -1 if nothing could play.
    int PlayEffect(const AudioClip& clip, float volume = 1, bool loop = false);
    int PlayEffect(const std::string& path, float volume = 1, bool loop = false);
    void StopEffect(int channel);
    void StopAllEffects();
    bool IsEffectPlaying(int channel) const;
    void SetEffectsVolume(float v);
    float effectsVolume() const { return effectsVolume_; }
    void SetEffectsMuted(bool m);
    bool effectsMuted() const { return effectsMuted_; }

    // Everything started since the last ClearHistory, in order.
    const std::vector<Played>& history() const { return history_; }
    void ClearHistory() { history_.clear(); }
    int CountPlayed(const std::string& name) const;

    // Length in seconds read from the file (WAV and Ogg Vorbis); 0 if unknown.
    static double ClipDuration(const std::string& path);

    // Unscaled game time in seconds (replaceable for tests).
    std::function<double()> now;

protected:
    explicit AudioSystem(bool silent);
    // Backend hooks; the silent backend keeps the defaults.
    virtual bool BackendPlayMusic(const std::string& /*path*/, bool /*loop*/) { return true; }
    virtual void BackendStopMusic() {}
    virtual void BackendPauseMusic(bool /*paused*/) {}
    virtual void BackendMusicVolume(float /*v*/) {}
    virtual int BackendPlayEffect(const std::string& /*path*/, float /*volume*/, bool /*loop*/) { return -2; }
    virtual void BackendStopEffect(int /*channel*/) {}
    virtual bool BackendEffectPlaying(int /*channel*/) const { return false; }
    virtual bool BackendMusicPlaying() const { return !music_.name.empty() && !musicPaused_; }

    Played music_;
    bool musicPaused_ = false;

private:
    double Now() const { return now ? now() : 0.0; }
    void ApplyMusicVolume();
    double Duration(const std::string& path);

    bool silent_;
    float musicVolume_ = 1, effectsVolume_ = 1;
    bool musicMuted_ = false, effectsMuted_ = false;
    std::vector<Played> history_;
    // Silent effects: channel -> when it ends (negative: loops).
    std::map<int, Played> silentEffects_;
    int nextSilentChannel_ = 0;
    std::map<std::string, double> durations_;
    AudioSystem* previous_ = nullptr;
};

}  // namespace engine
