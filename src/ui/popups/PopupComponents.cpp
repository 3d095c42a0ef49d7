/*
 * Tells the component registry which fields and methods of the popup classes can be reached by
 * name, then puts PlayPopup in as the level list's opener. Entries with a Base take over what that
 * class registered and list only their additions; the others name everything they need themselves.
 * The member pointers are checked by the compiler but the strings are not, so a renamed string
 * shows up only when a template is bound or SetPopupField looks for it.
 */
#include "ui/popups/PopupComponents.h"

#include "MyFramework/EventPermeate.h"
#include "MyFramework/MyClickEvent.h"
#include "engine/RectTransform.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/menus/MenuFieldCodecs.h"
#include "ui/popups/BoostLockPopup.h"
#include "ui/popups/DropModePopup.h"
#include "ui/popups/EnergyBar.h"
#include "ui/popups/ExitPopup.h"
#include "ui/popups/FreeBoostPopup.h"
#include "ui/popups/GuideMask.h"
#include "ui/popups/GuidePopup.h"
#include "ui/popups/LessCoinsPopup.h"
#include "ui/popups/LevelUpPopup.h"
#include "ui/popups/LosePopup.h"
#include "ui/popups/PausePopup.h"
#include "ui/popups/PlayPopup.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/ReplayPopup.h"
#include "ui/popups/ResurrectionPopup.h"
#include "ui/popups/RewardPopup.h"
#include "ui/popups/TopBar.h"
#include "ui/popups/TopBarInGame.h"
#include "ui/popups/WinPopup.h"

