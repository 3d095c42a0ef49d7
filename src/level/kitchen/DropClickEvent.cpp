/*
 * Turns quick repeated taps into throwing food away. A DropTapWindow counts the taps and is ticked
 * by its component's Update; once the count reaches the player's setting, the component drops the
 * food and plays the trash sounds.
 */
#include "level/kitchen/DropClickEvent.h"

#include "MyFramework/AudioMgr.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "level/kitchen/MechineBase.h"
#include "state/DropClickSetting.h"

// The count is not cleared here: with a setting of 3, the third tap returns true and so does a
// fourth within the window.
bool DropTapWindow::Add() {
    ++currClickCount;
    currDuration = ResetDuration;
    return currClickCount >= DropClickSetting::Get();
}

void DropTapWindow::Tick(float dt) {
    // The count lasts until the check after the time has run out, which resets it.
    if (currClickCount > 0 && currDuration > 0) {
        currDuration -= dt;
    } else {
        Reset();
    }
}

void PlayTrashSounds(engine::Component& from) {
    if (!AudioMgr::HasInstance()) return;
    AudioMgr::Instance().PlayEffect("trash_trigger");
    from.Invoke(
        [] {
            if (AudioMgr::HasInstance()) AudioMgr::Instance().PlayEffect("trash_open");
        },
        0.5f);
}

void DropClickEvent::Start() {
    if (!_mechine) _mechine = gameObject()->GetComponent<MechineBase>();
}

void DropClickEvent::OnClick() {
    // Looked up here too, in case a click comes before Start.
    if (!_mechine) _mechine = gameObject()->GetComponent<MechineBase>();
    if (_mechine && _mechine->GetCurrentState() == StateID::Overcook_State) AddClickCount();
}

void DropClickEvent::AddClickCount() {
    // The count is left to lapse with the window: taps on the emptied machine are not counted.
    if (!window.Add()) return;
    if (_mechine) _mechine->DropFood();
    PlayTrashSounds(*this);
}

void DropClickEvent::Update() {
    window.Tick(engine::Time::deltaTime());
}

void PlateDropCheck::AddClickCount() {
    if (!window.Add()) return;
    // Cleared before the handler runs, so the next refusal counts as the first.
    window.Reset();
    if (onDropHandle) {
        onDropHandle();
        PlayTrashSounds(*this);
    }
}

void PlateDropCheck::Update() {
    window.Tick(engine::Time::deltaTime());
}
