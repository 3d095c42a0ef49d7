#pragma once
#include <memory>

#include "engine/Component.h"

namespace engine {

class AudioClip;

// Plays one clip on an effect channel of the current AudioSystem (or on the music stream when
// asMusic), like a sound attached to an object.
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    bool asMusic = false;

    const char* TypeName() const override { return "AudioSource"; }
    std::unique_ptr<Component> Clone() const override {
        auto c = CloneAs(*this);
        static_cast<AudioSource&>(*c).channel_ = -1;
        return c;
    }

    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;

protected:
    void Awake() override {
        if (playOnAwake) Play();
    }
    void OnDisable() override { Stop(); }

private:
    int channel_ = -1;
};

}  // namespace engine
