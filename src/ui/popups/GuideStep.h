#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

enum class StepType { None = 0, Text_Only = 1, Operation_Only = 2, Custom = 3 };
// The gesture on the click target that completes a step.
enum class PointerType { PointDown = 0, PointUp = 1, PointClick = 2, PointDoubleClick = 3 };
enum class TextPosition {
    Top_Left = 0,
    Top_Center = 1,
    Top_Right = 2,
    Middle_Left = 3,
    Middle_Center = 4,
    Middle_Right = 5,
    Bottom_Left = 6,
    Bottom_Center = 7,
    Bottom_Right = 8,
};
// Where the finger sits beside its ring (it points back at the ring's centre).
enum class FingerPosition { Top_Left = 0, Top_Right = 1, Bottom_Left = 2, Bottom_Right = 3 };
enum class TextEmotion { Happy = 0, Sad = 1 };

// Centre of the text bar for a position, before the overlay's screen scale.
engine::Vector2 GuideTextPosition(TextPosition p);

// One step of a tutorial, built fluently and handed to GuidePopup::Append:
//   GuideStep::DOStep().SetStep(text, TextPosition::Top_Right, TextEmotion::Happy).AddRoll(pan)
class GuideStep {
public:
    std::function<void()> onComplete;
    StepType _type = StepType::None;
    std::string _stepText;
    TextPosition _textPosition = TextPosition::Middle_Center;
    TextEmotion _emotion = TextEmotion::Happy;
    std::vector<engine::Ref<engine::RectTransform>> _targets;
    engine::Ref<engine::GameObject> clickTarget;
    bool _isShowFinger = false;
    FingerPosition _fingerPosition = FingerPosition::Bottom_Right;
    PointerType _pointerType = PointerType::PointDown;
    float targetScale = 1;
    float rollScale = 1;
    bool isResetPos = false;
    engine::Vector3 newPos;

    static GuideStep DOStep() { return {}; }

    // Text form: an empty text changes nothing.
    GuideStep& SetStep(const std::string& text, TextPosition position, TextEmotion emo);
    // Target form: the click target is also the first (and only) ring.
    GuideStep& SetStep(engine::GameObject* clickObj, bool canShowFinger, FingerPosition position);
    GuideStep& SetStep(const std::string& text, engine::GameObject* clickObj, TextPosition position,
                       TextEmotion emo);
    // A further ring. A step that highlights nothing yet gains rings as the target form does, so a
    // text step with a ring shows it (and still continues on a tap anywhere).
    GuideStep& AddRoll(engine::RectTransform* target);

    GuideStep& SetTargetScale(float s);
    GuideStep& SetPointType(PointerType type);
    GuideStep& SetShowFinger(bool show);
    GuideStep& SetFingerPosition(FingerPosition position);
    GuideStep& ResetTargetPos(engine::Vector3 position);

private:
    void AddOperation();
};
