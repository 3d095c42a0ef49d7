#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class Sprite;
class Text;
}  // namespace engine

// Opens the next restaurant with keys: the house's picture, the keys collected against those
// needed, and either Find (to the current restaurant's levels, to earn keys) or Open.
class NewRestaurantPopup final : public PopupBase {
public:
    engine::Ref<engine::Button> btn_Find;
    engine::Ref<engine::Button> btn_Open;
    engine::Ref<engine::Text> text_Key;
    std::function<void(int)> onUnlock;  // the restaurant just opened, counted over all maps

    const char* TypeName() const override { return "NewRestaurantPopup"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnRegister() override;
    void InitView() override;
    void OnCloseClick() override;

    void ViewRestaurant(int index, std::shared_ptr<const engine::Sprite> bg);
    void OnFindClick();
    void OnOpenClick();

    static std::string KeyText(int keys, int need);

    int index() const { return index_; }
    bool CanOpen() const { return canOpen_; }

private:
    int index_ = -1;
    bool canOpen_ = false;
    bool done_ = false;  // Find or Open ran; later taps do nothing
};
