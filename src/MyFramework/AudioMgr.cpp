/*
 * Plays clips by name through the current engine audio system and remembers which channel each
 * effect got. Most entry points call EnsureObject first, because the remembered channels mean
 * something only to the audio system that issued them. Effects take a free source from a pool,
 * while music uses the single music voice of the engine. With no audio system the calls still
 * update flags and sources but make no sound.
 */
#include "MyFramework/AudioMgr.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSystem.h"

bool AudioMgr::Source::isPlaying() const {
    engine::AudioSystem* audio = engine::AudioSystem::Current();
    // Channel -1 marks a source that was never started, was stopped or had no clip.
    return audio && channel >= 0 && audio->IsEffectPlaying(channel);
}

void AudioMgr::Source::Stop() {
    if (engine::AudioSystem* audio = engine::AudioSystem::Current(); audio && channel >= 0)
        audio->StopEffect(channel);
    channel = -1;
}

AudioMgr::AudioMgr() {
    EnsureObject();
}

// Creates the persistent object if it is gone. If only the audio system changed, the object is
// kept and just the sources are reset.
void AudioMgr::EnsureObject() {
    // A new runtime (or a new audio device) means the old object and channels are gone.
    if (audioObj_ && audioFor_ == engine::AudioSystem::Current()) return;
    if (!audioObj_) {
        auto* go = engine::GameObject::Create("AudioManager");
        engine::DontDestroyOnLoad(go);
        audioObj_ = go;
    }
    audioFor_ = engine::AudioSystem::Current();
    // The sources are dropped without Stop, since their channel numbers could name unrelated
    // sounds on the new audio system.
    musicSource_ = {};
    effectSources_.clear();
}

engine::GameObject* AudioMgr::audioObj() {
    EnsureObject();
    return audioObj_.Get();
}

std::shared_ptr<const engine::AudioClip> AudioMgr::LoadClip(const std::string& path) {
    engine::AssetDatabase& db = assets_ ? *assets_ : engine::AssetDatabase::Default();
    if (!db.Exists("resources/" + path, engine::AssetDatabase::Kind::AudioClip)) return nullptr;
    return db.LoadAudioClip("resources/" + path);
}

void AudioMgr::SetupAudio(bool musicOn, bool effectOn) {
    IsMusicOn = musicOn;
    IsEffectOn = effectOn;
}

void AudioMgr::SetMusicOn(bool isOn) {
    EnsureObject();
    IsMusicOn = isOn;
    // Only the mute changes here. PlayMusic does nothing while music is off, so a track requested
    // then does not start when music is switched on.
    if (engine::AudioSystem* audio = engine::AudioSystem::Current()) audio->SetMusicMuted(!isOn);
}

void AudioMgr::SetEffectOn(bool isOn) {
    EnsureObject();
    IsEffectOn = isOn;
    for (auto& s : effectSources_)
        if (s.isPlaying()) s.Stop();
}

// The reference points into a vector, so it is valid only until the pool next grows or is cleared.
AudioMgr::Source& AudioMgr::FreeEffectSource() {
    for (auto& s : effectSources_)
        if (!s.isPlaying()) {
            s.Stop();
            s.clip.reset();
            return s;
        }
    effectSources_.emplace_back();
    return effectSources_.back();
}

void AudioMgr::PlayEffect(const std::string& effectName, bool loop) {
    if (!IsEffectOn) return;
    EnsureObject();
    auto clip = LoadClip("Audios/Effect/" + effectName);
    Source& s = FreeEffectSource();
    // Without a clip the channel stays at -1, so this source counts as free and the next effect
    // can reuse it.
    s.clip = clip;
    s.loop = loop;
    engine::AudioSystem* audio = engine::AudioSystem::Current();
    // A missing clip leaves the source with an empty clip: nothing is heard.
    s.channel = clip && audio ? audio->PlayEffect(*clip, 1, loop) : -1;
}

void AudioMgr::PlayMusic(const std::string& musicName, bool loop) {
    if (!IsMusicOn) return;
    EnsureObject();
    auto clip = LoadClip("Audios/BGM/" + musicName);
    engine::AudioSystem* audio = engine::AudioSystem::Current();
    // The old track stops even when the new clip was not found, so an unknown name leaves silence.
    if (audio) audio->StopMusic();
    musicSource_.clip = clip;
    musicSource_.loop = loop;
    if (clip && audio) audio->PlayMusic(*clip, loop);
}

void AudioMgr::StopMusic() {
    if (engine::AudioSystem* audio = engine::AudioSystem::Current()) audio->PauseMusic();
}
