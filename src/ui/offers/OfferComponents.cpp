/*
 * Ties the string names used in templates and in calls by name to the members of the offer popups
 * and the shop panel. Each registration lists fields and callable methods, and two of them add a
 * check on their picture or entry lists. RegisterOfferComponents does all of this once, after the
 * general popup components. ConnectOfferServices separately gives the game manager a way to open
 * the energy offer.
 */
#include "ui/offers/OfferComponents.h"

#include <functional>

#include "MyFramework/MySlider.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "state/GameManager.h"
#include "ui/offers/BankPopup.h"
#include "ui/offers/BoosterPackPopup.h"
#include "ui/offers/BoostersSalesPopup.h"
#include "ui/offers/BuyDiamondPopup.h"
#include "ui/offers/BuyEnergyPopup.h"
#include "ui/offers/RatePopup.h"
#include "ui/offers/ReturnRewardPopup.h"
#include "ui/offers/ShopPanel.h"
#include "ui/offers/StreakCutPopup.h"
#include "ui/popups/PopupComponents.h"

// {"caption": "key", "diamondReward": 250, "sprite": "prefabs/popups/offers/diamond_pile_1"}
template <>
struct engine::FieldCodec<BuyDiamondPopup::DiamondSale> {
    // Reads one entry of diamondSales key by key. A key that is left out keeps its default:
    // InitDiamondSale skips an empty caption or a null sprite, but a missing diamondReward shows
    // as 0. An unknown key fails, so a misspelled one is not silently dropped.
    static void Bind(BuyDiamondPopup::DiamondSale& out, const Json& j, BindContext& ctx) {
        if (!j.is_object())
            ctx.Fail(R"(a diamond sale is {"caption": ..., "diamondReward": ..., "sprite": ...})");
        for (auto& [k, v] : j.items()) {
            // Lives for one pass of the loop, so the context carries this key just while its value
            // is bound.
            BindContext::Scope s(ctx, k);
            if (k == "caption")
                FieldCodec<std::string>::Bind(out.caption, v, ctx);
            else if (k == "diamondReward")
                FieldCodec<int>::Bind(out.diamondReward, v, ctx);
            else if (k == "sprite")
                FieldCodec<std::shared_ptr<const Sprite>>::Bind(out.sprite, v, ctx);
            else
                ctx.Fail("unknown key '" + k + "' in a diamond sale");
        }
    }
};

