/*
 * Dresses the three cells of a row as levels or as a key box, and turns their toggles into a level
 * choice or a request to open the box. SetIndex comes first: it binds the toggles and hides the
 * cells, and the look methods then bring back the ones in use. Cells, lights and box animations
 * are parallel lists indexed by column. A row can be dressed again at any time, so each look also
 * undoes what another may have left, with _boxInfo remembering which column holds the box.
 */
#include "ui/menus/LevelItem.h"

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/menus/LevelList.h"

namespace tw = engine::tween;

namespace {

// A column outside the list gives null, so a row with fewer parts than columns works as long as
// callers test the result, as they do here.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

engine::GameObject* LevelItem::Cell(int column) const {
    engine::RectTransform* rt = At(items, column);
    return rt ? rt->gameObject() : nullptr;
}

engine::Toggle* LevelItem::ToggleAt(int column) const {
    engine::GameObject* cell = Cell(column);
    return cell ? cell->GetComponent<engine::Toggle>() : nullptr;
}

engine::GameObject* LevelItem::Light(int column) const {
    return At(lights, column);
}

engine::SkeletonGraphic* LevelItem::BoxAnim(int column) const {
    return At(boxAnims, column);
}

engine::ParticleSystem* LevelItem::BoxBoom(int column) const {
    return At(boxBooms, column);
}

void LevelItem::SetIndex(int index) {
    levelItemIndex = index;
    // Bound once only: a row given a new index would otherwise report each tap twice. The
    // listeners read levelItemIndex when they fire, so they follow the new index without being
    // bound again.
    if (!bound_) {
        bound_ = true;
        engine::Ref<LevelItem> self = this;
        for (int c = 0; c < 3; ++c)
            if (engine::Toggle* t = ToggleAt(c))
                t->onValueChanged.AddListener([self, c](bool on) {
                    if (self) self->OnItemValueChanged(c, on);
                });
    }
    // A last row may fill only one or two columns, and the ones no look method touches must stay
    // hidden.
    for (int c = 0; c < 3; ++c) {
        SetActive(Cell(c), false);
        SetActive(Light(c), false);
    }
}

void LevelItem::OnItemValueChanged(int column, bool isOn) {
    // A held box is not a level, so its tap must not be reported as a selection.
    if (isOn && holdFullBox && _boxInfo && _boxInfo->index == column) {
        OnBoxClick();
        return;
    }
    // Switching off is ignored, since choosing another toggle also reports the old one. Row 2,
    // column 1 gives 2 * 3 + 1 = 7, the same numbering as the cells of LevelList::Plan.
    if (isOn) onItemSelected.Invoke(levelItemIndex * 3 + column);
}

void LevelItem::ShowLevel(int column, int number, SpritePtr bag, bool interactable, bool light) {
    engine::GameObject* cell = Cell(column);
    if (!cell) return;
    cell->SetActive(true);
    // When a level takes the place of the box, the record must go, or with holdFullBox set a tap
    // on the level would open a box.
    if (_boxInfo && _boxInfo->index == column) _boxInfo.reset();
    if (engine::Toggle* t = ToggleAt(column)) t->SetInteractable(interactable);
    if (engine::SkeletonGraphic* anim = BoxAnim(column)) anim->gameObject()->SetActive(false);
    SetActive(Light(column), light);
    SetActive(cell->Find("Progress"), false);
    if (auto* bg = cell->GetComponent<engine::Image>()) {
        bg->SetSprite(std::move(bag));
        // SetBox makes this picture transparent, so its colour has to be restored for the level to
        // be seen.
        bg->color = engine::Color::White();
    }
    if (engine::GameObject* index = cell->Find("LevelIndex")) {
        index->SetActive(true);
        if (engine::GameObject* text = index->Find("Text"))
            if (auto* t = text->GetComponent<engine::Text>()) t->text = LevelList::NumberText(number);
    }
}

// ShowLevel leaves the key and the stars alone, so each level look sets both itself.
void LevelItem::SetLocked(int column, int number, SpritePtr lockBag) {
    ShowLevel(column, number, std::move(lockBag), false, false);
    if (engine::GameObject* cell = Cell(column)) {
        SetActive(cell->Find("Key"), false);
        SetActive(cell->Find("StarImg"), false);
    }
}

void LevelItem::SetCurrLevel(int column, int number, SpritePtr currBag) {
    ShowLevel(column, number, std::move(currBag), true, true);
    if (engine::GameObject* cell = Cell(column)) {
        SetActive(cell->Find("Key"), true);
        SetActive(cell->Find("StarImg"), false);
    }
}

void LevelItem::SetUnlock(int column, int number, SpritePtr unlockBag, SpritePtr starSp, bool showKey) {
    ShowLevel(column, number, std::move(unlockBag), true, true);
    engine::GameObject* cell = Cell(column);
    if (!cell) return;
    SetActive(cell->Find("Key"), showKey);
    if (engine::GameObject* stars = cell->Find("StarImg")) {
        // A played level without a picture (a counter of 0 behind the frontier) shows no stars.
        stars->SetActive(starSp != nullptr);
        if (auto* img = stars->GetComponent<engine::Image>()) {
            // The picture is given up only here, after the null test above has used it. The native
            // size then fits the image to the new picture.
            img->SetSprite(std::move(starSp));
            img->SetNativeSize();
        }
    }
}

void LevelItem::SetBox(int column, int current, int total) {
    engine::GameObject* cell = Cell(column);
    if (!cell) return;
    cell->SetActive(true);
    // No taps while the box is filling. The full, held case below turns them on again.
    if (engine::Toggle* t = ToggleAt(column)) t->SetInteractable(false);
    SetActive(Light(column), false);
    // The picture sits on the cell itself, so it is made transparent; deactivating the cell would
    // hide the progress bar too.
    if (auto* bg = cell->GetComponent<engine::Image>()) bg->color = {1, 1, 1, 0};
    SetActive(cell->Find("Key"), false);
    SetActive(cell->Find("StarImg"), false);
    SetActive(cell->Find("LevelIndex"), false);
    if (engine::GameObject* progress = cell->Find("Progress")) {
        progress->SetActive(true);
        if (engine::GameObject* fill = progress->Find("Fill"))
            if (auto* img = fill->GetComponent<engine::Image>())
                img->SetFillAmount(total > 0 ? static_cast<float>(current) / static_cast<float>(total)
                                             : 1.0f);
        if (engine::GameObject* text = progress->Find("Text_pro"))
            if (auto* t = text->GetComponent<engine::Text>())
                t->text = std::to_string(current) + "/" + std::to_string(total);
    }
    // Recorded before the toggle can be enabled below, because OnItemValueChanged needs it to tell
    // the box from a level.
    _boxInfo = BoxInfo{column, current, total};
    engine::SkeletonGraphic* anim = BoxAnim(column);
    if (anim) anim->gameObject()->SetActive(true);
    // Enough keys (also more than the box asks for): it opens by itself.
    if (current >= total) {
        if (anim) anim->SetAnimation(0, "Idle", true);
        // holdFullBox is read here, so it has to be set before SetBox is called. Setting it later
        // does not stop an opening already scheduled.
        if (holdFullBox) {
            // Its tap opens it.
            if (engine::Toggle* t = ToggleAt(column)) t->SetInteractable(true);
            return;
        }
        engine::Ref<LevelItem> self = this;
        // The box opens after SetBox has returned, and the reference is checked because the row
        // may be gone by then.
        tw::DelayedCall(this, 0.3f, [self] {
            if (self) self->OnBoxClick();
        });
    } else if (anim) {
        anim->SetAnimation(0, "Idle2", true);
    }
}

void LevelItem::OnBoxClick() {
    // The event carries no row or column. A plan has at most one box, at its end, so the listener
    // can tell which one is meant.
    EventMgr::TriggerEvent(EventType::LEVEL_OPEN_BOX);
}

// Expects the cell to be dressed already, and animates only its opacity and scale: the fade takes
// 0.2 seconds, the shrink from 1.3 to 1 takes 0.3.
void LevelItem::Entrance(int column, bool lightAfter) {
    engine::GameObject* cell = Cell(column);
    if (!cell) return;
    auto* group = cell->GetComponent<engine::CanvasGroup>();
    // A cell without a group gets one, which later entrances reuse.
    if (!group) group = cell->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    tw::DOFade(group, 1.0f, 0.2f).SetEase(engine::tween::Ease::OutSine);
    engine::RectTransform* rt = cell->rectTransform();
    rt->localScale = {1.3f, 1.3f, 1};
    // The look method has just switched the light on. It is put out here and comes back when the
    // cell has reached its final size.
    if (lightAfter) SetActive(Light(column), false);
    engine::Ref<LevelItem> self = this;
    auto scale = tw::DOScale(rt, 1.0f, 0.3f).SetEase(engine::tween::Ease::OutSine);
    if (lightAfter)
        scale.OnComplete([self, column] {
            if (self) SetActive(self->Light(column), true);
        });
}

void LevelItem::ShowSetCurrent(int column, int number, SpritePtr currBag) {
    SetCurrLevel(column, number, std::move(currBag));
    Entrance(column, true);
}

void LevelItem::ShowSetLocked(int column, int number, SpritePtr lockBag) {
    SetLocked(column, number, std::move(lockBag));
    Entrance(column, false);
}

void LevelItem::ShowStarAnim(int column) {
    engine::Ref<LevelItem> self = this;
    tw::DelayedCall(this, 0.2f, [self, column] {
        // The row may be destroyed during the delay, so it is checked before its cells are looked
        // up.
        if (!self) return;
        if (engine::GameObject* cell = self->Cell(column)) SetActive(cell->Find("KeyStar"), true);
    });
}

// Shows the key even if the current look hid it, and returns null if the cell or its key is
// absent.
engine::GameObject* LevelItem::GetKey(int column) {
    engine::GameObject* cell = Cell(column);
    engine::GameObject* key = cell ? cell->Find("Key") : nullptr;
    SetActive(key, true);
    return key;
}
