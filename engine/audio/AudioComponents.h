#pragma once

namespace engine {

class ComponentRegistry;

// Template fields of AudioSource.
void RegisterAudioComponents(ComponentRegistry& r);

}  // namespace engine
