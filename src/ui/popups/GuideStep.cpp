/*
 * Collects the data of one tutorial step and derives its type from what has been added. Text alone
 * gives Text_Only, a target or ring alone gives Operation_Only, and both, in either order, give
 * Custom. A step with neither stays None, which GuidePopup passes over without showing it. The
 * setters return the step for chaining.
 */
#include "ui/popups/GuideStep.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

engine::Vector2 GuideTextPosition(TextPosition p) {
    switch (p) {
        case TextPosition::Top_Left:
            return {-292.5f, 171.5f};
        case TextPosition::Top_Center:
            return {0, 171.5f};
        case TextPosition::Top_Right:
            return {292.5f, 171.5f};
        case TextPosition::Middle_Left:
            return {-292.5f, 0};
        case TextPosition::Middle_Center:
            return {0, 0};
        case TextPosition::Middle_Right:
            return {292.5f, 0};
        case TextPosition::Bottom_Left:
            return {-292.5f, -171.5f};
        case TextPosition::Bottom_Center:
            return {0, -171.5f};
        // Narrower than the other corners, so the bar clears the right-hand buttons.
        case TextPosition::Bottom_Right:
            return {221.5f, -171.5f};
    }
    // Reached only by a value outside the enum.
    return {0, 0};
}

GuideStep& GuideStep::SetStep(const std::string& text, TextPosition position, TextEmotion emo) {
    if (text.empty()) return *this;
    _stepText = text;
    _textPosition = position;
    _emotion = emo;
    if (_type == StepType::None) _type = StepType::Text_Only;
    if (_type == StepType::Operation_Only) _type = StepType::Custom;
    return *this;
}

GuideStep& GuideStep::SetStep(engine::GameObject* clickObj, bool canShowFinger, FingerPosition position) {
    clickTarget = engine::Ref<engine::GameObject>(clickObj);
    // Rings added earlier are dropped, so AddRoll has to follow this call. That keeps the click
    // object at index 0, where MakeRings expects it.
    _targets.clear();
    if (clickObj) _targets.emplace_back(clickObj->rectTransform());
    _isShowFinger = canShowFinger;
    _fingerPosition = position;
    // Runs for a null object too: a text step then becomes Custom without a ring and continues on
    // a tap anywhere.
    AddOperation();
    return *this;
}

GuideStep& GuideStep::SetStep(const std::string& text, engine::GameObject* clickObj, TextPosition position,
                              TextEmotion emo) {
    SetStep(text, position, emo);
    // Turns the finger off and resets its position, so SetShowFinger and SetFingerPosition belong
    // after this call.
    return SetStep(clickObj, false, FingerPosition::Bottom_Right);
}

GuideStep& GuideStep::AddRoll(engine::RectTransform* target) {
    if (!target) return *this;
    _targets.emplace_back(target);
    AddOperation();
    return *this;
}

void GuideStep::AddOperation() {
    // At most one of the two tests applies, since the first yields Operation_Only, which the
    // second does not match.
    if (_type == StepType::None) _type = StepType::Operation_Only;
    if (_type == StepType::Text_Only) _type = StepType::Custom;
}

GuideStep& GuideStep::SetTargetScale(float s) {
    targetScale = s;
    return *this;
}
GuideStep& GuideStep::SetPointType(PointerType type) {
    _pointerType = type;
    return *this;
}
GuideStep& GuideStep::SetShowFinger(bool show) {
    _isShowFinger = show;
    return *this;
}
GuideStep& GuideStep::SetFingerPosition(FingerPosition position) {
    _fingerPosition = position;
    return *this;
}
// Moves only the ring of the click target; further rings stay on their own targets.
GuideStep& GuideStep::ResetTargetPos(engine::Vector3 position) {
    newPos = position;
    isResetPos = true;
    return *this;
}
