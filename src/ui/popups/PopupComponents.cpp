#include "ui/popups/PopupComponents.h"

#include "engine/assets/ComponentRegistry.h"

void RegisterPopupComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    [[maybe_unused]] auto& r = engine::ComponentRegistry::Instance();
}
