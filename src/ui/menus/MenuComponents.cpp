/*
 * Ties the names used in menu templates to C++ classes, members and methods, so that templates can
 * be bound to live components and popups can be called by method name. One pass over the engine's
 * registry does it, with the popup base first and derived types after their bases. The strings are
 * part of the data format: a C++ member can be renamed here freely, but a changed string no longer
 * matches templates or callers that use the old one. The methods listed are what
 * TryCallPopupMethod looks up, and its argument types have to match exactly.
 */
#include "ui/menus/MenuComponents.h"

#include "MyFramework/FingerMask.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "state/BoostType.h"
#include "ui/menus/BoostItem.h"
#include "ui/menus/FoodMechineItem.h"
#include "ui/menus/FoodPage.h"
#include "ui/menus/HouseView.h"
#include "ui/menus/LevelItem.h"
#include "ui/menus/LevelPage.h"
#include "ui/menus/LevelPopup.h"
#include "ui/menus/MainPanel.h"
#include "ui/menus/MapBar.h"
#include "ui/menus/MapView.h"
#include "ui/menus/MenuFieldCodecs.h"
#include "ui/menus/NewRestaurantPopup.h"
#include "ui/menus/SettingPopup.h"
#include "ui/popups/LevelUpPopup.h"
#include "ui/popups/PopupComponents.h"

