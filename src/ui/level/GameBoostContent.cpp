/*
 * Shows the boosts that are switched on by flying each icon from a central row into its slot. One
 * table ties each boost's flag, slot and event together, so both entry points use the same order.
 * CheckShowBoost takes the boosts of the current level and calls back when the flights are over;
 * OnAddBoosts shows only the added ones and raises their events. Start shrinks the slots to
 * nothing first, and the end of each flight lets its slot grow back.
 */
#include "ui/level/GameBoostContent.h"

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "level/LevelWorld.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"

namespace tw = engine::tween;

namespace {

// The boost order: its flag, its slot and the event that switches it on for its users.
struct BoostRow {
    // Flag and slot are member pointers, so one constant row works with whichever BoostInfo and
    // screen are at hand. A row without an event only gets the animation.
    bool BoostInfo::*flag;
    engine::Ref<engine::GameObject> GameBoostContent::*slot;
    std::optional<EventType> event;
};
constexpr BoostRow kBoosts[] = {
    {&BoostInfo::isUltraCookerOn, &GameBoostContent::ultraObj, EventType::REFRESH_ULTRACOOK_STATE},
    {&BoostInfo::isDoublePriceOn, &GameBoostContent::doublePriceObj, std::nullopt},
    {&BoostInfo::isInstantCookOn, &GameBoostContent::instantCookObj, EventType::REFRESH_INSTANTCOOK_STATE},
    {&BoostInfo::isComboTwistOn, &GameBoostContent::comboTwistObj, EventType::REFRESH_COMBO_TIME},
    {&BoostInfo::isAutoFeedOn, &GameBoostContent::autoFeedObj, EventType::CHECK_AUTO_FEED},
};

std::vector<const BoostRow*> On(const BoostInfo& info) {
    // The pointers lead into the constant table, so they stay valid after the function returns.
    std::vector<const BoostRow*> on;
    for (const BoostRow& row : kBoosts)
        if (info.*row.flag) on.push_back(&row);
    return on;
}

}  // namespace

void GameBoostContent::Start() {
    for (const BoostRow& row : kBoosts)
        if (engine::GameObject* slot = (this->*row.slot).Get()) {
            slot->SetActive(false);
            slot->rectTransform()->localScale = {0, 0, 0};
        }
    subs_.Listen(EventType::ADD_BOOSTS, this, &GameBoostContent::OnAddBoosts);
}

void GameBoostContent::CheckShowBoost(std::function<void()> onComplete) {
    const GameLogic* logic = GameContext::Current().logic;
    const auto on = On(logic ? logic->BoostInfo : BoostInfo{});
    const int n = static_cast<int>(on.size());
    for (int i = 0; i < n; ++i)
        ShowBoostItem((this->*on[static_cast<size_t>(i)]->slot).Get(), GetStartPos(i, n));
    if (!onComplete) return;
    // A flight takes 0.05 s of delay, 0.3 to grow, 0.4 to hold, 0.8 to jump and 0.2 for the slot,
    // 1.75 s in all; 1.85 leaves a short margin. Change these times together.
    tw::DelayedCall(this, n > 0 ? 1.85f : 0.1f, std::move(onComplete), false);
}

void GameBoostContent::OnAddBoosts(BoostInfo addInfo) {
    const auto on = On(addInfo);
    const int n = static_cast<int>(on.size());
    for (int i = 0; i < n; ++i) {
        const BoostRow& row = *on[static_cast<size_t>(i)];
        ShowBoostItem((this->*row.slot).Get(), GetStartPos(i, n));
        // Raised as the flight begins, so the boost does not wait for its icon to land.
        if (row.event) EventMgr::TriggerEvent(*row.event);
    }
}

engine::Vector3 GameBoostContent::GetStartPos(int index, int count) {
    if (index >= count) return LevelWorld::ToCanvas({1, 1, 1});
    // Centres the row around zero: three icons start at -2, 0 and 2, two icons at -1 and 1.
    return LevelWorld::ToCanvas({static_cast<float>(2 * index - (count - 1)), 0, 0});
}

void GameBoostContent::ShowBoostItem(engine::GameObject* item, engine::Vector3 startPos) {
    if (!item) return;
    item->SetActive(true);
    // References instead of raw pointers, since the slot or the layer may be gone by the time the
    // delayed call runs.
    engine::Ref<engine::GameObject> slotRef(item);
    engine::Ref<engine::RectTransform> layer = startRect;
    tw::DelayedCall(
        this, 0.05f,
        [slotRef, layer, startPos] {
            engine::GameObject* slot = slotRef.Get();
            engine::GameObject* icon = slot ? slot->Find("Icon") : nullptr;
            // An icon still in flight hangs under the layer and not under its slot, so a second
            // call for the same slot ends here.
            if (!icon) return;
            engine::GameObject* glow = icon->Find("Light02");
            engine::RectTransform* rt = icon->rectTransform();
            // The landing point has to be read before the icon is moved to its start.
            const engine::Vector3 target = rt->position();
            if (engine::RectTransform* l = layer.Get()) icon->SetParent(l->gameObject(), true);
            rt->localScale = {0, 0, 0};
            if (glow) {
                glow->rectTransform()->localScale = {0, 0, 0};
                glow->SetActive(true);
                engine::RectTransform* g = glow->rectTransform();
                tw::Sequence()
                    .Append(tw::DOScale(g, 1, 0.3f))
                    .AppendInterval(0.4f)
                    .Append(tw::DOScale(g, 0, 0.8f).SetEase(tw::Ease::InOutSine))
                    .SetTarget(glow);
            }
            rt->SetPosition(startPos);
            engine::Ref<engine::GameObject> iconRef(icon), glowRef(glow);
            // The shrink inserted at 0.7 s begins with the jump, after 0.3 s of growth and 0.4 s
            // of hold, and both last 0.8 s.
            tw::Sequence()
                .Append(tw::DOScale(rt, 1.2f, 0.3f))
                .AppendInterval(0.4f)
                .Append(tw::DOJump(rt, target, 1 * LevelWorld::kUnit, 1, 0.8f).SetEase(tw::Ease::InOutSine))
                .Insert(0.7f, tw::DOScale(rt, 0.5f, 0.8f).SetEase(tw::Ease::InOutSine))
                .OnComplete([slotRef, iconRef, glowRef] {
                    if (engine::GameObject* g = glowRef.Get()) g->SetActive(false);
                    engine::GameObject* s = slotRef.Get();
                    if (!s) return;
                    // The icon goes back only when the slot has its full size; as a child of a
                    // slot still growing it would be scaled along with it.
                    tw::DOScale(s->rectTransform(), 1, 0.2f)
                        .SetEase(tw::Ease::OutSine)
                        .OnComplete([slotRef, iconRef] {
                            // Back into its slot, where it has landed and as small as it got.
                            if (engine::GameObject* i = iconRef.Get())
                                if (engine::GameObject* sl = slotRef.Get()) i->SetParent(sl, true);
                        })
                        .SetTarget(s);
                })
                .SetTarget(icon);
        },
        false);
}
