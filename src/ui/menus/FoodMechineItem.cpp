/*
 * Fills and animates one row of three cells whose icon, pips and lock are found by child name at
 * each use. HideAll comes first: it adds the toggle listeners and clears the row, after which
 * SetFood gives a cell its index and SetLock or SetFoodOrMachine shows it. ShowLevelUpAnim later
 * brings a cell to its new icon and pips. The blink handles, one per cell, are stopped before a
 * new blink begins.
 */
#include "ui/menus/FoodMechineItem.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace tw = engine::tween;
using engine::tween::Ease;

namespace {

void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

// Width and height at rest. The level-up changes the height alone, up to 182 and down to 112, and
// ends back on this.
constexpr float kIconSize = 140;

}  // namespace

std::unique_ptr<engine::Component> FoodMechineItem::Clone() const {
    auto copy = CloneAs(*this);
    // A copy binds its own toggles and runs no blink of the original.
    auto* row = static_cast<FoodMechineItem*>(copy.get());
    // Bind returns at once when bound_ is set, so a copy that kept it would get no listeners for
    // its own cells.
    row->bound_ = false;
    row->tempLevelAnims = {};
    return copy;
}

// An index outside the list gives null, as an empty entry does; the lookups by cell pass that on,
// so a short row simply shows less.
engine::GameObject* FoodMechineItem::Cell(int index) const {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(index)].Get();
}

engine::Toggle* FoodMechineItem::ToggleAt(int index) const {
    engine::GameObject* cell = Cell(index);
    return cell ? cell->GetComponent<engine::Toggle>() : nullptr;
}

engine::GameObject* FoodMechineItem::Light(int index) const {
    if (index < 0 || index >= static_cast<int>(lights.size())) return nullptr;
    return lights[static_cast<size_t>(index)].Get();
}

engine::GameObject* FoodMechineItem::Recommend(int index) const {
    engine::GameObject* cell = Cell(index);
    return cell ? cell->Find("Recommend") : nullptr;
}

engine::Image* FoodMechineItem::Pip(int index, int level) const {
    engine::GameObject* cell = Cell(index);
    engine::GameObject* pip = cell ? cell->Find("Level/Image" + std::to_string(level)) : nullptr;
    return pip ? pip->GetComponent<engine::Image>() : nullptr;
}

bool FoodMechineItem::Blinking(int index) const {
    return index >= 0 && index < 3 && tempLevelAnims[static_cast<size_t>(index)].IsActive();
}

// The listener reads foodIndexs when a cell is switched on, so a later SetFood changes what it
// reports without binding again. Switching off reports nothing.
void FoodMechineItem::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Ref<FoodMechineItem> self = this;
    for (int c = 0; c < 3; ++c)
        if (engine::Toggle* t = ToggleAt(c))
            t->onValueChanged.AddListener([self, c](bool on) {
                if (self && on) self->onViewFood.Invoke(self->foodIndexs[static_cast<size_t>(c)]);
            });
}

void FoodMechineItem::HideAll() {
    Bind();
    for (int c = 0; c < 3; ++c) {
        SetActive(Cell(c), false);
        SetActive(Light(c), false);
    }
}

void FoodMechineItem::SetFood(int index, int foodIndex) {
    if (index >= 0 && index < 3) foodIndexs[static_cast<size_t>(index)] = foodIndex;
}

void FoodMechineItem::SetLock(int index) {
    engine::GameObject* cell = Cell(index);
    if (!cell) return;
    cell->SetActive(true);
    SetActive(cell->Find("Icon"), false);
    SetActive(cell->Find("Level"), false);
    SetActive(cell->Find("LockIcon"), true);
}

// Level 1 shows pips 0 and 1 and hides pip 2; a negative level hides all three.
void FoodMechineItem::ShowPips(int index, int level) {
    for (int k = 0; k < 3; ++k)
        if (engine::Image* pip = Pip(index, k)) pip->gameObject()->SetActive(level >= k);
}

// The fade can be stopped at any alpha, so white brings the pip back to full.
void FoodMechineItem::StopBlink(int index) {
    tempLevelAnims[static_cast<size_t>(index)].Kill();
    if (engine::Image* pip = Pip(index, 1)) pip->color = engine::Color::White();
}

