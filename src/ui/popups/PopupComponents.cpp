#include "ui/popups/PopupComponents.h"

#include "MyFramework/EventPermeate.h"
#include "MyFramework/MyClickEvent.h"
#include "engine/RectTransform.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/EnergyBar.h"
#include "ui/popups/FreeBoostPopup.h"
#include "ui/popups/GuideMask.h"
#include "ui/popups/GuidePopup.h"
#include "ui/popups/LessCoinsPopup.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/RewardPopup.h"
#include "ui/popups/TopBar.h"
#include "ui/popups/TopBarInGame.h"
#include "ui/popups/WinPopup.h"

void RegisterPopupComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    auto& r = engine::ComponentRegistry::Instance();
    // Concrete too: a popup that needs nothing beyond the opening and closing uses it as it is.
    r.Register<PopupBase>("PopupBase")
        .Field("btn_Close", &PopupBase::btn_Close)
        .Field("bar", &PopupBase::bar)
        .Field("mask", &PopupBase::mask)
        .Field("_group", &PopupBase::_group)
        .Method("OnCloseClick", &PopupBase::OnCloseClick);
    r.Register<TopBar>("TopBar")
        .Field("expBar", &TopBar::expBar)
        .Field("coinBar", &TopBar::coinBar)
        .Field("diamondBar", &TopBar::diamondBar)
        .Field("energyBar", &TopBar::energyBar)
        .Field("otherBars", &TopBar::otherBars);
    r.Register<TopBarInGame>("TopBarInGame")
        .Base<TopBar>()
        .Field("text_Diamond", &TopBarInGame::text_Diamond);
    r.Register<RewardPopup>("RewardPopup")
        .Field("bar", &RewardPopup::bar)
        .Field("mask", &RewardPopup::mask)
        .Field("rewardItem", &RewardPopup::rewardItem)
        .Field("btn_Claim", &RewardPopup::btn_Claim)
        .Field("btn_DoubleReward", &RewardPopup::btn_DoubleReward)
        .Field("targetTrans", &RewardPopup::targetTrans);
    r.Register<WinPopup>("WinPopup")
        .Base<PopupBase>()
        .Field("coinIcon", &WinPopup::coinIcon)
        .Field("text_Coins", &WinPopup::text_Coins)
        .Field("text_Exp", &WinPopup::text_Exp)
        .Field("doubleItem", &WinPopup::doubleItem)
        .Field("btn_AdReward", &WinPopup::btn_AdReward)
        .Field("btn_Continue", &WinPopup::btn_Continue)
        .Field("keyItem", &WinPopup::keyItem)
        .Field("expItem", &WinPopup::expItem)
        .Field("goldPackItem", &WinPopup::goldPackItem)
        .Field("sliverPackItem", &WinPopup::sliverPackItem)
        .Field("winStreak", &WinPopup::winStreak)
        .Field("dishCollectItem", &WinPopup::dishCollectItem)
        .Field("girl", &WinPopup::girl)
        .Field("particle", &WinPopup::particle)
        .Field("title", &WinPopup::title)
        .Field("keyRewardItem", &WinPopup::keyRewardItem)
        .Field("keyRewardFill", &WinPopup::keyRewardFill);
    r.Register<LessCoinsPopup>("LessCoinsPopup")
        .Base<PopupBase>()
        .Field("text_LessCoins", &LessCoinsPopup::text_LessCoins)
        .Field("text_Coins", &LessCoinsPopup::text_Coins)
        .Field("text_Diamonds", &LessCoinsPopup::text_Diamonds)
        .Field("btn_Upgrade", &LessCoinsPopup::btn_Upgrade)
        .Field("btn_Ad", &LessCoinsPopup::btn_Ad)
        .Method("OnUpgradeClick", &LessCoinsPopup::OnUpgradeClick)
        .Method("OnAdClick", &LessCoinsPopup::OnAdClick);
    r.Register<FreeBoostPopup>("FreeBoostPopup")
        .Base<PopupBase>()
        .Field("btn_Get", &FreeBoostPopup::btn_Get)
        .Field("text_Title", &FreeBoostPopup::text_Title)
        .Field("rewardIcon", &FreeBoostPopup::rewardIcon)
        .Field("text_Count", &FreeBoostPopup::text_Count)
        .Field("text_Produce", &FreeBoostPopup::text_Produce)
        .Field("icons", &FreeBoostPopup::icons)
        .Method("SetBoostType", &FreeBoostPopup::SetBoostType)
        .Method("OnGetClick", &FreeBoostPopup::OnGetClick);
    r.Register<EnergyBar>("EnergyBar")
        .Field("text_EnergyCount", &EnergyBar::text_EnergyCount)
        .Field("text_InfiEnergyTimer", &EnergyBar::text_InfiEnergyTimer)
        .Field("icon", &EnergyBar::icon)
        .Field("energy", &EnergyBar::energy)
        .Field("infiEnergy", &EnergyBar::infiEnergy)
        .Field("btn_AddEnergy", &EnergyBar::btn_AddEnergy)
        .Method("OnAddEnergyClick", &EnergyBar::OnAddEnergyClick)
        .Method("OnAddEnergyClickInGame", &EnergyBar::OnAddEnergyClickInGame);
    r.Register<GuideMask>("GuideMask").Base<engine::Graphic>().Field("holes", &GuideMask::holes);
    r.Register<GuidePopup>("GuidePopup")
        .Field("raycastMask", &GuidePopup::raycastMask)
        .Field("guideMask", &GuidePopup::guideMask)
        .Field("textBar", &GuidePopup::textBar)
        .Field("textGroup", &GuidePopup::textGroup)
        .Field("text", &GuidePopup::text)
        .Field("kuang_happy", &GuidePopup::kuang_happy)
        .Field("kuang_sad", &GuidePopup::kuang_sad)
        .Field("_eventPermeate", &GuidePopup::_eventPermeate)
        .Field("maskLayer", &GuidePopup::maskLayer)
        .Field("rollMask", &GuidePopup::rollMask)
        .Field("rollAnim", &GuidePopup::rollAnim)
        .Method("DoNextStep", &GuidePopup::DoNextStep);
}
