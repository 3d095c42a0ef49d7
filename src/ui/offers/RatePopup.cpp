/*
 * Asks for a store rating and closes through ChainClose on either button. Rate first sets isRated,
 * which the queue's ShowRate check reads to stop asking.
 */
#include "ui/offers/RatePopup.h"

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "services/SDKApiConfig.h"
#include "services/SDKApiToolClass.h"
#include "state/GameManager.h"
#include "state/SaveManager.h"

void RatePopup::OnRegister() {
    EventMgr::TriggerEvent(EventType::TOP_HIDE_ALL);
    if (btn_Cancel) btn_Cancel->onClick.AddListener([this] { OnCloseClick(); });
    if (btn_Rate) btn_Rate->onClick.AddListener([this] { OnRateClick(); });
}

void RatePopup::InitView() {
    PopupBase::InitView();
    if (btn_Cancel) ShowButton(btn_Cancel->rectTransform(), 0.3f);
    if (btn_Rate) ShowButton(btn_Rate->rectTransform(), 0.3f);
}

void RatePopup::OnRateClick() {
    // Without this test a second tap during closing would open the store again.
    if (IsClosing()) return;
    // The tap itself counts as the answer; nothing here learns whether a rating was given.
    GameManager::Instance().SaveManager().SettingData.isRated = true;
    SDKApiToolClass::getInstance().toRating(SDKApiConfig::StoreLink);
    OnCloseClick();
}

void RatePopup::OnCloseClick() {
    if (IsClosing()) return;
    ChainClose();
}
