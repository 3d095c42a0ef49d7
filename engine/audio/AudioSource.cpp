/*
 * Forwards to the current AudioSystem and does nothing when there is none. With asMusic the shared
 * music stream is used and recognised by clip name; otherwise channel_ holds the effect channel,
 * or -1 for none.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

void AudioSource::Play() {
    AudioSystem* a = AudioSystem::Current();
    if (!a || !clip || mute) return;
    // Without this, a replay would overwrite channel_ and a looping effect could no longer be
    // stopped.
    Stop();
    if (asMusic) {
        a->PlayMusic(*clip, loop);
        a->SetMusicVolume(volume);
    } else {
        channel_ = a->PlayEffect(*clip, volume, loop);
    }
}

void AudioSource::PlayOneShot(const AudioClip& c, float volumeScale) {
    // The channel is not kept, so Stop() does not reach one-shots.
    if (AudioSystem* a = AudioSystem::Current(); a && !mute) a->PlayEffect(c, volume * volumeScale, false);
}

void AudioSource::Stop() {
    AudioSystem* a = AudioSystem::Current();
    if (!a) return;
    if (asMusic) {
        // Music under another clip's name is left playing.
        if (clip && a->currentMusic() == clip->name) a->StopMusic();
    } else if (channel_ >= 0) {
        a->StopEffect(channel_);
        channel_ = -1;
    }
}

void AudioSource::Pause() {
    if (AudioSystem* a = AudioSystem::Current(); a && asMusic) a->PauseMusic();
}

void AudioSource::UnPause() {
    if (AudioSystem* a = AudioSystem::Current(); a && asMusic) a->ResumeMusic();
}

bool AudioSource::isPlaying() const {
    AudioSystem* a = AudioSystem::Current();
    if (!a) return false;
    if (asMusic) return clip && a->currentMusic() == clip->name && a->musicPlaying();
    return channel_ >= 0 && a->IsEffectPlaying(channel_);
}

}  // namespace engine
