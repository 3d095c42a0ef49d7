#pragma once
#include <functional>

#include "engine/Object.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class MySlider;

// The warning before a level is left while a win streak runs: the count of wins on a bar of 17,
// quit (the streak is lost) or keep playing. Its close button stays hidden.
//   GameObject* go = Util::CreatePopup("StreakCutPopup", parent);
//   Offers::Call(go, "SetComplete", std::function<void()>(...));  // keep playing (optional)
//   Offers::Call(go, "SetOnQuit", std::function<void()>(...));    // after the streak is reset
class StreakCutPopup final : public PopupBase {
public:
    static constexpr int kStreakSteps = 17;

    engine::Ref<MySlider> _Slider;
    engine::Ref<engine::Text> text_Current;
    engine::Ref<engine::Button> btn_Quit;
    engine::Ref<engine::Button> btn_Keep;
    std::function<void()> onQuit;

    const char* TypeName() const override { return "StreakCutPopup"; }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;

    void SetOnQuit(std::function<void()> action) { onQuit = std::move(action); }
    void OnQuitClick();
    void OnKeepPlayingClick();

private:
    bool chosen_ = false;  // one choice per popup, however fast the taps
    void Choose();
};
