#pragma once

namespace engine {
class ComponentRegistry;
}

// Template fields and methods of the framework's components (widgets, localized labels, click
// sounds). Registers the engine's components first; calling it again does nothing more.
void RegisterFrameworkComponents();
void RegisterFrameworkComponents(engine::ComponentRegistry& r);
