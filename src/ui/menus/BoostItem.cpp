/*
 * Drives one boost cell through three looks, locked, counted and selected, which a holder sets
 * with SetLocked, SetCount or SetSelected. Each look sets the toggle, the lock, the "+" and the
 * count together. The mask also follows the toggle through the listener added in Awake. A click on
 * "+" or on a locked cell opens a popup beside the cell's root.
 */
#include "ui/menus/BoostItem.h"

#include <cstdlib>

#include "MyFramework/PointerClickEvent.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "level/LevelWorld.h"
#include "ui/menus/MenuCalls.h"

namespace tw = engine::tween;

namespace {

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

engine::Text* TextUnder(engine::GameObject* g) {
    return g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

int BoostItem::LockLabel(BoostType type) {
    // The level before the unlock is named for the ultra cooker and the cake; the tooltip names
    // the first level the boost can be used in, as it does for the others.
    switch (type) {
        case BoostType::UltraCooker:
            return 12;
        case BoostType::InstantCook:
            return 27;
        case BoostType::DoublePrice:
            return 37;
        case BoostType::ComboTwist:
            return 33;
        case BoostType::AutoFeed:
            return 41;
        case BoostType::Cake:
            return 36;
        default:
            return 0;
    }
}

engine::Toggle* BoostItem::Toggle() const {
    return gameObject()->GetComponent<engine::Toggle>();
}

// Popups go beside root, or beside this cell when no root is set; an object without a parent takes
// them itself.
engine::GameObject* BoostItem::Parent() const {
    engine::RectTransform* r = root.Get();
    engine::GameObject* g = r ? r->gameObject() : gameObject();
    return g->parent() ? g->parent() : g;
}

void BoostItem::Awake() {
    engine::Ref<BoostItem> self = this;
    if (engine::Toggle* t = Toggle())
        t->onValueChanged.AddListener([self](bool on) {
            if (self) Show(self->mask, on);
        });
    if (btn_Add)
        btn_Add->onClick.AddListener([self] {
            if (self) self->OnAddClick();
        });
}

bool BoostItem::IsOn() const {
    const engine::Toggle* t = Toggle();
    return t && t->isOn();
}

void BoostItem::SetCountText(int value) {
    if (engine::Text* t = TextUnder(count.Get())) t->text = std::to_string(value);
}

void BoostItem::SetLocked() {
    isLocked_ = true;
    if (engine::Toggle* t = Toggle()) {
        t->SetIsOn(false);
        t->SetInteractable(false);
    }
    Show(lockIcon, true);
    Show(icon, false);
    Show(count, false);
    if (btn_Add) btn_Add->gameObject()->SetActive(false);
    // The handler is added once and stays after an unlock, so it tests isLocked_ at each click and
    // an unlocked cell shows no tooltip.
    if (!clickAttached_) {
        clickAttached_ = true;
        auto* click = gameObject()->AddComponent<PointerClickEvent>();
        engine::Ref<BoostItem> self = this;
        click->onClick.AddListener([self] {
            if (self && self->isLocked_) self->OnLockedClick();
        });
    }
}

// Unlocks the cell, switched off. With 0 the "+" takes the place of the count; with 3 the "+"
// hides and the label reads 3.
void BoostItem::SetCount(int num) {
    boostCount_ = num;
    isLocked_ = false;
    if (engine::Toggle* t = Toggle()) {
        t->SetInteractable(true);
        t->SetIsOn(false);
    }
    Show(lockIcon, false);
    Show(icon, true);
    if (btn_Add) btn_Add->gameObject()->SetActive(num == 0);
    Show(count, num != 0);
    if (num != 0) {
        SetCountText(num);
        Show(mask, false);
    }
}

// num is the total the label ends on, not an amount to add: from 2 with num 5 it runs from 2 up to
// 5 in 0.3 s. A hidden count is shown first and starts at 0.
void BoostItem::AddCount(int num) {
    if (isLocked_) return;
    if (count && !count->activeSelf()) {
        if (btn_Add) btn_Add->gameObject()->SetActive(false);
        Show(count, true);
        Show(mask, false);
        SetCountText(0);
    }
    engine::Text* text = TextUnder(count.Get());
    // The start is read back from the label, so a run cut short by a new one goes on from the
    // number on screen.
    const int from = text ? std::atoi(text->text.c_str()) : 0;
    countAnim_.Kill();
    engine::Ref<engine::Text> target = text;
    countAnim_ = tw::Float(static_cast<float>(from), static_cast<float>(num), 0.3f, [target](float v) {
                     if (target) target->text = std::to_string(static_cast<int>(v));
                 }).SetTarget(this);
}

// The toggle is switched on before it stops taking input, so the choice shows and the player
// cannot undo it here.
void BoostItem::SetSelected() {
    if (engine::Toggle* t = Toggle()) {
        t->SetIsOn(true);
        t->SetInteractable(false);
    }
    Show(lockIcon, false);
    if (btn_Add) btn_Add->gameObject()->SetActive(false);
    Show(count, true);
    SetCountText(boostCount_);
    Show(mask, true);
}

void BoostItem::ShakeIcon() {
    if (isLocked_ || boostCount_ <= 0 || !icon) return;
    // Rotation returns to 0 first, since a shake killed halfway would leave the icon tilted and
    // the next one would start from there.
    shakeAnim_.Kill();
    engine::RectTransform* rt = icon->rectTransform();
    rt->localRotation = 0;
    shakeAnim_ = tw::DOShakeRotation(rt, 0.2f, 15, 30, 90, false);
}

// onShowBoost fires after the popup exists and has been given its boost type; with no popup it
// does not fire.
void BoostItem::OnAddClick() {
    engine::GameObject* popup = Util::CreatePopup("BoostersSalesPopup", Parent());
    if (!popup) {
        engine::Log::Warning("BoostersSalesPopup is missing: no boost sale");
        return;
    }
    CallPopupMethod(popup, "SetBoostType", _boostType);
    onShowBoost.Invoke();
}

void BoostItem::OnLockedClick() {
    engine::GameObject* popup = Util::CreatePopup("BoostLockPopup", Parent());
    if (!popup) {
        engine::Log::Warning("BoostLockPopup is missing: no lock tooltip");
        return;
    }
    engine::Vector3 at = gameObject()->rectTransform()->position();
    at.y += 0.5f * LevelWorld::kUnit;  // the tooltip sits half a world unit above the cell
    CallPopupMethod(popup, "ShowUnlockBar", LockLabel(_boostType), at);
}
