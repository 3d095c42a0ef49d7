#include "ui/menus/MenuComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "state/BoostType.h"
#include "ui/menus/BoostItem.h"
#include "ui/menus/LevelItem.h"

void RegisterMenuComponents() {
    static bool done = false;
    if (done) return;
    done = true;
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
}
