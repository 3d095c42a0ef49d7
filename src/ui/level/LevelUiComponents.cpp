#include "ui/level/LevelUiComponents.h"

#include "engine/assets/ComponentRegistry.h"

void RegisterLevelUiComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    [[maybe_unused]] auto& r = engine::ComponentRegistry::Instance();
}
