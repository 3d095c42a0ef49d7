/*
 * Slides the coin, diamond, energy and experience bars in and out in answer to the TOP_ events.
 * Each handler sets a complete layout, naming the bars that come in, their slots and the bars that
 * leave, so handlers can follow one another in any order. ShowDefault is the one that starts its
 * slide late, and every handler first cancels such a waiting start. The groups in otherBars
 * accompany the default layout and are hidden in the rest.
 */
#include "ui/popups/TopBar.h"

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace tw = engine::tween;

namespace {

// Falls back to the bar itself, so the result is null only when the bar is gone.
engine::RectTransform* IconOf(engine::RectTransform* bar) {
    if (!bar) return nullptr;
    engine::GameObject* icon = bar->gameObject()->Find("Icon");
    return icon ? icon->rectTransform() : bar;
}

// No fallback to the bar here: callers scale the result, and that would resize the whole bar.
engine::RectTransform* AddButtonOf(engine::RectTransform* bar) {
    if (!bar) return nullptr;
    engine::GameObject* add = bar->gameObject()->Find("Btn_Add");
    return add ? add->rectTransform() : nullptr;
}

void SetDiamondButton(engine::RectTransform* bar, bool on) {
    if (!bar) return;
    if (auto* b = bar->gameObject()->GetComponent<engine::Button>()) b->SetEnabled(on);
}

}  // namespace

void TopBar::Start() {
    _instance = this;
    // Comes before the size check, so the events are heard even when the canvas has no size yet.
    OnRegister();
    const engine::Vector2 screen = engine::Runtime::Current().canvasSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Screen proportion relative to 1280 x 720: 1024 x 768 gives 0.75, 1600 x 720 gives 1.25.
    // Screens narrower than 16:9 shrink the whole bar and both sides of the groups; wider ones
    // stretch the groups' width alone.
    scale = screen.x * 720.0f / (screen.y * 1280.0f);
    const bool narrow = screen.y / screen.x > 0.5625f;
    if (narrow) rectTransform()->localScale = {scale, scale, 1};
    for (const auto& group : otherBars) {
        engine::CanvasGroup* g = group.Get();
        if (!g) continue;
        // A reference, so the changes below act on the group's rectangle directly.
        engine::Vector2& size = g->rectTransform()->sizeDelta;
        size.x *= scale;
        if (narrow) size.y *= scale;
    }
}

void TopBar::OnDestroy() {
    CancelPendingShow();
    OnRemove();
    // A newer top bar may already have taken the slot in its Start and must keep it.
    if (_instance == this) _instance = nullptr;
}

// Puts the bars in their default places without animation, then starts listening.
void TopBar::OnRegister() {
    const std::pair<engine::RectTransform*, float> places[] = {{expBar.Get(), kExpX},
                                                               {coinBar.Get(), kCoinX},
                                                               {diamondBar.Get(), kDiamondX},
                                                               {energyBar.Get(), kEnergyX}};
    for (auto [bar, x] : places)
        if (bar) bar->anchoredPosition = {x, kShownY};
    for (const auto& group : otherBars)
        if (engine::CanvasGroup* g = group.Get()) {
            g->alpha = 1;
            g->rectTransform()->localScale = {1, 1, 1};
        }
    AddBarListeners();
}

void TopBar::OnRemove() {
    RemoveBarListeners();
}

void TopBar::AddBarListeners() {
    EventMgr::AddEventListener(EventType::TOP_SHOW_DEFAULT, this, &TopBar::ShowDefault);
    EventMgr::AddEventListener(EventType::TOP_HIDE_ALL, this, &TopBar::HideAll);
    EventMgr::AddEventListener(EventType::TOP_SHOW_SHOP, this, &TopBar::ShopTop);
    EventMgr::AddEventListener(EventType::TOP_SHOW_COIN_AND_DIAMOND, this, &TopBar::ShowCoinAndDiamond);
    EventMgr::AddEventListener(EventType::TOP_SHOW_EXP, this, &TopBar::ShowExp);
    EventMgr::AddEventListener(EventType::TOP_SHOW_COIN, this, &TopBar::ShowCoin);
}

// Has to mirror AddBarListeners line by line; a listener left behind would outlive the object.
void TopBar::RemoveBarListeners() {
    EventMgr::RemoveEventListener(EventType::TOP_SHOW_DEFAULT, this, &TopBar::ShowDefault);
    EventMgr::RemoveEventListener(EventType::TOP_HIDE_ALL, this, &TopBar::HideAll);
    EventMgr::RemoveEventListener(EventType::TOP_SHOW_SHOP, this, &TopBar::ShopTop);
    EventMgr::RemoveEventListener(EventType::TOP_SHOW_COIN_AND_DIAMOND, this, &TopBar::ShowCoinAndDiamond);
    EventMgr::RemoveEventListener(EventType::TOP_SHOW_EXP, this, &TopBar::ShowExp);
    EventMgr::RemoveEventListener(EventType::TOP_SHOW_COIN, this, &TopBar::ShowCoin);
}

void TopBar::MoveIn(engine::RectTransform* bar, engine::Vector2 place) {
    if (!bar) return;
    // Ends a MoveOut still under way, whose completion would otherwise switch the bar off after
    // its return.
    tw::Kill(bar);
    bar->gameObject()->SetActive(true);
    tw::DOAnchorPos(bar, place, kMoveSeconds).SetEase(tw::Ease::OutSine);
}

