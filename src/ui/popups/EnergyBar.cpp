/*
 * Shows the energy count with a countdown and adds energy for the time passed since a saved start.
 * Advance does the arithmetic without touching shared state; Start and Update apply its result to
 * the account and time records while a period runs. The flag isTimerAddEnergy in the time record
 * tells whether the saved start belongs to a running period. While isInfiEnergyTimer is set,
 * Update does no regeneration and leaves the labels to the event handlers.
 */
#include "ui/popups/EnergyBar.h"

#include <algorithm>
#include <string>

#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"
#include "state/save/RecordClock.h"

namespace {

SaveManager& Save() {
    return GameManager::Instance().SaveManager();
}

int InfiniteSeconds(SaveManager& s) {
    // An account without a boost record counts as having no infinite energy.
    const auto& b = s.AccountData.boostData;
    return b ? b->infiniteEnergy : 0;
}

}  // namespace

// For example, energy 2 with 4000 s elapsed: two whole periods give energy 4, the start moves on
// by 3600 s, and the 400 s left over leave 1400 s to the next one.
EnergyBar::Regen EnergyBar::Advance(int energy, engine::DateTime start, engine::DateTime now) {
    constexpr int64_t kPeriodTicks = static_cast<int64_t>(kPeriodSeconds) * engine::DateTime::kTicksPerSecond;
    Regen r;
    r.energy = energy;
    if (now.ticks < start.ticks) start = now;  // clock set back: stalling until it catches up helps nobody
    const int64_t elapsed = now.ticks - start.ticks;
    const int64_t periods = elapsed / kPeriodTicks;
    // Limited while still 64 bits wide, so a very long absence can't overflow the conversion to
    // int.
    r.gained = static_cast<int>(std::min<int64_t>(periods, kCap));
    r.energy += r.gained;
    if (r.energy >= kCap) {
        // Energy already above the cap is kept: 7 stays 7 with nothing gained. Energy 3 after
        // three periods would be 6, so it becomes 5 with 2 gained.
        r.energy = std::max(energy, kCap);
        r.gained = r.energy - energy;
        r.running = false;
        r.start = start;
        r.secondsLeft = 0;
        return r;
    }
    // Moves by whole periods, not to now. Update stores this start on every pass, so moving it to
    // now would keep restarting the period and no energy would ever arrive.
    r.start = {start.ticks + periods * kPeriodTicks};
    const int64_t spent = (elapsed - periods * kPeriodTicks) / engine::DateTime::kTicksPerSecond;
    r.secondsLeft = kPeriodSeconds - static_cast<int>(spent);
    return r;
}

void EnergyBar::Start() {
    EventMgr::AddEventListener(EventType::UPDATE_INFIENERGY, this, &EnergyBar::OnInfiEnergy);
    EventMgr::AddEventListener(EventType::REFRESH_ACCOUNT, this, &EnergyBar::OnRefreshAccount);
    SaveManager& s = Save();
    SetCount(s.AccountData.energy);
    // Infinite energy is checked first and returns early, leaving the saved start and its flag
    // untouched.
    if (const int infinite = InfiniteSeconds(s); infinite > 0) {
        SetAddButton(false);
        ShowInfinite(true);
        SetCountdown(infinite);
        return;
    }
    ShowInfinite(false);
    if (s.AccountData.energy >= kCap) {
        SetAddButton(false);
        SetCount(kCap);
        SetCountdownText("00:00");
        return;
    }
    SetAddButton(true);
    TimeData& t = s.TimeData;
    const engine::DateTime now = RecordClock::Now();
    // With no period running the saved start is out of date, so a new period begins now and no
    // energy is credited for the time before.
    if (!t.isTimerAddEnergy) {
        t.energyAddStartTime = now;
        t.isTimerAddEnergy = true;
        SetCountdown(kPeriodSeconds);
        return;
    }
    const Regen r = Advance(s.AccountData.energy, t.energyAddStartTime, now);
    s.AccountData.energy = r.energy;
    t.energyAddStartTime = r.start;
    if (!r.running) {
        t.isTimerAddEnergy = false;
        isInfiEnergyTimer = true;
        SetCountdownText("00:00");
    } else {
        SetCountdown(r.secondsLeft);
    }
    SetCount(r.energy);
}

void EnergyBar::Update() {
    if (isInfiEnergyTimer) {
        SetAddButton(false);
        return;
    }
    SaveManager& s = Save();
    TimeData& t = s.TimeData;
    // A reference into the account record: assigning it below changes the saved energy itself, and
    // the button test at the end sees the new value.
    int& energyNow = s.AccountData.energy;
    if (!t.isTimerAddEnergy) {
        SetCountdownText("00:00");
    } else if (energyNow >= kCap) {
        t.isTimerAddEnergy = false;
        SetCountdownText("00:00");
    } else {
        const Regen r = Advance(energyNow, t.energyAddStartTime, RecordClock::Now());
        t.energyAddStartTime = r.start;
        if (r.gained > 0) {
            energyNow = r.energy;
            SetCount(energyNow);
        }
        if (r.running) {
            SetCountdown(r.secondsLeft);
        } else {
            t.isTimerAddEnergy = false;
            SetCount(kCap);
            SetCountdownText("00:00");
            isInfiEnergyTimer = true;
        }
    }
    SetAddButton(energyNow < kCap);
}

// Removes the two listeners added in Start, so that no event reaches a destroyed counter.
void EnergyBar::OnDestroy() {
    EventMgr::RemoveEventListener(EventType::UPDATE_INFIENERGY, this, &EnergyBar::OnInfiEnergy);
    EventMgr::RemoveEventListener(EventType::REFRESH_ACCOUNT, this, &EnergyBar::OnRefreshAccount);
}

void EnergyBar::OnInfiEnergy(int secondsLeft) {
    if (secondsLeft > 0) {
        SetCountdown(secondsLeft);
        ShowInfinite(true);
    } else {
        // Also clears the flag that Update tests first, so regeneration resumes with the next
        // update.
        ShowInfinite(false);
    }
}

void EnergyBar::OnRefreshAccount() {
    SetCount(Save().AccountData.energy);
}

void EnergyBar::OnAddEnergyClick() {
    OpenBuyEnergy(3);
}

void EnergyBar::OnAddEnergyClickInGame() {
    OpenBuyEnergy(2);
}

void EnergyBar::OpenBuyEnergy(int ancestors) {
    engine::GameObject* parent = gameObject();
    // Climbs the given number of parents, so 1 would be the direct parent. The walk stops at null
    // when the tree is shallower, and null is then passed on as the parent.
    for (int i = 0; i < ancestors && parent; ++i) parent = parent->parent();
    Util::CreatePopup("BuyEnergyPopup", parent);
}

void EnergyBar::ShowInfinite(bool on) {
    isInfiEnergyTimer = on;
    if (engine::Image* i = icon.Get()) i->sprite = on ? infiEnergy : energy;
    if (engine::Text* t = text_EnergyCount.Get()) t->gameObject()->SetActive(!on);
}

void EnergyBar::SetCountdown(int seconds) {
    if (engine::Text* t = text_InfiEnergyTimer.Get()) t->text = Util::GetTimeFormat(seconds);
}

void EnergyBar::SetCountdownText(const char* text) {
    if (engine::Text* t = text_InfiEnergyTimer.Get()) t->text = text;
}

void EnergyBar::SetCount(int value) {
    if (engine::Text* t = text_EnergyCount.Get()) t->text = std::to_string(value);
}

void EnergyBar::SetAddButton(bool shown) {
    if (engine::Button* b = btn_AddEnergy.Get()) b->gameObject()->SetActive(shown);
}
