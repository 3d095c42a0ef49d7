#pragma once
#include <memory>
#include <string>

#include "MyFramework/EventMgr.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

// One restaurant's house on a map: open, locked with its key counter, ready to open, or coming
// soon. A click opens the restaurant popup, the unlock popup or the coming-soon notice.
class HouseView final : public engine::Component {
public:
    int houseIndex = 0;  // counted over all maps
    std::shared_ptr<const engine::Sprite> newImage;
    engine::Ref<engine::GameObject> keyBar;
    std::shared_ptr<const engine::Sprite> lockedSprite;
    std::shared_ptr<const engine::Sprite> unlockSprite;
    engine::Ref<engine::GameObject> anim;
    std::shared_ptr<const engine::Sprite> lockedRes;
    std::shared_ptr<const engine::Sprite> unlockRes;
    std::shared_ptr<const engine::Sprite> commingSp;
    engine::Ref<engine::GameObject> parent;  // "Canvas", found at start

    static constexpr float kUnlockSeconds = 1.7f;

    const char* TypeName() const override { return "HouseView"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    int HouseIndex() const { return houseIndex; }

    void OnHouseClick();
    void OnUnlockRestaurant(int totalRes);
    void OnShowLevelPopup(int totalRes);

    // What the house shows, for tests and the unlock animation.
    enum class Look { Open, Locked, Ready, ComingSoon };
    Look look() const { return look_; }

    // The key counter of a locked house: owned keys grey with the slash, then the need.
    static std::string KeyText(int keys, int need);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyLook();
    engine::Image* HouseImage() const;
    engine::Image* KeyBarImage() const;
    void SetKeyTexts(bool showKey, bool showOpen, const std::string& keyText);
    // Creates a popup under `parent` (or Canvas); logs when the template is missing.
    engine::GameObject* Open(const std::string& name, bool underCanvas);

    Look look_ = Look::Open;
    EventMgr::Subscriptions subs_;
};
