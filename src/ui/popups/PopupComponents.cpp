#include "ui/popups/PopupComponents.h"

#include "engine/RectTransform.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/popups/PopupBase.h"

void RegisterPopupComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = engine::ComponentRegistry::Instance();
    // Concrete too: a popup that needs nothing beyond the opening and closing uses it as it is.
    r.Register<PopupBase>("PopupBase")
        .Field("btn_Close", &PopupBase::btn_Close)
        .Field("bar", &PopupBase::bar)
        .Field("mask", &PopupBase::mask)
        .Field("_group", &PopupBase::_group)
        .Method("OnCloseClick", &PopupBase::OnCloseClick);
}