// Half a second out and half a second in, repeated until StopBlink kills it.
void FoodMechineItem::StartBlink(int index) {
    engine::Image* pip = Pip(index, 1);
    if (!pip) return;
    tempLevelAnims[static_cast<size_t>(index)] = tw::Sequence()
                                                     .Append(tw::DOFade(pip, 0.0f, 0.5f))
                                                     .Append(tw::DOFade(pip, 1.0f, 0.5f))
                                                     .SetLoops(-1)
                                                     .SetTarget(pip);
}

void FoodMechineItem::SetFoodOrMachine(int index, int level, SpritePtr iconSp, bool isTempLevel) {
    engine::GameObject* cell = Cell(index);
    if (!cell) return;
    cell->SetActive(true);
    SetActive(Light(index), true);
    if (engine::GameObject* icon = cell->Find("Icon")) {
        icon->SetActive(true);
        if (auto* img = icon->GetComponent<engine::Image>()) img->SetSprite(std::move(iconSp));
    }
    SetActive(cell->Find("Level"), true);
    ShowPips(index, level);
    StopBlink(index);
    if (isTempLevel) StartBlink(index);
    SetActive(cell->Find("LockIcon"), false);
}

// onComplete runs at once when the cell or its icon is missing, otherwise after both size
// sequences: 0.25 s, then 0.01 + 0.25 + 0.25 + 0.2, about 0.96 s in all. It is not called if the
// row or the icon goes away during the first.
void FoodMechineItem::ShowLevelUpAnim(int index, int level, SpritePtr iconSp, bool hideAnim,
                                      std::function<void()> onComplete) {
    engine::GameObject* cell = Cell(index);
    if (!cell || index < 0 || index > 2) {
        if (onComplete) onComplete();
        return;
    }
    StopBlink(index);
    if (!hideAnim) StartBlink(index);
    if (engine::GameObject* glow = cell->Find("glow 1")) {
        glow->SetActive(true);
        if (auto* ps = glow->GetComponent<engine::ParticleSystem>()) {
            // Stopping first lets the glow start over when an earlier burst still plays.
            ps->Stop(true);
            ps->Play();
        }
    }
    engine::GameObject* icon = cell->Find("Icon");
    if (!icon) {
        if (onComplete) onComplete();
        return;
    }
    icon->SetActive(true);
    engine::RectTransform* rt = icon->rectTransform();
    tw::Kill(rt);
    const float y = rt->anchoredPosition.y;
    rt->sizeDelta = {kIconSize, kIconSize};
    // The hop runs beside the size change: 18 units up and back in 0.6 s, with y as its resting
    // height.
    tw::Sequence()
        .Append(tw::DOAnchorPosY(rt, y + 18, 0.3f))
        .Append(tw::DOAnchorPosY(rt, y, 0.3f))
        .SetTarget(rt);
    // Stretched up and settled back in the same quarter second, then the new look bounces in.
    engine::Ref<FoodMechineItem> self = this;
    engine::Ref<engine::GameObject> iconRef = icon;
    tw::Sequence()
        .Append(tw::DOSizeDelta(rt, {kIconSize, 182}, 0.125f))
        .Append(tw::DOSizeDelta(rt, {kIconSize, kIconSize}, 0.125f))
        .AppendCallback([self, iconRef, index, level, iconSp, onComplete] {
            // The sprite changes here, with the icon back at rest size. The lock goes and the
            // level row shows as well, so a locked cell can be levelled up straight away.
            if (!self || !iconRef) return;
            if (auto* img = iconRef->GetComponent<engine::Image>()) img->SetSprite(iconSp);
            if (engine::GameObject* cell = self->Cell(index)) {
                SetActive(cell->Find("Level"), true);
                SetActive(cell->Find("LockIcon"), false);
            }
            self->ShowPips(index, level);
            engine::RectTransform* r = iconRef->rectTransform();
            tw::Sequence()
                .AppendInterval(0.01f)
                .Append(tw::DOSizeDelta(r, {kIconSize, 182}, 0.25f))
                .Append(tw::DOSizeDelta(r, {kIconSize, 112}, 0.25f))
                .Append(tw::DOSizeDelta(r, {kIconSize, kIconSize}, 0.2f))
                .AppendCallback([onComplete] {
                    if (onComplete) onComplete();
                })
                .SetTarget(self.Get());
        })
        .SetTarget(self.Get());
}
