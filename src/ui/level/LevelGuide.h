#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// One step of the tutorial overlay as the level screen asks for it: a text key, its bar's place
// (TextPosition's values), rings, and the object whose gesture ends the step.
struct LevelGuideStep {
    std::string textKey;
    int textPosition = 4;  // Middle_Center
    std::vector<engine::RectTransform*> targets;
    engine::GameObject* clickTarget = nullptr;
    bool showFinger = false;
    int gesture = 2;  // PointClick
};

class LevelGuide {
public:
    enum TextPosition { Top_Left = 0, Bottom_Left = 6, Bottom_Center = 7 };

    // Shows one step under parent and calls onComplete when the player has done it; false when
    // no overlay could be shown. The tutorial overlay by default; tests put a recorder here.
    using ShowFn = std::function<bool(engine::GameObject* parent, const LevelGuideStep& step,
                                      std::function<void()> onComplete)>;
    static ShowFn& Show();
    static std::function<bool()>& IsShowing();

    // Shows the step, or when no overlay can be shown logs it and goes on at once, so a tier
    // is never left waiting for a tap on nothing.
    static void Run(engine::GameObject* parent, const LevelGuideStep& step, std::function<void()> onComplete);
    static bool Showing();
};