// Can be called repeatedly: only the first call registers, so a class is not entered in the
// registry twice.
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
    // Not a PopupBase: it has no panel, mask or close button to bind, and so none of the opening
    // or closing animation.
    r.Register<TopBar>("TopBar")
        .Field("expBar", &TopBar::expBar)
        .Field("coinBar", &TopBar::coinBar)
        .Field("diamondBar", &TopBar::diamondBar)
        .Field("energyBar", &TopBar::energyBar)
        .Field("otherBars", &TopBar::otherBars);
    // The five bar fields come from the TopBar entry, which stands before this one; only the
    // diamond text is added.
    r.Register<TopBarInGame>("TopBarInGame")
        .Base<TopBar>()
        .Field("text_Diamond", &TopBarInGame::text_Diamond);
    // Names bar and mask itself because it has no PopupBase entry behind it. The close button and
    // _group are therefore not bindable here, and a field added to PopupBase will not reach this
    // popup by itself.
    r.Register<RewardPopup>("RewardPopup")
        .Field("bar", &RewardPopup::bar)
        .Field("mask", &RewardPopup::mask)
        .Field("rewardItem", &RewardPopup::rewardItem)
        .Field("btn_Claim", &RewardPopup::btn_Claim)
        .Field("btn_DoubleReward", &RewardPopup::btn_DoubleReward)
        .Field("targetTrans", &RewardPopup::targetTrans);
    // Fields only: the single method reachable by name is the inherited OnCloseClick. The strings,
    // "sliverPackItem" included, are lookup keys, so respelling one here means changing the
    // template with it.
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
    // Besides the click handlers, SetLoseType and ShowView are registered, so they too can be
    // found by name. Their strings have to follow a rename just as the field names do.
    r.Register<ResurrectionPopup>("ResurrectionPopup")
        .Base<PopupBase>()
        .Field("text_Title", &ResurrectionPopup::text_Title)
        .Field("text_Info", &ResurrectionPopup::text_Info)
        .Field("tog_Ad", &ResurrectionPopup::tog_Ad)
        .Field("tog_Use", &ResurrectionPopup::tog_Use)
        .Field("btn_Ok", &ResurrectionPopup::btn_Ok)
        .Field("moreTime", &ResurrectionPopup::moreTime)
        .Field("moreCustomer", &ResurrectionPopup::moreCustomer)
        .Field("moreChance", &ResurrectionPopup::moreChance)
        .Field("juicyBar", &ResurrectionPopup::juicyBar)
        .Field("reward", &ResurrectionPopup::reward)
        .Field("rwImgs", &ResurrectionPopup::rwImgs)
        .Field("btn_BuyJuicy", &ResurrectionPopup::btn_BuyJuicy)
        .Method("SetLoseType", &ResurrectionPopup::SetLoseType)
        .Method("OnOkClick", &ResurrectionPopup::OnOkClick)
        .Method("OnBuyJuicyClick", &ResurrectionPopup::OnBuyJuicyClick)
        .Method("ShowView", &ResurrectionPopup::ShowView);
    // btn_UseBoosts is bound as a field, but no handler for it is registered here; the named
    // methods are SetLoseInfo, OnReplayClick and the inherited OnCloseClick.
    r.Register<LosePopup>("LosePopup")
        .Base<PopupBase>()
        .Field("text_Title", &LosePopup::text_Title)
        .Field("icon_Target", &LosePopup::icon_Target)
        .Field("text_Target", &LosePopup::text_Target)
        .Field("icon_Limit", &LosePopup::icon_Limit)
        .Field("limitMark", &LosePopup::limitMark)
        .Field("kuang2", &LosePopup::kuang2)
        .Field("btn_Replay", &LosePopup::btn_Replay)
        .Field("btn_UseBoosts", &LosePopup::btn_UseBoosts)
        .Field("pop", &LosePopup::pop)
        .Field("heart", &LosePopup::heart)
        .Field("girl", &LosePopup::girl)
        .Field("chip", &LosePopup::chip)
        .Field("loseTitle", &LosePopup::loseTitle)
        .Method("SetLoseInfo", &LosePopup::SetLoseInfo)
        .Method("OnReplayClick", &LosePopup::OnReplayClick);
    // Both buttons have their handlers registered beside them, so the pairs btn_Upgrade with
    // OnUpgradeClick and btn_Ad with OnAdClick should be kept together when one is renamed.
    r.Register<LessCoinsPopup>("LessCoinsPopup")
        .Base<PopupBase>()
        .Field("text_LessCoins", &LessCoinsPopup::text_LessCoins)
        .Field("text_Coins", &LessCoinsPopup::text_Coins)
        .Field("text_Diamonds", &LessCoinsPopup::text_Diamonds)
        .Field("btn_Upgrade", &LessCoinsPopup::btn_Upgrade)
        .Field("btn_Ad", &LessCoinsPopup::btn_Ad)
        .Method("OnUpgradeClick", &LessCoinsPopup::OnUpgradeClick)
        .Method("OnAdClick", &LessCoinsPopup::OnAdClick);
    // SetBoostType is registered along with the click handler, so the kind of boost can be set by
    // method name; it is not a field and SetPopupField will not find it.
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
    // Uses the same field names as PlayPopup for the title, target, service and limit icons, boost
    // cells and drum. The two entries are separate all the same: a change to one does not carry
    // over to the other.
    r.Register<ReplayPopup>("ReplayPopup")
        .Base<PopupBase>()
        .Field("text_Title", &ReplayPopup::text_Title)
        .Field("icon_Target", &ReplayPopup::icon_Target)
        .Field("text_Target", &ReplayPopup::text_Target)
        .Field("icon_Server", &ReplayPopup::icon_Server)
        .Field("icon_Limit", &ReplayPopup::icon_Limit)
        .Field("btn_Replay", &ReplayPopup::btn_Replay)
        .Field("btn_Upgrade", &ReplayPopup::btn_Upgrade)
        .Field("_boostItems", &ReplayPopup::_boostItems)
        .Field("boostAnim", &ReplayPopup::boostAnim)
        .Method("OnReplayClick", &ReplayPopup::OnReplayClick)
        .Method("OnUpgradeClick", &ReplayPopup::OnUpgradeClick)
        .Method("ShowView", &ReplayPopup::ShowView)
        .Method("HideSelf", &ReplayPopup::HideSelf);
    // Has a bar but no PopupBase entry, so that field is its own, and neither a mask nor a close
    // button can be bound. ShowUnlockBar is its only named method.
    r.Register<BoostLockPopup>("BoostLockPopup")
        .Field("bar", &BoostLockPopup::bar)
        .Field("text_level", &BoostLockPopup::text_level)
        .Method("ShowUnlockBar", &BoostLockPopup::ShowUnlockBar);
    // "gril" is the key as well as the member's name, so a template has to use this spelling for
    // the field to be bound.
    r.Register<LevelUpPopup>("LevelUpPopup")
        .Base<PopupBase>()
        .Field("flyerAnim", &LevelUpPopup::flyerAnim)
        .Field("btn_Share", &LevelUpPopup::btn_Share)
        .Field("btn_Claim", &LevelUpPopup::btn_Claim)
        .Field("text_Level", &LevelUpPopup::text_Level)
        .Field("firework", &LevelUpPopup::firework)
        .Field("rotate", &LevelUpPopup::rotate)
        .Field("gril", &LevelUpPopup::gril)
        .Method("OnClaimClick", &LevelUpPopup::OnClaimClick)
        .Method("OnShareClick", &LevelUpPopup::OnShareClick);
    // Two handlers are registered for adding energy, OnAddEnergyClick and OnAddEnergyClickInGame,
    // so each can be picked by name without a second component class.
    r.Register<EnergyBar>("EnergyBar")
        .Field("text_EnergyCount", &EnergyBar::text_EnergyCount)
        .Field("text_InfiEnergyTimer", &EnergyBar::text_InfiEnergyTimer)
        .Field("icon", &EnergyBar::icon)
        .Field("energy", &EnergyBar::energy)
        .Field("infiEnergy", &EnergyBar::infiEnergy)
        .Field("btn_AddEnergy", &EnergyBar::btn_AddEnergy)
        .Method("OnAddEnergyClick", &EnergyBar::OnAddEnergyClick)
        .Method("OnAddEnergyClickInGame", &EnergyBar::OnAddEnergyClickInGame);
    // Builds on Graphic instead of a popup class: it is something drawn, and holes is the one
    // field it adds.
    r.Register<GuideMask>("GuideMask").Base<engine::Graphic>().Field("holes", &GuideMask::holes);
    // Stands without PopupBase, so the opening, the closing and the close button are not part of
    // it. DoNextStep is the only method that can be called by name.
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
    // currRes, currLevel, currPart and selectedBoosts are left out on purpose of the template:
    // they come from InitLevel, and SetPopupField cannot reach them. The Play handlers are
    // attached in OnRegister and need no entry. OnCloseClick is inherited as a pointer to a
    // virtual method, so calling it by name runs PlayPopup's override.
    r.Register<PlayPopup>("PlayPopup")
        .Base<PopupBase>()
        .Field("text_Title", &PlayPopup::text_Title)
        .Field("icon_Target", &PlayPopup::icon_Target)
        .Field("text_Target", &PlayPopup::text_Target)
        .Field("icon_Server", &PlayPopup::icon_Server)
        .Field("icon_Limit", &PlayPopup::icon_Limit)
        .Field("btn_Play", &PlayPopup::btn_Play)
        .Field("btn_PlayAd", &PlayPopup::btn_PlayAd)
        .Field("_boostItems", &PlayPopup::_boostItems)
        .Field("boostAnim", &PlayPopup::boostAnim)
        .Method("HideSelf", &PlayPopup::HideSelf)
        .Method("ShowView", &PlayPopup::ShowView);
    // drop2 and drop3 are sprites, not objects of the template, so binding them needs a context
    // that can load assets. SetPopupField has none: for these two it logs a warning and returns
    // false. cakeItem is a single cell bound apart from the list in _boostItems.
    r.Register<PausePopup>("PausePopup")
        .Base<PopupBase>()
        .Field("text_Level", &PausePopup::text_Level)
        .Field("btn_Back", &PausePopup::btn_Back)
        .Field("btn_Continue", &PausePopup::btn_Continue)
        .Field("discardMode", &PausePopup::discardMode)
        .Field("btn_DiscardMode", &PausePopup::btn_DiscardMode)
        .Field("drop2", &PausePopup::drop2)
        .Field("drop3", &PausePopup::drop3)
        .Field("_boostItems", &PausePopup::_boostItems)
        .Field("cakeItem", &PausePopup::cakeItem)
        .Method("HideSelf", &PausePopup::HideSelf)
        .Method("ShowView", &PausePopup::ShowView);
    // Adds no methods of its own, so its two buttons cannot be wired by method name through this
    // entry; only the inherited OnCloseClick can.
    r.Register<ExitPopup>("ExitPopup")
        .Base<PopupBase>()
        .Field("btn_Quit", &ExitPopup::btn_Quit)
        .Field("btn_Continue", &ExitPopup::btn_Continue)
        .Field("particle", &ExitPopup::particle);
    // Also without named methods. The two toggles, the selected and unSelected looks and the tip
    // are bound; the panel, mask and close button come from PopupBase.
    r.Register<DropModePopup>("DropModePopup")
        .Base<PopupBase>()
        .Field("tog_Drop2", &DropModePopup::tog_Drop2)
        .Field("tog_Drop3", &DropModePopup::tog_Drop3)
        .Field("selected", &DropModePopup::selected)
        .Field("unSelected", &DropModePopup::unSelected)
        .Field("tip", &DropModePopup::tip);
    // Stays behind the same guard, so the hook is assigned once. It belongs with the registration
    // above: CreatePopup looks for a PlayPopup component on the created object and returns null
    // when the template brings none.
    PlayPopup::InstallAsLevelListOpener();
}
