/*
 * Registers the level screen's components with the component registry, tying each type, field and
 * method to the string a template uses for it. The framework and customer components go in first,
 * and a flag makes later calls return at once.
 */
#include "ui/level/LevelUiComponents.h"

#include "MyFramework/FrameworkComponents.h"
#include "engine/RectTransform.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/customers/CustomerComponents.h"
#include "level/customers/CustomerMgr.h"
#include "level/kitchen/TableMgr.h"
#include "ui/level/ComboBar.h"
#include "ui/level/FingerTip.h"
#include "ui/level/GameBoostContent.h"
#include "ui/level/GamePanel.h"
#include "ui/level/GameUI.h"
#include "ui/level/HudBoostIntro.h"
#include "ui/level/HudComboBar.h"
#include "ui/level/HudTempBoost.h"
#include "ui/level/LimitContent.h"
#include "ui/level/TargetBar.h"

void RegisterLevelUiComponents() {
    static bool done = false;
    if (done) return;
    // Set before the nested registrations, so a call that came back here from one of them would
    // return instead of registering twice.
    done = true;
    RegisterFrameworkComponents();
    RegisterCustomerComponents();
    auto& r = engine::ComponentRegistry::Instance();
    // These three have pure virtual methods, so no object of the type itself can exist; a concrete
    // component has to stand behind each name.
    r.RegisterAbstract<HudComboBar>("HudComboBar");
    r.RegisterAbstract<HudBoostIntro>("HudBoostIntro");
    r.RegisterAbstract<HudTempBoost>("HudTempBoost");
    // The strings are the contract with the templates and the member pointers are checked by the
    // compiler. Renaming a member breaks the build here, but changing a string still compiles and
    // only shows when a template is read.
    r.Register<ComboBar>("ComboBar")
        .Field("comboItems", &ComboBar::comboItems)
        .Field("anim", &ComboBar::anim)
        .Field("fill", &ComboBar::fill)
        .Field("fire", &ComboBar::fire)
        .Field("isPause", &ComboBar::isPause)
        .Field("comboTime", &ComboBar::comboTime)
        .Field("currTime", &ComboBar::currTime);
    // Registered by type name alone: a template can name the component but sets no field on it
    // through this table.
    r.Register<TargetBar>("TargetBar");
    r.Register<GameBoostContent>("GameBoostContent")
        .Field("ultraObj", &GameBoostContent::ultraObj)
        .Field("doublePriceObj", &GameBoostContent::doublePriceObj)
        .Field("instantCookObj", &GameBoostContent::instantCookObj)
        .Field("comboTwistObj", &GameBoostContent::comboTwistObj)
        .Field("autoFeedObj", &GameBoostContent::autoFeedObj)
        .Field("startRect", &GameBoostContent::startRect);
    // LimitContent tests its four object references before use, so a template may leave one out.
    // isWaveMask is running state: if a template set it to true, the timer's test would skip
    // ShowWaveMask and the closing pulse would not appear.
    r.Register<LimitContent>("LimitContent")
        .Field("tempBoost", &LimitContent::tempBoost)
        .Field("tempFill", &LimitContent::tempFill)
        .Field("tempIcon", &LimitContent::tempIcon)
        .Field("waveMask", &LimitContent::waveMask)
        .Field("isWaveMask", &LimitContent::isWaveMask);
    r.Register<GamePanel>("GamePanel")
        .Field("img_BG", &GamePanel::img_BG)
        .Field("counter", &GamePanel::counter)
        .Field("table", &GamePanel::table)
        .Field("scale", &GamePanel::scale);
    // The leading underscore in _customerMgr is part of the registered name. The three click
    // handlers are registered as methods, so they are found by string and a search for direct
    // callers may not show every use.
    r.Register<GameUI>("GameUI")
        .Field("progress_coin", &GameUI::progress_coin)
        .Field("complete_Anim", &GameUI::complete_Anim)
        .Field("closeBar", &GameUI::closeBar)
        .Field("btn_Pause", &GameUI::btn_Pause)
        .Field("icon1", &GameUI::icon1)
        .Field("text_People", &GameUI::text_People)
        .Field("icon2", &GameUI::icon2)
        .Field("text_Progress", &GameUI::text_Progress)
        .Field("icon3", &GameUI::icon3)
        .Field("mask", &GameUI::mask)
        .Field("targetBar", &GameUI::targetBar)
        .Field("itemService", &GameUI::itemService)
        .Field("itemGoal", &GameUI::itemGoal)
        .Field("itemLimit", &GameUI::itemLimit)
        .Field("candyObj", &GameUI::candyObj)
        .Field("cakeObj", &GameUI::cakeObj)
        .Field("comboBar", &GameUI::comboBar)
        .Field("boostContent", &GameUI::boostContent)
        .Field("limitContent", &GameUI::limitContent)
        .Field("_customerMgr", &GameUI::_customerMgr)
        .Field("text_ComboCoins", &GameUI::text_ComboCoins)
        .Method("OnPauseClick", &GameUI::OnPauseClick)
        .Method("OnCandyClick", &GameUI::OnCandyClick)
        .Method("OnCakeClick", &GameUI::OnCakeClick);
    r.Register<FingerTip>("FingerTip")
        .Field("finger", &FingerTip::finger)
        .Field("_customerMgr", &FingerTip::_customerMgr)
        .Method("ResetTimer", &FingerTip::ResetTimer);
}
