#pragma once

namespace engine {

class ComponentRegistry;

// Template fields of the UI components (Image, Text, Button, ScrollRect...) and of the particle
// emitter.
void RegisterUiComponents(ComponentRegistry& r);

}  // namespace engine
