#include "ui/menus/MenuComponents.h"

#include "engine/assets/ComponentRegistry.h"

void RegisterMenuComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    [[maybe_unused]] auto& r = engine::ComponentRegistry::Instance();
}
