/*
 * Puts one tutorial step of the level screen on the overlay and reports whether that worked. Run
 * hands the step to a replaceable show function, ShowOnOverlay by default, and calls the
 * completion itself when that function is empty or returns false.
 */
#include "ui/level/LevelGuide.h"

#include "MyFramework/LocalizationMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "ui/popups/GuidePopup.h"
#include "ui/popups/GuideStep.h"

namespace {

// The level screen's step as a step of the tutorial overlay, its text localized.
bool ShowOnOverlay(engine::GameObject* parent, const LevelGuideStep& s, std::function<void()> onComplete) {
    GuidePopup* overlay = GuidePopup::CreateGuide(parent);
    if (!overlay) return false;
    const std::string text = LocalizationMgr::Instance().GetValue(s.textKey);
    const auto position = static_cast<TextPosition>(s.textPosition);
    GuideStep step = GuideStep::DOStep();
    if (s.clickTarget)
        step.SetStep(text, s.clickTarget, position, TextEmotion::Happy)
            .SetShowFinger(s.showFinger)
            .SetPointType(static_cast<PointerType>(s.gesture));
    else
        step.SetStep(text, position, TextEmotion::Happy);
    // The click target already went in through SetStep, so a target list that repeats it adds no
    // second roll; null entries are skipped.
    for (engine::RectTransform* target : s.targets)
        if (target && (!s.clickTarget || target != s.clickTarget->rectTransform())) step.AddRoll(target);
    overlay->Append(std::move(step));
    if (onComplete) overlay->OnComplete(std::move(onComplete));
    return true;
}

}  // namespace

LevelGuide::ShowFn& LevelGuide::Show() {
    // Returned by reference, so assigning to Show() replaces the function for every later Run.
    static ShowFn fn = ShowOnOverlay;
    return fn;
}

std::function<bool()>& LevelGuide::IsShowing() {
    static std::function<bool()> fn = [] { return GuidePopup::IsShowingGuide(); };
    return fn;
}

void LevelGuide::Run(engine::GameObject* parent, const LevelGuideStep& step,
                     std::function<void()> onComplete) {
    // onComplete is passed as a copy, which leaves Run its own to call in the fallback below.
    if (Show() && Show()(parent, step, onComplete)) return;
    engine::Log::Error("no tutorial overlay for \"" + step.textKey + "\"");
    if (onComplete) onComplete();
}

bool LevelGuide::Showing() {
    return IsShowing() && IsShowing()();
}
