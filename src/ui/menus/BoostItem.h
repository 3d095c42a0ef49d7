#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/assets/Event.h"
#include "engine/motion/Tween.h"
#include "state/BoostType.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Toggle;
}  // namespace engine

// The toggle that chooses one boost before a level: icon and count, "+" to buy when none is
// owned, a lock with a tooltip, a mask over a chosen boost. The holder decides what is locked.
class BoostItem final : public engine::Component {
public:
    BoostType _boostType = BoostType::UltraCooker;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> count;
    engine::Ref<engine::Button> btn_Add;
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::RectTransform> root;
    engine::Event<> onShowBoost;

    const char* TypeName() const override { return "BoostItem"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    bool IsOn() const;
    void SetLocked();
    void SetCount(int num);
    void AddCount(int num);
    void SetSelected();
    void ShakeIcon();
    void OnAddClick();
    void OnLockedClick();

    // The level the lock tooltip names.
    static int LockLabel(BoostType type);
    int boostCount() const { return boostCount_; }
    bool isLocked() const { return isLocked_; }

protected:
    void Awake() override;

private:
    engine::Toggle* Toggle() const;
    void SetCountText(int value);
    engine::GameObject* Parent() const;

    int boostCount_ = 0;
    bool isLocked_ = false;
    bool clickAttached_ = false;
    engine::tween::TweenHandle countAnim_;
    engine::tween::TweenHandle shakeAnim_;
};

// The five boost cells of a page.
struct BoostItems {
    engine::Ref<BoostItem> instantCook;
    engine::Ref<BoostItem> ultraCooker;
    engine::Ref<BoostItem> doublePrice;
    engine::Ref<BoostItem> comboTwist;
    engine::Ref<BoostItem> autoFeed;
};
