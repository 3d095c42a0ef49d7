#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/popups/GuideStep.h"
#include "ui/popups/Roll.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Sprite;
class Text;
}  // namespace engine
class EventPermeate;
class MyClickEvent;

// The tutorial overlay: darkens the screen, shows a speech bar and rings with a finger, and waits
// for a tap anywhere or for one gesture on the step's click target, which it passes through so the
// game reacts as if the overlay were not there. One overlay at a time; steps queue on it:
//   GuidePopup::CreateGuide(canvas)->Append(step1).Append(step2).OnComplete(done);
// Not a popup of the popup base: it has its own template "GuidePopup" in "prefabs/popups".
class GuidePopup final : public engine::Component {
public:
    static constexpr engine::Color kMaskColor{41 / 255.f, 32 / 255.f, 29 / 255.f, 160 / 255.f};
    static constexpr float kShowDelay = 0.3f;

    static engine::Ref<GuidePopup> guide;

    engine::Ref<MyClickEvent> raycastMask;
    engine::Ref<engine::Graphic> guideMask;
    engine::Ref<engine::Image> textBar;
    engine::Ref<engine::CanvasGroup> textGroup;
    engine::Ref<engine::Text> text;
    std::shared_ptr<const engine::Sprite> kuang_happy, kuang_sad;
    engine::Ref<EventPermeate> _eventPermeate;
    engine::Ref<engine::GameObject> maskLayer;
    // The template ring, kept hidden; bound in the template as its two parts.
    engine::Ref<engine::GameObject> rollMask, rollAnim;
    Roll roll;
    float scale = 1;

    // The overlay alive, or a new one from the template under parent; null (logged) when the
    // template cannot be made.
    static GuidePopup* CreateGuide(engine::GameObject* parent);
    static bool IsShowingGuide();

    GuidePopup& Append(GuideStep step);
    GuidePopup& OnComplete(std::function<void()> action);
    // Leaves the current step (running its onComplete) and shows the next, or ends the tutorial.
    void DoNextStep();

    const GuideStep* current() const { return _current ? &*_current : nullptr; }
    const std::vector<Roll>& rolls() const { return _rolls; }

    const char* TypeName() const override { return "GuidePopup"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show();
    void Display(int serial);
    void MakeRings();
    void ShowText();
    void TapAnywhere(bool dark);
    void ClearPassThrough();

    std::deque<GuideStep> _steps;
    std::optional<GuideStep> _current;
    std::vector<Roll> _rolls;
    std::vector<engine::Ref<engine::RectTransform>> _rollTargets;
    std::function<void()> onCompleteHandle;
    bool started_ = false;
    bool finished_ = false;
    bool waitsOnTarget_ = false;  // the shown step passes its gesture through to a live click target
    int serial_ = 0;
};
