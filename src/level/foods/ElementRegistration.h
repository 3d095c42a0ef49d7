#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "level/kitchen/KitchenComponents.h"

// Runs Body once per program, after the kitchen components the elements derive from are known.
template <void (*Body)(engine::ComponentRegistry&)>
void RegisterElementsOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterKitchenComponents();
    Body(engine::ComponentRegistry::Instance());
}
