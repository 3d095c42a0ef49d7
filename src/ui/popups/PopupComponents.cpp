#include "ui/popups/PopupComponents.h"

#include "MyFramework/EventPermeate.h"
#include "MyFramework/MyClickEvent.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/GuideMask.h"
#include "ui/popups/GuidePopup.h"

void RegisterPopupComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<GuideMask>("GuideMask").Base<engine::Graphic>().Field("holes", &GuideMask::holes);
    r.Register<GuidePopup>("GuidePopup")
        .Field("raycastMask", &GuidePopup::raycastMask)
        .Field("guideMask", &GuidePopup::guideMask)
        .Field("textBar", &GuidePopup::textBar)
        .Field("textGroup", &GuidePopup::textGroup)
        .Field("text", &GuidePopup::text)
        .Field("kuang_happy", &GuidePopup::kuang_happy)
        .Field("kuang_sad", &GuidePopup::kuang_sad)
        .Field("_eventPermeate", &GuidePopup::_eventPermeate)
        .Field("maskLayer", &GuidePopup::maskLayer)
        .Field("rollMask", &GuidePopup::rollMask)
        .Field("rollAnim", &GuidePopup::rollAnim)
        .Method("DoNextStep", &GuidePopup::DoNextStep);
}
