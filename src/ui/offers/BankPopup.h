#pragma once
#include <memory>
#include <string>

#include "engine/Object.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
struct BankData;

// The piggy bank's stage: the pot against its middle mark and total, a 36-hour countdown and the
// take button, which pays the pot (at most the total) through the reward popup.
class BankPopup final : public PopupBase {
public:
    engine::Ref<engine::Text> text_Timer;
    engine::Ref<engine::Button> btn_Help;
    engine::Ref<engine::GameObject> pig_null, pig_full;
    engine::Ref<engine::GameObject> diamondGet;
    engine::Ref<engine::GameObject> iconLost, diamondLost;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Text> text_middle, text_Total;
    engine::Ref<engine::GameObject> icon_Full;
    engine::Ref<engine::Button> btn_Buy;
    std::shared_ptr<const engine::Sprite> greyBtn, greenBtn;

    static constexpr int64_t TOTAL_TIME = 36 * 3600;  // seconds
    int rewardDiamonds = 0;

    const char* TypeName() const override { return "BankPopup"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;

    void InitData();
    void OnBuyClick();
    void OnHelpClick() {}

    // The take button's caption key of a stage ("Free" for the first), empty past the table.
    static std::string CaptionKey(int stage);
    // The countdown of a window opened at `start`: whole hours (days x 24 + hours), minutes, seconds.
    static std::string TimerText(int64_t leftSeconds);

protected:
    void Update() override;

private:
    void ShowTimer(BankData& bank);
    bool taken_ = false;
};
