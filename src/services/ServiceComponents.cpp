/*
 * Maps the component names used in templates to the AdLoading and AdButton classes and their
 * fields, with a one-time entry point that also registers the framework's components.
 */
#include "services/ServiceComponents.h"

#include "MyFramework/FrameworkComponents.h"
#include "engine/RectTransform.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdButton.h"
#include "services/AdLoading.h"

void RegisterServiceComponents() {
    static bool done = false;
    if (done) return;
    // Set before registering, so a call made from within the registration returns at once.
    done = true;
    RegisterFrameworkComponents();
    RegisterServiceComponents(engine::ComponentRegistry::Instance());
}

void RegisterServiceComponents(engine::ComponentRegistry& r) {
    r.Register<AdLoading>("AdLoading").Field("tipBar", &AdLoading::tipBar).Field("load", &AdLoading::load);
    r.Register<AdButton>("AdButton")
        .Field("btn_Ad", &AdButton::btn_Ad)
        .Field("timerMask", &AdButton::timerMask)
        .Field("text_Timer", &AdButton::text_Timer)
        .Field("timerText", &AdButton::timerText)
        .Field("defaultText", &AdButton::defaultText);
}
