#pragma once
#include <memory>
#include <string>
#include <vector>

#include "MyFramework/SingletonBase.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/assets/AudioClip.h"

namespace engine {
class AssetDatabase;
class AudioSystem;
}  // namespace engine

// Background music and sound effects on the engine's audio. One persistent object "AudioManager"
// holds the music source and a pool of effect sources that grows when all are busy.
class AudioMgr : public SingletonBase<AudioMgr> {
public:
    // One playing voice: the clip it was given and the engine channel it plays on.
    struct Source {
        std::shared_ptr<const engine::AudioClip> clip;
        bool loop = false;
        int channel = -1;
        bool isPlaying() const;
        void Stop();
    };

    AudioMgr();

    bool IsMusicOn = false;
    bool IsEffectOn = false;

    // The settings record's switches, at start-up; nothing else changes.
    void SetupAudio(bool musicOn, bool effectOn);
    // Off mutes the running music (it keeps going silently); on makes it audible again.
    void SetMusicOn(bool isOn);
    // Stops every effect still playing, whichever way it is switched.
    void SetEffectOn(bool isOn);
    void PlayEffect(const std::string& effectName, bool loop = false);
    void PlayMusic(const std::string& musicName, bool loop = true);
    // Pauses; the next PlayMusic starts its clip from the beginning.
    void StopMusic();

    engine::GameObject* audioObj();
    const Source& musicSource() const { return musicSource_; }
    const std::vector<Source>& effectSources() const { return effectSources_; }

    // Where clips come from: the built-in resources of this database (the game's by default).
    void SetAssets(engine::AssetDatabase* assets) { assets_ = assets; }

private:
    void EnsureObject();
    std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& path);
    Source& FreeEffectSource();

    engine::Ref<engine::GameObject> audioObj_;
    engine::AudioSystem* audioFor_ = nullptr;  // the engine audio the sources' channels belong to
    Source musicSource_;
    std::vector<Source> effectSources_;
    engine::AssetDatabase* assets_ = nullptr;
};