void RegisterMenuComponents() {
    // Each time: a test may have put its own in place and cleared it since.
    if (!MainPanel::openLevelUp) MainPanel::openLevelUp = &LevelUpPopup::Open;
    // The flag is set before the registrations start, so a nested call made while they run returns
    // at once instead of registering the same types twice. The openLevelUp check stands above it
    // because it has to run on later calls too.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPopupComponents();  // the popup base comes first
    [[maybe_unused]] auto& r = engine::ComponentRegistry::Instance();
    // MapView gathers these components by type from the map's children and tells them apart by
    // HouseIndex(). OnHouseClick and OnUnlockRestaurant are exposed by name, so they can be
    // reached without including the class.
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
    // Registered without fields because MapView rebuilds its houses list from the children in
    // Awake. A house added to a map therefore needs no entry in a list here or in the template.
    r.Register<MapView>("MapView");
    // The other public members (scale, mask, isAniming, mapItems and onLoadMap) have no name here,
    // so a template cannot fill them. LoadMap takes an int: a call by name with a size_t would
    // look for a different invoker type and find no match.
    r.Register<MapBar>("MapBar")
        .Field("mapScroll", &MapBar::mapScroll)
        .Field("unlockedSp", &MapBar::unlockedSp)
        .Field("lockedSp", &MapBar::lockedSp)
        .Field("comingSoon", &MapBar::comingSoon)
        .Method("ShowScroll", &MapBar::ShowScroll)
        .Method("HideScroll", &MapBar::HideScroll)
        .Method("LoadMap", &MapBar::LoadMap);
    // Base<PopupBase> relies on RegisterPopupComponents having run above. No methods are named
    // because OnRegister adds the Find and Open handlers in code, and onUnlock is a callback for
    // C++ code to set, not a template.
    r.Register<NewRestaurantPopup>("NewRestaurantPopup")
        .Base<PopupBase>()
        .Field("btn_Find", &NewRestaurantPopup::btn_Find)
        .Field("btn_Open", &NewRestaurantPopup::btn_Open)
        .Field("text_Key", &NewRestaurantPopup::text_Key);
    // The switches and the discard button get their handlers in OnRegister, so ShowView is the one
    // method with a name. The order of discardImg matters: SetDiscardIcon shows entry 0 when two
    // taps are set and entry 1 for other counts.
    r.Register<SettingPopup>("SettingPopup")
        .Base<PopupBase>()
        .Field("tog_Music", &SettingPopup::tog_Music)
        .Field("tog_Effect", &SettingPopup::tog_Effect)
        .Field("tog_Vibrate", &SettingPopup::tog_Vibrate)
        .Field("btn_DiscardMode", &SettingPopup::btn_DiscardMode)
        .Field("discardImg", &SettingPopup::discardImg)
        .Method("ShowView", &SettingPopup::ShowView);
    // Strings have to be repeated letter for letter in templates, odd spellings such as
    // btn_Newcommer included. A button's field name does not give its method name: btn_SpecailGift
    // goes with OnSpecialGiftClick, and btn_JuicyFruit with OnJuicyFruitsClick. The static
    // openLevelUp is not a field of a template; it is assigned at the top of this function.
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

    // The restaurant popup: level list, level details, boost cells.
    r.RegisterEnum<BoostType>({"UltraCooker", "InstantCook", "DoublePrice", "ComboTwist", "AutoFeed", "Cake",
                               "Candy", "MoreCustomer", "MoreTime", "ExtraChance"});
    // onItemSelected is registered as a field, unlike onLoadMap of MapBar or onUnlock of
    // NewRestaurantPopup, so its value can come from the template. The three ValueChanged handlers
    // are separate names, which lets a template pick the cell by choosing the method.
    r.Register<LevelItem>("LevelItem")
        .Field("items", &LevelItem::items)
        .Field("lights", &LevelItem::lights)
        .Field("boxAnims", &LevelItem::boxAnims)
        .Field("boxBooms", &LevelItem::boxBooms)
        .Field("onItemSelected", &LevelItem::onItemSelected)
        .Method("OnItem1ValueChanged", &LevelItem::OnItem1ValueChanged)
        .Method("OnItem2ValueChanged", &LevelItem::OnItem2ValueChanged)
        .Method("OnItem3ValueChanged", &LevelItem::OnItem3ValueChanged)
        .Method("OnBoxClick", &LevelItem::OnBoxClick);
    // The list of BoostType names above carries no numbers, so a name's position is what links it
    // to a value. A boost inserted in the middle of the enum needs its name inserted at the same
    // place, or the names after it shift by one.
    r.Register<BoostItem>("BoostItem")
        .Field("_boostType", &BoostItem::_boostType)
        .Field("icon", &BoostItem::icon)
        .Field("count", &BoostItem::count)
        .Field("btn_Add", &BoostItem::btn_Add)
        .Field("mask", &BoostItem::mask)
        .Field("lockIcon", &BoostItem::lockIcon)
        .Field("root", &BoostItem::root)
        .Field("onShowBoost", &BoostItem::onShowBoost)
        .Method("OnAddClick", &BoostItem::OnAddClick);
    // _boostItems is a group of five cells rather than a single reference, so it is bound by the
    // FieldCodec in MenuFieldCodecs.h. That header has to be included before this line, because
    // the specialization must be visible where Field first uses it.
    r.Register<LevelPage>("LevelPage")
        .Field("text_Level", &LevelPage::text_Level)
        .Field("star_Fill", &LevelPage::star_Fill)
        .Field("stars", &LevelPage::stars)
        .Field("keys", &LevelPage::keys)
        .Field("target", &LevelPage::target)
        .Field("text_Target", &LevelPage::text_Target)
        .Field("server", &LevelPage::server)
        .Field("limit", &LevelPage::limit)
        .Field("btn_Play", &LevelPage::btn_Play)
        .Field("_boostItems", &LevelPage::_boostItems)
        .Field("fullBar", &LevelPage::fullBar)
        .Field("btn_Find", &LevelPage::btn_Find)
        .Field("fullStarSprites", &LevelPage::fullStarSprites)
        .Field("starSprites", &LevelPage::starSprites)
        .Field("levelBar", &LevelPage::levelBar)
        .Method("SetPage", &LevelPage::SetPage)
        .Method("OnPlayClick", &LevelPage::OnPlayClick)
        .Method("OnFindClick", &LevelPage::OnFindClick);
    // As with the other cells, onViewFood is a field: what happens when a food is viewed is set
    // from outside the item.
    r.Register<FoodMechineItem>("FoodMechineItem")
        .Field("items", &FoodMechineItem::items)
        .Field("lights", &FoodMechineItem::lights)
        .Field("onViewFood", &FoodMechineItem::onViewFood);
    // The template name "LevelPopup" starts with a capital while the member is levelPopup. It is
    // also the name of a type registered below; one is a field key and the other a component name,
    // so changing one does not call for changing the other.
    r.Register<FoodPage>("FoodPage")
        .Field("text_Title", &FoodPage::text_Title)
        .Field("foodIcon", &FoodPage::foodIcon)
        .Field("foodLevels", &FoodPage::foodLevels)
        .Field("progressItem", &FoodPage::progressItem)
        .Field("text_rewardExp", &FoodPage::text_rewardExp)
        .Field("btn_Upgrade", &FoodPage::btn_Upgrade)
        .Field("btn_Ad", &FoodPage::btn_Ad)
        .Field("_group", &FoodPage::_group)
        .Field("lockedIcon", &FoodPage::lockedIcon)
        .Field("lockedText", &FoodPage::lockedText)
        .Field("unlockView", &FoodPage::unlockView)
        .Field("onBuyDiamond", &FoodPage::onBuyDiamond)
        .Field("LevelPopup", &FoodPage::levelPopup)
        .Method("SetPage", &FoodPage::SetPage)
        .Method("OnUpgradeClick", &FoodPage::OnUpgradeClick)
        .Method("OnAdClick", &FoodPage::OnAdClick);
    // Base<FoodPage> brings in the fields and methods named above, so just the two additions are
    // listed and SetPage or OnUpgradeClick need no second entry. Like PopupBase, FoodPage has to
    // be registered before the type built on it.
    r.Register<MechinePage>("MechinePage")
        .Base<FoodPage>()
        .Field("countSp", &MechinePage::countSp)
        .Field("secondItem", &MechinePage::secondItem);
    // _LevelSprites is a grouped field too and is bound by the LevelSprites codec in
    // MenuFieldCodecs.h. Naming ShowView, HideSelf and DestroyWithoutShowDefault lets code that
    // holds just the popup's GameObject call them through CallPopupMethod, which logs a warning
    // and returns false when the name or the argument types do not match.
    r.Register<LevelPopup>("LevelPopup")
        .Base<PopupBase>()
        .Field("text_Title", &LevelPopup::text_Title)
        .Field("tog_Level", &LevelPopup::tog_Level)
        .Field("tog_Food", &LevelPopup::tog_Food)
        .Field("tog_Mechine", &LevelPopup::tog_Mechine)
        .Field("levelScroll", &LevelPopup::levelScroll)
        .Field("foodScroll", &LevelPopup::foodScroll)
        .Field("mechineScroll", &LevelPopup::mechineScroll)
        .Field("levelPage", &LevelPopup::levelPage)
        .Field("foodPage", &LevelPopup::foodPage)
        .Field("mechinePage", &LevelPopup::mechinePage)
        .Field("_LevelSprites", &LevelPopup::_LevelSprites)
        .Field("keyRewardItem", &LevelPopup::keyRewardItem)
        .Field("keyRewardFill", &LevelPopup::keyRewardFill)
        .Field("fingerMask", &LevelPopup::fingerMask)
        .Method("OnKeyPackClick", &LevelPopup::OnKeyPackClick)
        .Method("OnCloseClick", &LevelPopup::OnCloseClick)
        .Method("HideSelf", &LevelPopup::HideSelf)
        .Method("ShowView", &LevelPopup::ShowView)
        .Method("DestroyWithoutShowDefault", &LevelPopup::DestroyWithoutShowDefault);
}
