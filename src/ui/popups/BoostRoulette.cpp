/*
 * Keeps one table that ties each boost to its cell, saved count, level flag, reward kind and
 * unlock level, and runs the drum that draws a free boost. The cell helpers walk or search that
 * table and reach the fields through member pointers, so cells, counts and flags stay matched
 * without a switch per boost. The roulette reads the same table by index, which makes its row
 * order part of the contract.
 */
#include "ui/popups/BoostRoulette.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/motion/Shortcuts.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Toggle.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GameContext.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "ui/popups/PopupBase.h"

namespace tw = engine::tween;

namespace BoostCells {

const std::array<BoostCellRule, 5>& Rules() {
    // TypeOf and WithDrawnOff index these rows with the drawn number, while StopClip has its own
    // cases. Moving a row therefore changes the boost a number stands for but not the clip shown
    // for it.
    static const std::array<BoostCellRule, 5> rules = {{
        {BoostType::UltraCooker, &BoostItems::ultraCooker, &BoostData::ultraCookerCount,
         &BoostInfo::isUltraCookerOn, RewardType::UltraCooker, 11},
        {BoostType::DoublePrice, &BoostItems::doublePrice, &BoostData::doublePriceCount,
         &BoostInfo::isDoublePriceOn, RewardType::DoublePrice, 36},
        {BoostType::InstantCook, &BoostItems::instantCook, &BoostData::instantCookCount,
         &BoostInfo::isInstantCookOn, RewardType::InstantCook, 26},
        {BoostType::ComboTwist, &BoostItems::comboTwist, &BoostData::comboTwisterCount,
         &BoostInfo::isComboTwistOn, RewardType::ComboTwister, 32},
        {BoostType::AutoFeed, &BoostItems::autoFeed, &BoostData::autoFeedCount, &BoostInfo::isAutoFeedOn,
         RewardType::AutoFeed, 40},
    }};
    return rules;
}

const BoostCellRule* RuleFor(BoostType type) {
    for (const BoostCellRule& r : Rules())
        if (r.type == type) return &r;
    return nullptr;
}

const BoostCellRule* RuleFor(RewardType reward) {
    for (const BoostCellRule& r : Rules())
        if (r.reward == reward) return &r;
    return nullptr;
}

// A type without a rule counts as locked at every level. For the double price, level 35 gives
// false and 36 gives true.
bool IsUnlocked(BoostType type, int progressLevel) {
    const BoostCellRule* r = RuleFor(type);
    return r && progressLevel >= r->unlockLevel;
}

BoostItem* Cell(const BoostItems& cells, const BoostCellRule& rule) {
    return (cells.*rule.cell).Get();
}

void Fill(const BoostItems& cells, int progressLevel, const BoostData& owned, const BoostInfo* chosen) {
    for (const BoostCellRule& r : Rules()) {
        BoostItem* cell = Cell(cells, r);
        if (!cell) continue;
        // A locked cell gets neither a count nor a toggle state, so a flag set in chosen is not
        // applied to it.
        if (progressLevel < r.unlockLevel) {
            cell->SetLocked();
            continue;
        }
        cell->SetCount(owned.*r.count);
        if (chosen)
            if (auto* toggle = cell->gameObject()->GetComponent<engine::Toggle>())
                toggle->SetIsOn(chosen->*r.flag);
    }
}

BoostInfo Chosen(const BoostItems& cells) {
    BoostInfo info;
    for (const BoostCellRule& r : Rules()) {
        const BoostItem* cell = Cell(cells, r);
        info.*r.flag = cell && cell->IsOn();
    }
    return info;
}

void CountUp(const BoostItems& cells, const RewardTable& rewards, const BoostData& owned) {
    // Only the kind of each reward is read, not its amount. The target count comes from owned,
    // which must therefore already include the rewards.
    for (const auto& entry : rewards)
        if (const BoostCellRule* r = RuleFor(entry.first))
            if (BoostItem* cell = Cell(cells, *r)) cell->AddCount(owned.*r->count);
}

}  // namespace BoostCells

int BoostRoulette::Draw(engine::Random& random) {
    return random.Range(0, kDrawCount - 1);
}

const char* BoostRoulette::StopClip(int drawn) {
    switch (drawn) {
        case 0:
            return "change3";
        case 1:
            return "change6";
        case 2:
            return "change4";
        case 3:
            return "change5";
        default:
            return "";
    }
}

BoostType BoostRoulette::TypeOf(int drawn) {
    // The index follows BoostInfo's member order, which is the order of the rules.
    const auto& rules = BoostCells::Rules();
    // An index outside the drawn range gives the ultra cooker, the same answer as 0, so the result
    // alone doesn't reveal a bad index.
    return drawn >= 0 && drawn < kDrawCount ? rules[static_cast<size_t>(drawn)].type : BoostType::UltraCooker;
}

BoostInfo BoostRoulette::WithDrawnOff(BoostInfo chosen, int drawn) {
    if (drawn >= 0 && drawn < kDrawCount)
        chosen.*BoostCells::Rules()[static_cast<size_t>(drawn)].flag = false;
    return chosen;
}

void BoostRoulette::Spin(PopupBase& popup, engine::SkeletonGraphic* drum, const Options& options,
                         std::function<void(int drawn)> enter) {
    AdLoading::Close();
    auto& gm = GameManager::Instance();
    if (gm.HasGlobalValues()) {
        int tier = 0;
        const int level = gm.GlobalValues().GetCurrentLevel(tier);
        // Both numbers are reported one higher than they are read: level 4 in tier 0 goes out as 5
        // and 1.
        SDKApiToolClass::getInstance().UMFirstAdLevel(options.analyticsKey, level + 1, tier + 1);
    }
    if (popup.mask) popup.mask->SetActive(true);
    // The delayed call keeps this Ref instead of the raw pointer, so it can tell when the drum was
    // destroyed during the wait.
    engine::Ref<engine::SkeletonGraphic> anim = drum;
    if (drum) {
        engine::RectTransform* rt = drum->gameObject()->rectTransform();
        // Under the mask, so the drum stays above what the mask blocks.
        if (popup.mask) drum->gameObject()->SetParent(popup.mask.Get(), true);
        drum->SetAnimation(0, "change2", true);
        tw::DOLocalMove(rt, {0, 0, 0}, kMoveSeconds).SetTarget(rt);
        tw::DOScale(rt, options.drumScale, kMoveSeconds).SetTarget(rt);
    }
    // Drawn once, before either delayed call is set up, and captured by both, so the clip shown
    // and the boost passed to enter can't differ.
    const int drawn = Draw(GameContext::CurrentRandom());
    tw::DelayedCall(&popup, kStopDelay, [anim, drawn] {
        if (anim) anim->SetAnimation(0, StopClip(drawn), false);
    });
    // Both delays count from this call, hence the sum: enter runs at 2.8 s, which is 1.3 s of
    // spinning and 1.5 s on the stopped drum.
    tw::DelayedCall(&popup, kStopDelay + kEnterDelay, [enter = std::move(enter), drawn] {
        if (enter) enter(drawn);
    });
}
