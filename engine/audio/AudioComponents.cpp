/*
 * Registers AudioSource with the fields a template may set and the methods it may name. The
 * strings are what template files contain, so renaming one breaks the files that use it.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& r) {
    r.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("asMusic", &AudioSource::asMusic)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