// Can be called from several places, since repeated calls return at once. The flag is set before
// the work, so a call made during registration returns too.
void RegisterOfferComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    // Comes first because most registrations below name PopupBase as their base.
    RegisterPopupComponents();
    auto& r = engine::ComponentRegistry::Instance();

    // The strings are what templates and callers by name use, and the compiler does not compare
    // them with either. A member can be renamed freely in C++, but changing its string means
    // changing the templates and calls that use it. SetComplete is taken from PopupBase and listed
    // again for each popup that is given a completion action by name.
    r.Register<StreakCutPopup>("StreakCutPopup")
        .Base<PopupBase>()
        .Required("_Slider", &StreakCutPopup::_Slider)
        .Required("text_Current", &StreakCutPopup::text_Current)
        .Required("btn_Quit", &StreakCutPopup::btn_Quit)
        .Required("btn_Keep", &StreakCutPopup::btn_Keep)
        .Method("SetComplete", &PopupBase::SetComplete)
        .Method("SetOnQuit", &StreakCutPopup::SetOnQuit)
        .Method("OnQuitClick", &StreakCutPopup::OnQuitClick)
        .Method("OnKeepPlayingClick", &StreakCutPopup::OnKeepPlayingClick);

    // SetLoseType and SetLevelStr are reached through Offers::Call with the arguments spelled as
    // in the class comment: a LoseType with an int, and a std::string. Changing a parameter type
    // here affects callers that the compiler cannot point out.
    r.Register<BoosterPackPopup>("BoosterPackPopup")
        .Base<PopupBase>()
        .Required("off", &BoosterPackPopup::off)
        .Required("boostIcon", &BoosterPackPopup::boostIcon)
        .Required("moreTime", &BoosterPackPopup::moreTime)
        .Required("moreCustomer", &BoosterPackPopup::moreCustomer)
        .Required("extraChance", &BoosterPackPopup::extraChance)
        .Required("btn_Buy", &BoosterPackPopup::btn_Buy)
        .Method("SetComplete", &PopupBase::SetComplete)
        .Method("SetLoseType", &BoosterPackPopup::SetLoseType)
        .Method("SetLevelStr", &BoosterPackPopup::SetLevelStr)
        .Method("OnBuyClick", &BoosterPackPopup::OnBuyClick);

    // text_Caption and diamondSales use Field where the other members use Required. The popup code
    // allows for both being absent, but the rotation still needs its entries, so the check below
    // counts them.
    r.Register<BuyDiamondPopup>("BuyDiamondPopup")
        .Base<PopupBase>()
        .Required("btn_Buy1", &BuyDiamondPopup::btn_Buy1)
        .Required("btn_Buy2", &BuyDiamondPopup::btn_Buy2)
        .Required("free", &BuyDiamondPopup::free)
        .Required("tip", &BuyDiamondPopup::tip)
        .Required("icon", &BuyDiamondPopup::icon)
        .Required("text_Reward", &BuyDiamondPopup::text_Reward)
        .Field("text_Caption", &BuyDiamondPopup::text_Caption)
        .Field("diamondSales", &BuyDiamondPopup::diamondSales)
        .Method("SetComplete", &PopupBase::SetComplete)
        .Method("OnBuy1Click", &BuyDiamondPopup::OnBuy1Click)
        .Method("OnBuy2Click", &BuyDiamondPopup::OnBuy2Click)
        .Check([](const BuyDiamondPopup& p) -> std::string {
            // An empty string means the template passes. Two entries give a message saying that 3
            // are needed and 2 are there; a fourth would pass but never be shown, because the
            // saved index stays below kEntries.
            if (p.diamondSales.size() >= BuyDiamondPopup::kEntries) return "";
            return "diamondSales: the rotation needs " + std::to_string(BuyDiamondPopup::kEntries) +
                   " entries, the template has " + std::to_string(p.diamondSales.size());
        });

    // The advertisement callbacks are not listed, because they arrive through the iCabkll
    // interface and not by name.
    r.Register<BuyEnergyPopup>("BuyEnergyPopup")
        .Base<PopupBase>()
        .Required("text_Energy", &BuyEnergyPopup::text_Energy)
        .Required("btn_Ad", &BuyEnergyPopup::btn_Ad)
        .Required("btn_Refill", &BuyEnergyPopup::btn_Refill)
        .Method("SetComplete", &PopupBase::SetComplete)
        .Method("OnAdClick", &BuyEnergyPopup::OnAdClick)
        .Method("OnRefillClick", &BuyEnergyPopup::OnRefillClick);

    // SetBoostType has to be callable by name, since the popup sells nothing until it is called.
    // The two picture lists are plain fields and are tested by the check instead.
    r.Register<BoostersSalesPopup>("BoostersSalesPopup")
        .Base<PopupBase>()
        .Required("boostIcon", &BoostersSalesPopup::boostIcon)
        .Required("giftIcon", &BoostersSalesPopup::giftIcon)
        .Required("title", &BoostersSalesPopup::title)
        .Required("leftItem", &BoostersSalesPopup::leftItem)
        .Required("rightItem", &BoostersSalesPopup::rightItem)
        .Required("btn_BuyDiamond", &BoostersSalesPopup::btn_BuyDiamond)
        .Required("btn_Buy", &BoostersSalesPopup::btn_Buy)
        .Required("offIcon", &BoostersSalesPopup::offIcon)
        .Required("text_Name", &BoostersSalesPopup::text_Name)
        .Required("text_boostCount", &BoostersSalesPopup::text_boostCount)
        .Field("boosts", &BoostersSalesPopup::boosts)
        .Field("gifts", &BoostersSalesPopup::gifts)
        .Method("SetComplete", &PopupBase::SetComplete)
        .Method("SetBoostType", &BoostersSalesPopup::SetBoostType)
        .Method("OnBuyDiamondClick", &BoostersSalesPopup::OnBuyDiamondClick)
        .Method("OnBuyClick", &BoostersSalesPopup::OnBuyClick)
        .Check([](const BoostersSalesPopup& p) -> std::string {
            // SetBoostType uses the boost's enum value as an index, so the first six entries must
            // all hold a picture. The size is tested before any entry is read. Six entries with
            // the third one empty fail, while entries after the sixth are not looked at.
            auto full = [](const auto& list) {
                if (list.size() < BoostersSalesPopup::kKinds) return false;
                for (size_t i = 0; i < BoostersSalesPopup::kKinds; ++i)
                    if (!list[i]) return false;
                return true;
            };
            // One message covers both lists, so it does not tell which of them is short or has a
            // gap.
            if (full(p.boosts) && full(p.gifts)) return "";
            return "boosts and gifts need a picture for each of the six kinds on sale";
        });

    // The shop panel is registered without PopupBase as its base, so its close button and
    // SetComplete are bound from ShopPanel itself. BuyEnergyPopup does not go through the name and
    // sets the panel's onComplete directly.
    r.Register<ShopPanel>("ShopPanel")
        .Required("btn_Close", &ShopPanel::btn_Close)
        .Required("tog_Select", &ShopPanel::tog_Select)
        .Required("icon_Bundle", &ShopPanel::icon_Bundle)
        .Required("icon_Boosts", &ShopPanel::icon_Boosts)
        .Required("bundle", &ShopPanel::bundle)
        .Required("boosts", &ShopPanel::boosts)
        .Required("bundleView", &ShopPanel::bundleView)
        .Required("bundleScroll", &ShopPanel::bundleScroll)
        .Required("boostsView", &ShopPanel::boostsView)
        .Field("bundleAnimItems", &ShopPanel::bundleAnimItems)
        .Field("bundleScrollAnimItems", &ShopPanel::bundleScrollAnimItems)
        .Required("freeDiamondBar", &ShopPanel::freeDiamondBar)
        .Required("removeadBar", &ShopPanel::removeadBar)
        .Required("surpriseGoldBar", &ShopPanel::surpriseGoldBar)
        .Method("SetComplete", &ShopPanel::SetComplete)
        .Method("ShowView", &ShopPanel::ShowView)
        .Method("OnMoreClick", &ShopPanel::OnMoreClick)
        .Method("OnFreeDiamondClick", &ShopPanel::OnFreeDiamondClick)
        .Method("OnSurpriseGoldClick", &ShopPanel::OnSurpriseGoldClick)
        .Method("OnLessDiamond", &ShopPanel::OnLessDiamond)
        .Method("OnOfferClick", &ShopPanel::OnOfferClick);
    // All members here use Field, and the help click is the one method listed. SetComplete is not
    // in this list, unlike in the popups above.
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
    // Only the two buttons are bound and no method is listed, so other code has nothing of
    // RatePopup's own to call by name.
    r.Register<RatePopup>("RatePopup")
        .Base<PopupBase>()
        .Field("btn_Cancel", &RatePopup::btn_Cancel)
        .Field("btn_Rate", &RatePopup::btn_Rate);
    // The same holds here: the button, the icon and its sprites are bound, and no method is
    // listed.
    r.Register<ReturnRewardPopup>("ReturnRewardPopup")
        .Base<PopupBase>()
        .Field("btn_Claim", &ReturnRewardPopup::btn_Claim)
        .Field("rewardIcon", &ReturnRewardPopup::rewardIcon)
        .Field("rewardSps", &ReturnRewardPopup::rewardSps);
}

// Lets the game manager open the popup through a stored function, without knowing the class. The
// lambda captures nothing, so it can be kept for as long as the manager likes. The null parent
// stands for the current canvas, and since no completion action is set, closing this popup outside
// a level leads to the grand sale or to the base close.
void ConnectOfferServices(GameManager& gm) {
    // The start screen's refused entry: the energy offer over the current screen.
    gm.services().openEnergyPopup = [] { BuyEnergyPopup::Open(nullptr); };
}
