#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

// The base of the game's popup windows: click sound and screen fit when created, the opening
// animation (input blocked by `mask` for its first 0.3 s, the close button usable once it has
// grown in), and the closing animation that destroys the popup.
//
// Writing a popup:
//   class ShopPopup final : public PopupBase {
//       const char* TypeName() const override { return "ShopPopup"; }
//       void OnRegister() override;   // listeners and button handlers (runs before InitAdapt)
//       void InitView() override;     // fill the contents, then PopupBase::InitView() to animate
//       void OnRemove() override;     // remove what OnRegister added
//       void OnCloseClick() override; // only when closing does more; end in PopupBase::OnCloseClick()
//   };
// Register it in src/ui/popups/PopupComponents.cpp with `.Base<PopupBase>()` so the template
// binds `btn_Close`, `bar` and `mask`. The template is "assets/prefabs/popups/ShopPopup.json":
// a stretched root holding the component, a "Bar" panel, the close button, and a full-screen
// "Mask" (a transparent image, last child so it lies on top). Open it by name:
//   GameObject* go = Util::CreatePopup("ShopPopup", parent);   // null (and logged) if missing
//   if (go) go->GetComponent<ShopPopup>()->SetComplete(...);
// `onComplete` belongs to the opener; the base never runs it, a subclass does (ChainClose).
class PopupBase : public engine::Component {
public:
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::RectTransform> bar;
    engine::Ref<engine::GameObject> mask;
    float scale = 1;
    engine::Ref<engine::CanvasGroup> _group;
    std::function<void()> onComplete;

    const char* TypeName() const override { return "PopupBase"; }

    virtual void InitAdapt();
    virtual void OnRegister() {}
    virtual void InitView();
    virtual void ShowButton(engine::RectTransform* button, float delay);
    virtual void OnRemove() {}
    virtual void OnCloseClick();

    void SetComplete(std::function<void()> action) { onComplete = std::move(action); }

    // The screen-fit rule every panel follows: 1 on 16:9 and wider, width x 720 / (height x 1280)
    // on narrower screens.
    static float AdaptScale();

    // Hand-overs between popups.
    // Replace: opens `name` under this popup's parent and destroys this one 0.01 s later without
    // the closing animation. When the other cannot be opened this one stays and null is returned.
    engine::GameObject* ReplaceWith(const std::string& name);
    // Chain close: with an `onComplete`, runs it and destroys this popup 0.01 s later; without
    // one, raises TOP_SHOW_DEFAULT and plays the base closing animation.
    void ChainClose();
    // Hide and return: opens `name` under this popup's parent and hides this one until
    // SHOW_HIDED_POPUP is raised or the action of ReturnAction() runs. When the other cannot be
    // opened this one stays shown and null is returned.
    engine::GameObject* HideAndOpen(const std::string& name);
    // Hides this popup until SHOW_HIDED_POPUP or ReturnAction() brings it back.
    void HideUntilReturn();
    // An action that shows this popup again; harmless once the popup is gone.
    std::function<void()> ReturnAction();
    // Shows the hidden popup again (the SHOW_HIDED_POPUP listener).
    void ShowHided();
    bool IsHidden() const { return hidden_; }

    // Delayed work that must outlive the popup runs on the persistent host; `owner` (may be null)
    // cancels it when destroyed first.
    static void RunOnHost(float seconds, std::function<void()> fn, engine::Object* owner = nullptr);

    // For tests and subclasses: whether the close animation has begun.
    bool IsClosing() const { return closing_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StopListeningForReturn();

    bool closing_ = false;
    bool hidden_ = false;
    bool listeningReturn_ = false;
};
