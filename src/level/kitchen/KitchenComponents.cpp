/*
 * Ties the kitchen's component types, their fields and their callable methods to text names in the
 * shared component registry, so that table templates can refer to them by string. All of it
 * happens in one function that does its work on the first call and returns at once on later ones.
 * The framework's types go in first, then the StateID names, then the kitchen's own types.
 * MechineBase and MechineMgr are entered ahead of the types that name them as a base.
 */
#include "level/kitchen/KitchenComponents.h"

#include "MyFramework/FrameworkComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "level/kitchen/CookElementBase.h"
#include "level/kitchen/CookMechine.h"
#include "level/kitchen/DrinkElementBase.h"
#include "level/kitchen/DrinkMechine.h"
#include "level/kitchen/DropClickEvent.h"
#include "level/kitchen/FoodUnitExtension.h"
#include "level/kitchen/MechineBase.h"
#include "level/kitchen/MechineMgr.h"
#include "level/kitchen/PlateMakeElementBase.h"
#include "level/kitchen/PlateMaker.h"
#include "level/kitchen/PlateMechine.h"
#include "level/kitchen/PlateMechineMgr.h"
#include "level/kitchen/Selection.h"
#include "level/kitchen/SelectionMaker.h"
#include "level/kitchen/TableMgr.h"
#include "level/kitchen/TempFood.h"

void RegisterKitchenComponents() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call that comes back here during registration also returns
    // at once.
    done = true;
    RegisterFrameworkComponents();
    auto& r = engine::ComponentRegistry::Instance();
    // These strings keep the exact spelling of the enumerators used in the code, such as
    // Comlpete_State. A corrected spelling here would no longer agree with a template that holds
    // the present one.
    r.RegisterEnum<StateID>({"Lock_Mechine", "Idle_State", "Cook_State", "Comlpete_State", "Overcook_State",
                             "WalkIn_State", "WalkOut_State", "WaitHappy_State", "WaitNormal_State",
                             "WaitAngry_State", "AllComplete_State"});
    // The fields common to machines are listed once here, and CookMechine and DrinkMechine below
    // name this type as their base without listing them again. Values worked out at run time, such
    // as CookTime, FoodIndex and barScale, are left out because InitBase sets them.
    r.RegisterAbstract<MechineBase>("MechineBase")
        .Field("_food", &MechineBase::_food)
        .Field("progress", &MechineBase::progress)
        .Field("fill", &MechineBase::fill)
        .Field("p_green", &MechineBase::p_green)
        .Field("f_green", &MechineBase::f_green)
        .Field("p_red", &MechineBase::p_red)
        .Field("f_yellow", &MechineBase::f_yellow)
        .Field("f_red", &MechineBase::f_red)
        .Field("instantAnim", &MechineBase::instantAnim)
        .Field("flyObj", &MechineBase::flyObj)
        .Field("onDeliverFood", &MechineBase::onDeliverFood)
        .Method("OnClick", &MechineBase::OnClick);
    r.Register<CookMechine>("CookMechine").Base<MechineBase>();
    r.Register<CookElementBase>("CookElementBase");
    r.Register<DrinkMechine>("DrinkMechine").Base<MechineBase>();
    r.Register<DrinkElementBase>("DrinkElementBase");
    r.Register<DropClickEvent>("DropClickEvent").Method("OnClick", &DropClickEvent::OnClick);
    r.Register<PlateDropCheck>("PlateDropCheck");
    r.Register<PlateMechine>("PlateMechine")
        .Field("targetGraphic", &PlateMechine::targetGraphic)
        .Field("mechineLevelIcons", &PlateMechine::mechineLevelIcons)
        .Method("OnClick", &PlateMechine::OnClick);
    // The template name OnGetFood leads to OnGetFoodEvent, whose parameters have the same types as
    // DeliverFoodEvent; OnGetFood itself takes raw pointers. The wrapper calls the virtual
    // OnGetFood, so a subclass that overrides it is reached through the same name. The _mechines
    // list is not registered because Init collects it from the children.
    r.Register<MechineMgr>("MechineMgr")
        .Field("isPointerTotal", &MechineMgr::isPointerTotal)
        .Field("startState", &MechineMgr::startState)
        .Field("_mechineInfo", &MechineMgr::_mechineInfo)
        .Field("enableUltraView", &MechineMgr::enableUltraView)
        .Field("isTotalView", &MechineMgr::isTotalView)
        .Field("ultraImage", &MechineMgr::ultraImage)
        .Field("normalImage", &MechineMgr::normalImage)
        .Method("TotalClick", &MechineMgr::TotalClick)
        .Method("OnGetFood", &MechineMgr::OnGetFoodEvent);
    r.Register<PlateMechineMgr>("PlateMechineMgr")
        .Base<MechineMgr>()
        .Field("baseFood", &PlateMechineMgr::baseFood);
    r.Register<PlateMakeElementBase>("PlateMakeElementBase");
    // This type names no base here, so progress, fill and instantAnim are listed again.
    // MechineIndex and FoodCount are missing on purpose of the set-up order: PlateMaker::Start
    // reads them from the machine line's upgrade entry.
    r.Register<PlateMaker>("PlateMaker")
        .Field("_mechineInfo", &PlateMaker::_mechineInfo)
        .Field("_ClickEvent", &PlateMaker::_ClickEvent)
        .Field("progress", &PlateMaker::progress)
        .Field("fill", &PlateMaker::fill)
        .Field("instantAnim", &PlateMaker::instantAnim)
        .Field("_TempFoods", &PlateMaker::_TempFoods)
        .Field("boxes", &PlateMaker::boxes)
        .Field("baseFood", &PlateMaker::baseFood)
        .Method("OnGetFood", &PlateMaker::OnGetFoodEvent);
    r.Register<TempFood>("TempFood")
        .Field("_food", &TempFood::_food)
        .Field("levelSprites", &TempFood::levelSprites)
        .Method("OnClick", &TempFood::OnClick);
    r.Register<FoodUnitExtension>("FoodUnitExtension")
        .Field("target", &FoodUnitExtension::target)
        .Field("levelSps", &FoodUnitExtension::levelSps);
    r.Register<SelectionMaker>("SelectionMaker")
        .Field("_mechineInfo", &SelectionMaker::_mechineInfo)
        .Field("_foodInfo", &SelectionMaker::_foodInfo)
        .Field("progress", &SelectionMaker::progress)
        .Field("fill", &SelectionMaker::fill)
        .Field("instantAnim", &SelectionMaker::instantAnim)
        .Field("_selections", &SelectionMaker::_selections)
        .Field("lockObjs", &SelectionMaker::lockObjs);
    r.Register<TableMgr>("TableMgr")
        .Field("selections", &TableMgr::selections)
        .Field("discardIcon", &TableMgr::discardIcon)
        .Field("openSprite", &TableMgr::openSprite)
        .Field("closeSprite", &TableMgr::closeSprite);
    r.Register<Selection>("Selection")
        .Field("targetGraphic", &Selection::targetGraphic)
        .Field("_food", &Selection::_food)
        .Field("onGetFood", &Selection::onGetFood)
        .Field("levelSprite", &Selection::levelSprite)
        .Field("isTempSelection", &Selection::isTempSelection)
        .Method("OnClick", &Selection::OnClick);
}
