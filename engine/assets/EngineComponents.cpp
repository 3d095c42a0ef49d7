/*
 * Binds JSON field names to members of the core components, then lets the UI, motion and audio
 * modules add theirs to the same registry instance. A module takes part when its header is found
 * at compile time; the same test guards both its include and its call, so the two must change
 * together.
 */
#include "engine/assets/EngineComponents.h"

#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#if __has_include("engine/ui/UiComponents.h")
#include "engine/ui/UiComponents.h"
#endif
#if __has_include("engine/motion/MotionComponents.h")
#include "engine/motion/MotionComponents.h"
#endif
#if __has_include("engine/audio/AudioComponents.h")
#include "engine/audio/AudioComponents.h"
#endif

namespace engine {

void RegisterCoreComponents(ComponentRegistry& r) {
    // The quoted names are the keys that templates write. A renamed member needs only its pointer
    // changed here, but a changed string no longer matches existing templates.
    r.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("localScale", &RectTransform::localScale)
        .Field("localRotation", &RectTransform::localRotation)
        .Field("localZ", &RectTransform::localZ);
    r.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // Scenes' UI roots carry it; the UI module may add fields to it.
    r.Register<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
}

void InstallCloneFallbacks();

void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a nested call made during registration returns at once
    // instead of registering twice.
    done = true;
    InstallCloneFallbacks();
    ComponentRegistry& r = ComponentRegistry::Instance();
    RegisterCoreComponents(r);
#if __has_include("engine/ui/UiComponents.h")
    RegisterUiComponents(r);
#endif
#if __has_include("engine/motion/MotionComponents.h")
    RegisterMotionComponents(r);
#endif
#if __has_include("engine/audio/AudioComponents.h")
    RegisterAudioComponents(r);
#endif
}

}  // namespace engine
