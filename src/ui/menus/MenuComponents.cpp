#include "ui/menus/MenuComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/menus/HouseView.h"
#include "ui/menus/MainPanel.h"
#include "ui/menus/MapView.h"

void RegisterMenuComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    [[maybe_unused]] auto& r = engine::ComponentRegistry::Instance();
    r.Register<HouseView>("HouseView")
        .Field("houseIndex", &HouseView::houseIndex)
        .Field("newImage", &HouseView::newImage)
        .Field("keyBar", &HouseView::keyBar)
        .Field("lockedSprite", &HouseView::lockedSprite)
        .Field("unlockSprite", &HouseView::unlockSprite)
        .Field("anim", &HouseView::anim)
        .Field("lockedRes", &HouseView::lockedRes)
        .Field("unlockRes", &HouseView::unlockRes)
        .Field("commingSp", &HouseView::commingSp)
        .Method("OnHouseClick", &HouseView::OnHouseClick)
        .Method("OnUnlockRestaurant", &HouseView::OnUnlockRestaurant);
    r.Register<MapView>("MapView");
    r.Register<MainPanel>("MainPanel")
        .Field("text_exp", &MainPanel::text_exp)
        .Field("fill_Exp", &MainPanel::fill_Exp)
        .Field("text_Level", &MainPanel::text_Level)
        .Field("text_Coins", &MainPanel::text_Coins)
        .Field("text_Diamond", &MainPanel::text_Diamond)
        .Field("coinTarget", &MainPanel::coinTarget)
        .Field("mask", &MainPanel::mask)
        .Field("rewardIcon", &MainPanel::rewardIcon)
        .Field("expSp", &MainPanel::expSp)
        .Field("buttonScroll", &MainPanel::buttonScroll)
        .Field("tog_DropDown", &MainPanel::tog_DropDown)
        .Field("btn_Debug", &MainPanel::btn_Debug)
        .Field("btn_Daily", &MainPanel::btn_Daily)
        .Field("btn_Bank", &MainPanel::btn_Bank)
        .Field("btn_FreeDiamonds", &MainPanel::btn_FreeDiamonds)
        .Field("btn_Newcommer", &MainPanel::btn_Newcommer)
        .Field("btn_SpecailGift", &MainPanel::btn_SpecailGift)
        .Field("btn_GrandSale", &MainPanel::btn_GrandSale)
        .Field("btn_RemoveAd", &MainPanel::btn_RemoveAd)
        .Field("btn_StreakChallenge", &MainPanel::btn_StreakChallenge)
        .Field("btn_JuicyFruit", &MainPanel::btn_JuicyFruit)
        .Field("btn_VIP", &MainPanel::btn_VIP)
        .Field("btn_DinnerPeak", &MainPanel::btn_DinnerPeak)
        .Field("btn_HappyShopping", &MainPanel::btn_HappyShopping)
        .Field("btn_GoldPass", &MainPanel::btn_GoldPass)
        .Field("btn_Task", &MainPanel::btn_Task)
        .Field("btn_DeliciousPack", &MainPanel::btn_DeliciousPack)
        .Field("bankProgress", &MainPanel::bankProgress)
        .Field("bankFull", &MainPanel::bankFull)
        .Field("scrollArrows", &MainPanel::scrollArrows)
        .Field("_mapBar", &MainPanel::_mapBar)
        .Field("goldPassAnim", &MainPanel::goldPassAnim)
        .Method("OnDailyClick", &MainPanel::OnDailyClick)
        .Method("OnBankClick", &MainPanel::OnBankClick)
        .Method("OnFreeDiamondClick", &MainPanel::OnFreeDiamondClick)
        .Method("OnNewcommerClick", &MainPanel::OnNewcommerClick)
        .Method("OnSpecialGiftClick", &MainPanel::OnSpecialGiftClick)
        .Method("OnGrandSaleClick", &MainPanel::OnGrandSaleClick)
        .Method("OnRemoveAdClick", &MainPanel::OnRemoveAdClick)
        .Method("OnStreakChallengeClick", &MainPanel::OnStreakChallengeClick)
        .Method("OnJuicyFruitsClick", &MainPanel::OnJuicyFruitsClick)
        .Method("OnVIPClick", &MainPanel::OnVIPClick)
        .Method("OnDinnerPeakClick", &MainPanel::OnDinnerPeakClick)
        .Method("OnHappyShoppingClick", &MainPanel::OnHappyShoppingClick)
        .Method("OnDeliciousPackClick", &MainPanel::OnDeliciousPackClick)
        .Method("OnGoldPassClick", &MainPanel::OnGoldPassClick)
        .Method("OnTaskClick", &MainPanel::OnTaskClick)
        .Method("OnSettingClick", &MainPanel::OnSettingClick)
        .Method("OnSandaPackClick", &MainPanel::OnSandaPackClick)
        .Method("OnChristmasBundleClick", &MainPanel::OnChristmasBundleClick)
        .Method("OnShowShopClick", &MainPanel::OnShowShopClick)
        .Method("OnMapListClick", &MainPanel::OnMapListClick)
        .Method("OnDebugModeClick", &MainPanel::OnDebugModeClick)
        .Method("ShowWinAnimTest", &MainPanel::ShowWinAnimTest);
}
