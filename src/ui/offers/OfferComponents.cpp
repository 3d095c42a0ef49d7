#include "ui/offers/OfferComponents.h"

#include "engine/assets/ComponentRegistry.h"

void RegisterOfferComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    [[maybe_unused]] auto& r = engine::ComponentRegistry::Instance();
}
