#pragma once
#include "engine/Object.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// Asks before a level that took an energy is left: Quit goes to the map screen (after offering to
// keep a running win streak), Continue resumes; the close button goes back to the pause popup.
class ExitPopup final : public PopupBase {
public:
    engine::Ref<engine::Button> btn_Quit;
    engine::Ref<engine::Button> btn_Continue;
    engine::Ref<engine::GameObject> particle;

    const char* TypeName() const override { return "ExitPopup"; }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;

    void OnQuitClick();
    void OnContinueClick();

private:
    bool chosen_ = false;
};
