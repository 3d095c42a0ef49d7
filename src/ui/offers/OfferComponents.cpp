#include "ui/offers/OfferComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/offers/BankPopup.h"
#include "ui/offers/RatePopup.h"
#include "ui/offers/ReturnRewardPopup.h"
#include "ui/popups/PopupComponents.h"

void RegisterOfferComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPopupComponents();  // the popup base comes first
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<BankPopup>("BankPopup")
        .Base<PopupBase>()
        .Field("text_Timer", &BankPopup::text_Timer)
        .Field("btn_Help", &BankPopup::btn_Help)
        .Field("pig_null", &BankPopup::pig_null)
        .Field("pig_full", &BankPopup::pig_full)
        .Field("diamondGet", &BankPopup::diamondGet)
        .Field("iconLost", &BankPopup::iconLost)
        .Field("diamondLost", &BankPopup::diamondLost)
        .Field("fill", &BankPopup::fill)
        .Field("text_middle", &BankPopup::text_middle)
        .Field("text_Total", &BankPopup::text_Total)
        .Field("icon_Full", &BankPopup::icon_Full)
        .Field("btn_Buy", &BankPopup::btn_Buy)
        .Field("greyBtn", &BankPopup::greyBtn)
        .Field("greenBtn", &BankPopup::greenBtn)
        .Method("OnHelpClick", &BankPopup::OnHelpClick);
    r.Register<RatePopup>("RatePopup")
        .Base<PopupBase>()
        .Field("btn_Cancel", &RatePopup::btn_Cancel)
        .Field("btn_Rate", &RatePopup::btn_Rate);
    r.Register<ReturnRewardPopup>("ReturnRewardPopup")
        .Base<PopupBase>()
        .Field("btn_Claim", &ReturnRewardPopup::btn_Claim)
        .Field("rewardIcon", &ReturnRewardPopup::rewardIcon)
        .Field("rewardSps", &ReturnRewardPopup::rewardSps);
}
