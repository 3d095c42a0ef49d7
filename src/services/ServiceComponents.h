#pragma once

namespace engine {
class ComponentRegistry;
}

// Template names of the services' components (AdLoading, AdButton). Registers the framework's
// first; calling it again does nothing more.
void RegisterServiceComponents();
void RegisterServiceComponents(engine::ComponentRegistry& r);