void TopBar::MoveOut(engine::RectTransform* bar) {
    if (!bar) return;
    tw::Kill(bar);
    engine::Ref<engine::GameObject> go = bar->gameObject();
    // Keeps the current x, so the bar leaves vertically from whichever slot it occupies. It is
    // switched off when the slide ends, not before.
    tw::DOAnchorPos(bar, {bar->anchoredPosition.x, kHiddenY}, kMoveSeconds)
        .SetEase(tw::Ease::OutSine)
        .OnComplete([go] {
            if (engine::GameObject* g = go.Get()) g->SetActive(false);
        });
}

void TopBar::CancelPendingShow() {
    if (pendingShow_) pendingShow_.Kill();
}

// The bars wait 0.15 s, so another event in that time replaces this layout before they move: with
// HideAll right after, they never slide in. The other groups do not wait.
void TopBar::ShowDefault() {
    CancelPendingShow();
    pendingShow_ = tw::DelayedCall(this, 0.15f, [this] {
        MoveIn(expBar.Get(), {kExpX, kShownY});
        MoveIn(coinBar.Get(), {kCoinX, kShownY});
        MoveIn(diamondBar.Get(), {kDiamondX, kShownY});
        MoveIn(energyBar.Get(), {kEnergyX, kShownY});
        // Brings back the add button that ShopTop shrank to zero, with a slight overshoot to 1.1
        // before it settles at 1.
        if (engine::RectTransform* add = AddButtonOf(diamondBar.Get())) {
            tw::Kill(add);
            tw::Sequence()
                .Insert(0.05f, tw::DOScale(add, 1.1f, 0.15f))
                .Insert(0.2f, tw::DOScale(add, 1.0f, 0.1f))
                .SetTarget(add);
        }
        engine::Ref<engine::RectTransform> diamond = diamondBar;
        // The button that ShopTop disabled works again once the bar has had time to arrive.
        tw::DelayedCall(this, kMoveSeconds, [diamond] { SetDiamondButton(diamond.Get(), true); });
    });
    ShowOtherBars();
}

void TopBar::HideAll() {
    CancelPendingShow();
    MoveOut(expBar.Get());
    MoveOut(coinBar.Get());
    MoveOut(diamondBar.Get());
    MoveOut(energyBar.Get());
    HideOtherBars();
}

void TopBar::ShopTop() {
    CancelPendingShow();
    MoveOut(expBar.Get());
    MoveOut(coinBar.Get());
    MoveOut(energyBar.Get());
    // The diamond bar takes the slot that the experience bar is leaving.
    MoveIn(diamondBar.Get(), {kExpX, kShownY});
    // The bar stays visible, but its button is disabled and its add button shrinks away;
    // ShowDefault restores both.
    SetDiamondButton(diamondBar.Get(), false);
    if (engine::RectTransform* add = AddButtonOf(diamondBar.Get())) {
        tw::Kill(add);
        tw::DOScale(add, 0, 0.1f);
    }
    HideOtherBars();
}

void TopBar::ShowCoinAndDiamond() {
    CancelPendingShow();
    MoveOut(expBar.Get());
    MoveOut(energyBar.Get());
    // Coins move into the experience slot, while diamonds keep their own.
    MoveIn(coinBar.Get(), {kExpX, kShownY});
    MoveIn(diamondBar.Get(), {kDiamondX, kShownY});
    HideOtherBars();
}

void TopBar::ShowExp() {
    CancelPendingShow();
    MoveIn(expBar.Get(), {kExpX, kShownY});
    MoveOut(coinBar.Get());
    MoveOut(diamondBar.Get());
    MoveOut(energyBar.Get());
    HideOtherBars();
}

void TopBar::ShowCoin() {
    CancelPendingShow();
    MoveOut(expBar.Get());
    MoveOut(diamondBar.Get());
    MoveOut(energyBar.Get());
    MoveIn(coinBar.Get(), {kExpX, kShownY});
    HideOtherBars();
}

void TopBar::ShowOtherBars() {
    for (const auto& group : otherBars) {
        engine::CanvasGroup* g = group.Get();
        if (!g) continue;
        engine::RectTransform* rt = g->rectTransform();
        // Scale and fade have different targets, so both are stopped; a leftover hide would switch
        // the group off again.
        tw::Kill(rt);
        tw::Kill(g);
        g->gameObject()->SetActive(true);
        tw::DOScale(rt, 1, kMoveSeconds).SetEase(tw::Ease::OutSine);
        tw::DOFade(g, 1, 0.2f);
    }
}

void TopBar::HideOtherBars() {
    for (const auto& group : otherBars) {
        engine::CanvasGroup* g = group.Get();
        if (!g) continue;
        engine::RectTransform* rt = g->rectTransform();
        tw::Kill(rt);
        tw::Kill(g);
        engine::Ref<engine::GameObject> go = g->gameObject();
        // The group grows to twice its size while it fades, and is switched off when the growth
        // ends.
        tw::DOScale(rt, 2, kMoveSeconds).SetEase(tw::Ease::OutSine).OnComplete([go] {
            if (engine::GameObject* o = go.Get()) o->SetActive(false);
        });
        tw::DOFade(g, 0, 0.2f);
    }
}

// RewardPopup::TargetOf uses these three icons as the targets of its flying rewards.
engine::RectTransform* TopBar::CoinIcon() const {
    return IconOf(coinBar.Get());
}
engine::RectTransform* TopBar::DiamondIcon() const {
    return IconOf(diamondBar.Get());
}
engine::RectTransform* TopBar::EnergyIcon() const {
    return IconOf(energyBar.Get());
}
