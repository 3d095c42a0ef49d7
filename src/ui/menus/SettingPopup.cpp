/*
 * Lets the player change sound, vibration and discard settings. Changes go straight into the save
 * manager's SettingData in memory and are written when the popup closes. The discard button hides
 * this popup and opens another, whose completion calls ShowView to bring this one back.
 */
#include "ui/menus/SettingPopup.h"

#include "MyFramework/AudioMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"

namespace {

// Returns a reference, so an assignment through it changes the live settings and not a copy.
SettingData& Settings() {
    return GameManager::Instance().SaveManager().SettingData;
}

}  // namespace

void SettingPopup::OnRegister() {
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    const SettingData& s = Settings();
    // Set before the handlers are bound, so opening the popup leaves the audio alone.
    if (tog_Music) tog_Music->SetIsOnWithoutNotify(s.isMusicOn);
    if (tog_Effect) tog_Effect->SetIsOnWithoutNotify(s.isEffectOn);
    if (tog_Vibrate) tog_Vibrate->SetIsOnWithoutNotify(s.isVibrateOn);
    SetDiscardIcon();
    if (tog_Effect) tog_Effect->onValueChanged.AddListener([this](bool on) { OnEffectValueChanged(on); });
    if (tog_Music) tog_Music->onValueChanged.AddListener([this](bool on) { OnMusicValueChanged(on); });
    if (tog_Vibrate) tog_Vibrate->onValueChanged.AddListener([this](bool on) { OnVibrateValueChanged(on); });
    if (btn_DiscardMode) btn_DiscardMode->onClick.AddListener([this] { OnDiscardClick(); });
}

void SettingPopup::SetDiscardIcon() {
    if (!btn_DiscardMode) return;
    engine::GameObject* icon = btn_DiscardMode->gameObject()->Find("Icon");
    auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr;
    // A count of 2 picks picture 0 and other values pick picture 1. A list too short for the
    // entry, or an empty entry, leaves the icon as it is.
    const size_t entry = Settings().dropClickCount == 2 ? 0 : 1;
    if (image && entry < discardImg.size() && discardImg[entry]) image->SetSprite(discardImg[entry]);
}

void SettingPopup::InitView() {
    PopupBase::InitView();
    if (btn_DiscardMode) ShowButton(btn_DiscardMode->rectTransform(), 0.3f);
}

void SettingPopup::OnMusicValueChanged(bool isOn) {
    Settings().isMusicOn = isOn;
    AudioMgr::Instance().SetMusicOn(isOn);
}

void SettingPopup::OnEffectValueChanged(bool isOn) {
    Settings().isEffectOn = isOn;
    AudioMgr::Instance().SetEffectOn(isOn);
}

// Just stores the choice; unlike music and effects, there is no audio manager state to update.
void SettingPopup::OnVibrateValueChanged(bool isOn) {
    Settings().isVibrateOn = isOn;
}

void SettingPopup::OnDiscardClick() {
    // Repeated taps while this popup is closing or already hidden would otherwise open a second
    // popup.
    if (IsClosing() || IsHidden()) return;
    engine::GameObject* drop = HideAndOpen("DropModePopup");
    if (!drop) {
        engine::Log::Error("settings: no popup \"DropModePopup\"");
        return;
    }
    auto* popup = drop->GetComponent<PopupBase>();
    if (!popup) {
        // Without a completion to bring us back, staying hidden would strand the player.
        engine::Log::Error("settings: \"DropModePopup\" takes no completion");
        ShowHided();
        return;
    }
    // The completion runs later, when this popup may be gone, so it holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<SettingPopup> self = this;
    popup->SetComplete([self] {
        if (self) self->ShowView();
    });
}

void SettingPopup::ShowView() {
    // The icon is refreshed first because the other popup may have changed dropClickCount.
    // InitView then runs again, so the entry animation repeats.
    SetDiscardIcon();
    ShowHided();
    gameObject()->SetActive(true);
    InitView();
}

void SettingPopup::OnCloseClick() {
    // Keeps a second tap from saving again and sending the top bar event twice.
    if (IsClosing()) return;
    // Written now rather than at the next pause or quit, so a crash cannot lose the choice.
    GameManager::Instance().SaveManager().SaveGameData();
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    PopupBase::OnCloseClick();
}
