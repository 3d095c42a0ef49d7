#include "level/kitchen/KitchenComponents.h"

#include "MyFramework/FrameworkComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "level/kitchen/CookElementBase.h"
#include "level/kitchen/CookMechine.h"
#include "level/kitchen/DrinkElementBase.h"
#include "level/kitchen/DropClickEvent.h"
#include "level/kitchen/DrinkMechine.h"
#include "level/kitchen/MechineBase.h"
#include "level/kitchen/MechineMgr.h"
#include "level/kitchen/PlateMakeElementBase.h"
#include "level/kitchen/PlateMechine.h"
#include "level/kitchen/Selection.h"
#include "level/kitchen/TableMgr.h"

void RegisterKitchenComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFrameworkComponents();
    auto& r = engine::ComponentRegistry::Instance();
    r.RegisterAbstract<MechineBase>("MechineBase")
        .Field("progress", &MechineBase::progress)
        .Field("fill", &MechineBase::fill)
        .Field("p_green", &MechineBase::p_green)
        .Field("f_green", &MechineBase::f_green)
        .Field("p_red", &MechineBase::p_red)
        .Field("f_yellow", &MechineBase::f_yellow)
        .Field("f_red", &MechineBase::f_red)
        .Field("instantAnim", &MechineBase::instantAnim)
        .Field("flyObj", &MechineBase::flyObj)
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
    r.Register<MechineMgr>("MechineMgr")
        .Field("isPointerTotal", &MechineMgr::isPointerTotal)
        .Method("TotalClick", &MechineMgr::TotalClick);
    r.Register<PlateMakeElementBase>("PlateMakeElementBase");
    r.Register<TableMgr>("TableMgr")
        .Field("selections", &TableMgr::selections)
        .Field("discardIcon", &TableMgr::discardIcon)
        .Field("openSprite", &TableMgr::openSprite)
        .Field("closeSprite", &TableMgr::closeSprite);
    r.Register<Selection>("Selection")
        .Field("targetGraphic", &Selection::targetGraphic)
        .Field("levelSprite", &Selection::levelSprite)
        .Field("isTempSelection", &Selection::isTempSelection)
        .Method("OnClick", &Selection::OnClick);
}
