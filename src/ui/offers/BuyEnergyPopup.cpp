/*
 * Gives energy for a watched advertisement or for diamonds, and decides what follows when the
 * player leaves. Every way of granting or handing over calls Done first, which locks the popup
 * through taken_ for the short time until it is destroyed. Rewards go through Offers::Grant with
 * ClaimAction, which refreshes the account and then continues with the opener's onComplete. A
 * refill without enough diamonds passes onComplete on to the shop instead.
 */
#include "ui/offers/BuyEnergyPopup.h"

#include <string>

#include "MyFramework/EventMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdLoading.h"
#include "services/SDKApiToolClass.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "ui/offers/Offers.h"
#include "ui/offers/ShopPanel.h"
#include "ui/popups/RewardPopup.h"

namespace {
// Seconds, used both to put off handling a finished advertisement and to keep the popup alive
// after a hand-over.
constexpr float kHandOverDelay = 0.01f;

int Energy() {
    SaveManager* save = Offers::Save();
    return save ? save->AccountData.energy : 0;
}
}  // namespace

engine::GameObject* BuyEnergyPopup::Open(engine::GameObject* parent) {
    return Util::CreatePopup("BuyEnergyPopup", parent);
}

void BuyEnergyPopup::OnRegister() {
    EventMgr::TriggerEvent(EventType::TOP_SHOW_SHOP);
    if (engine::Button* b = btn_Ad.Get()) b->onClick.AddListener([this] { OnAdClick(); });
    if (engine::Button* b = btn_Refill.Get()) b->onClick.AddListener([this] { OnRefillClick(); });
}

void BuyEnergyPopup::InitView() {
    const int energy = Energy();
    if (engine::Text* t = text_Energy.Get()) t->text = std::to_string(energy);
    // A full counter has nothing to refill: 5 - energy would grant nothing or take energy away.
    if (engine::Button* b = btn_Refill.Get()) b->interactable = energy < kFull;
    PopupBase::InitView();
}

// There is no way back: nothing sets taken_ to false again, so call this only once the next step
// is certain.
void BuyEnergyPopup::Done() {
    taken_ = true;
    for (engine::Button* b : {btn_Ad.Get(), btn_Refill.Get(), btn_Close.Get()})
        if (b) b->interactable = false;
}

// Captures a copy of onComplete and not the popup, which may already be destroyed when the action
// runs.
std::function<void()> BuyEnergyPopup::ClaimAction() {
    return [then = onComplete] {
        EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
        if (then) then();
    };
}

void BuyEnergyPopup::OnAdClick() {
    if (taken_ || IsClosing()) return;
    // The result comes back through the two iCabkll callbacks below, so nothing is granted here.
    AdLoading::ShowRewarded(static_cast<iCabkll*>(this), gameObject()->parent());
}

// Leaves taken_ as it is, so an advertisement that was closed early can be started again.
void BuyEnergyPopup::onCloseCallBack() {
    AdLoading::Close();
}

void BuyEnergyPopup::onCompleteCallBack() {
    // The popup can be gone when the delayed call runs; the ref then gives null and nothing is
    // granted.
    engine::Ref<BuyEnergyPopup> self = this;
    RunOnHost(kHandOverDelay, [self] {
        if (BuyEnergyPopup* p = self.Get()) p->OnADComplete();
    });
}

void BuyEnergyPopup::OnADComplete() {
    AdLoading::Close();
    // A second completion, or one arriving after a refill, ends here. The loading view is closed
    // before the test so that it never stays up.
    if (taken_) return;
    Done();
    if (GlobalValues* values = Offers::Values()) {
        int tier = 0;
        const int level = values->GetCurrentLevel(tier);
        // Level and tier are each sent one higher, so 6 and 0 go out as 7 and 1.
        SDKApiToolClass::getInstance().UMFirstAdLevel("ad_energy", level + 1, tier + 1);
    }
    Offers::Grant(gameObject()->parent(), RewardTable{{RewardType::Energy, 1}}, true, ClaimAction());
    engine::Destroy(gameObject(), kHandOverDelay);
}

// With 2 energy and 120 diamonds this takes 50 diamonds, leaves 70 and grants 3 energy. The energy
// is read again because it may have changed since InitView set the button.
void BuyEnergyPopup::OnRefillClick() {
    if (taken_ || IsClosing()) return;
    SaveManager* save = Offers::Save();
    if (!save) return;
    const int energy = save->AccountData.energy;
    if (energy >= kFull) return;
    if (save->AccountData.diamonds >= kRefillCost) {
        Done();
        if (mask) mask->SetActive(true);
        save->AccountData.diamonds -= kRefillCost;
        // The lower diamond count is saved before the energy is handed out.
        save->SaveGameData();
        EventMgr::TriggerEvent(EventType::REFRESH_ACCOUNT);
        Offers::Grant(gameObject()->parent(), RewardTable{{RewardType::Energy, kFull - energy}}, true,
                      ClaimAction());
        engine::Destroy(gameObject(), kHandOverDelay);
        return;
    }
    engine::GameObject* shop = Offers::CreatePanel("ShopPanel", gameObject()->parent());
    if (!shop) return;  // logged; the popup stays
    // Locked only after the shop exists, so a failed creation leaves the buttons working.
    Done();
    if (auto* panel = shop->GetComponent<ShopPanel>()) panel->onComplete = onComplete;
    engine::Destroy(gameObject(), kHandOverDelay);
}

void BuyEnergyPopup::OnCloseClick() {
    if (taken_ || IsClosing()) return;
    SaveManager* save = Offers::Save();
    // Infinite energy counts as energy left, even with the counter at 0.
    const bool left =
        save && (save->AccountData.energy > 0 ||
                 (save->AccountData.boostData && save->AccountData.boostData->infiniteEnergy > 0));
    if (!Offers::InGame() && !left && save) {
        engine::GameObject* parent = gameObject()->parent();
        if (Util::CreatePopup("GrandSalePopup", parent)) {
            Done();
            // The two screens are removed only once the sale has opened, so a failure leaves them
            // in place. This path does not run onComplete.
            for (const char* name : {"LevelPopup(Clone)", "PlayPopup(Clone)"})
                if (engine::GameObject* sibling = parent ? parent->Find(name) : nullptr)
                    engine::Destroy(sibling);
            engine::Destroy(gameObject(), kHandOverDelay);
            return;
        }
        // Logged; a close button that does nothing would leave the player no way out.
    }
    if (auto back = onComplete) {
        Done();
        back();
        engine::Destroy(gameObject());
        return;
    }
    EventMgr::TriggerEvent(EventType::TOP_SHOW_DEFAULT);
    PopupBase::OnCloseClick();
}
