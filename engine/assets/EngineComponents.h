#pragma once
// Registration of the engine's component types for templates.
//
// Each engine module with components has a header declaring its registration function, picked up
// here automatically when the header exists:
//   engine/ui/UiComponents.h           void RegisterUiComponents(engine::ComponentRegistry&);
//   engine/motion/MotionComponents.h   void RegisterMotionComponents(engine::ComponentRegistry&);
//   engine/audio/AudioComponents.h     void RegisterAudioComponents(engine::ComponentRegistry&);
// (declare it in namespace engine; define it in the module's .cpp). A header added after this
// file was last compiled is seen once EngineComponents.cpp is rebuilt (touch it, or build afresh).
#include "engine/assets/ComponentRegistry.h"

namespace engine {

// The core's own components: RectTransform, CanvasGroup, Canvas.
void RegisterCoreComponents(ComponentRegistry& r);

// Every engine module's components, once per process (later calls do nothing). Also installs the
// copy fallbacks that let Instantiate copy registered components.
void RegisterEngineComponents();

}  // namespace engine
