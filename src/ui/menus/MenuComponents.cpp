#include "ui/menus/MenuComponents.h"

#include "MyFramework/FingerMask.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "state/BoostType.h"
#include "ui/menus/BoostItem.h"
#include "ui/menus/LevelItem.h"
#include "ui/menus/LevelPage.h"
#include "ui/menus/LevelPopup.h"
#include "ui/menus/MenuFieldCodecs.h"
#include "ui/popups/PopupComponents.h"

void RegisterMenuComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPopupComponents();  // the popup base comes first
    [[maybe_unused]] auto& r = engine::ComponentRegistry::Instance();

    // The restaurant popup: level list, level details, boost cells.
    r.RegisterEnum<BoostType>({"UltraCooker", "InstantCook", "DoublePrice", "ComboTwist", "AutoFeed", "Cake",
                               "Candy", "MoreCustomer", "MoreTime", "ExtraChance"});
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
