/*
 * Tells the component registry how a template fills the cook elements: one chain per class ties
 * each template key to the member that receives the value. The call used for an entry also chooses
 * its load-time check: Required for a single reference or sprite, PerLevel for an array,
 * RequireComponent for a component found by type, RequireChild for a child found by path, and
 * Field for a reference that may stay empty. Variants that share another element's parts name that
 * element as their Base and add no entries. RegisterCookElementComponents is the way in from
 * outside.
 */
#include "level/foods/CookElementComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "level/foods/BaconCookElement.h"
#include "level/foods/BatterElementBase.h"
#include "level/foods/ChickenGillElement.h"
#include "level/foods/ConeMechine.h"
#include "level/foods/DiwangXieCookEle.h"
#include "level/foods/DonutElement.h"
#include "level/foods/DoughMechine.h"
#include "level/foods/EggFlyer.h"
#include "level/foods/ElementRegistration.h"
#include "level/foods/LongXiaCookEle.h"
#include "level/foods/MacaroonGillElement.h"
#include "level/foods/NoddleCooker.h"
#include "level/foods/OkoElement.h"
#include "level/foods/PorkElement.h"
#include "level/foods/RuskMechine.h"
#include "level/foods/SausageElement.h"
#include "level/foods/SeaRiceCooker.h"
#include "level/foods/SukiyakiElement.h"

namespace {

// Every reference of an element is required (a pork or chicken grill may go without a lock) and
// every per-level array has an entry per level: a template that misses one fails to load.
void RegisterCookElements(engine::ComponentRegistry& r) {
    // The machine picture is a reference of its own, mechineImg, so this chain asks for no Image
    // component. machineSps is indexed by the machine's level and the three food arrays by the
    // food's level. Keys repeat the member names letter for letter, even where mechineImg and
    // machineSps are spelled differently.
    r.Register<EggFlyer>("EggFlyer")
        .Base<CookElementBase>()
        .Required("food", &EggFlyer::food)
        .Required("smoke", &EggFlyer::smoke)
        .Required("cookingSmoke", &EggFlyer::cookingSmoke)
        .Required("ultracook", &EggFlyer::ultracook)
        .Required("mechineImg", &EggFlyer::mechineImg)
        .PerLevel("machineSps", &EggFlyer::machineSps)
        .PerLevel("cookImgs", &EggFlyer::cookImgs)
        .PerLevel("foodImgs", &EggFlyer::foodImgs)
        .PerLevel("overCookImgs", &EggFlyer::overCookImgs);

    // ultraCookObj is checked twice: the reference must be set, and the object must have a child
    // at the path "Meat". Renaming that child in a template therefore stops it loading. lockObj
    // goes through Field, so code that uses it has to expect an empty reference.
    r.Register<PorkElement>("PorkElement")
        .Base<CookElementBase>()
        .Field("lockObj", &PorkElement::lockObj)
        .Required("cooking", &PorkElement::cooking)
        .Required("complete", &PorkElement::complete)
        .Required("overcook", &PorkElement::overcook)
        .Required("ultraCookObj", &PorkElement::ultraCookObj)
        .Required("smoke", &PorkElement::smoke)
        .Required("meat", &PorkElement::meat)
        .Required("cookingParticle", &PorkElement::cookingParticle)
        .Required("completeParticle", &PorkElement::completeParticle)
        .RequireChild("ultraCookObj", &PorkElement::ultraCookObj, "Meat");

    // Nothing here is an array, so another level needs no further entry in a template of this
    // element.
    r.Register<SukiyakiElement>("SukiyakiElement")
        .Base<CookElementBase>()
        .RequireComponent<engine::Image>("Image")
        .Required("ultraCook", &SukiyakiElement::ultraCook)
        .Required("normal", &SukiyakiElement::normal)
        .Required("water", &SukiyakiElement::water)
        .Required("completeSmoke", &SukiyakiElement::completeSmoke)
        .Required("completeObj", &SukiyakiElement::completeObj)
        .Required("overcookObj", &SukiyakiElement::overcookObj)
        .Required("waterAnim", &SukiyakiElement::waterAnim);

    // The three sprites stand for stages, not levels, so they are plain Required entries:
    // DonutElement picks one of them in OnCook, OnComplete and OnOvercooked. anim is a GameObject
    // that is merely shown and hidden, unlike the skeleton of the same name in DoughMechine.
    r.Register<DonutElement>("DonutElement")
        .Base<CookElementBase>()
        .Required("donut", &DonutElement::donut)
        .Required("donut_cook", &DonutElement::donut_cook)
        .Required("donut_complete", &DonutElement::donut_complete)
        .Required("donut_overcook", &DonutElement::donut_overcook)
        .Required("smoke", &DonutElement::smoke)
        .Required("anim", &DonutElement::anim);

    r.Register<MacaroonGillElement>("MacaroonGillElement")
        .Base<CookElementBase>()
        .Required("anim", &MacaroonGillElement::anim)
        .Required("smoke", &MacaroonGillElement::smoke);

    // light and lights differ by one letter but are checked differently, the first as one
    // reference and the second as an array with an entry per level. lockObj is Required here, so a
    // pan template without a lock is rejected.
    r.Register<BaconCookElement>("BaconCookElement")
        .Base<CookElementBase>()
        .RequireComponent<engine::Image>("Image")
        .Required("smoke", &BaconCookElement::smoke)
        .Required("oilParticle", &BaconCookElement::oilParticle)
        .Required("bacon", &BaconCookElement::bacon)
        .Required("oil", &BaconCookElement::oil)
        .PerLevel("cookingSprites", &BaconCookElement::cookingSprites)
        .PerLevel("completeSprites", &BaconCookElement::completeSprites)
        .PerLevel("overcookSprites", &BaconCookElement::overcookSprites)
        .Required("light", &BaconCookElement::light)
        .PerLevel("lights", &BaconCookElement::lights)
        .Required("normalGuo", &BaconCookElement::normalGuo)
        .Required("ultraGuo", &BaconCookElement::ultraGuo)
        .Required("lockObj", &BaconCookElement::lockObj);

    // The key cookSomke has to keep this spelling as long as templates carry it; changing the
    // string alone would leave their value without a matching entry.
    r.Register<SausageElement>("SausageElement")
        .Base<CookElementBase>()
        .RequireComponent<engine::Image>("Image")
        .Required("lockObj", &SausageElement::lockObj)
        .Required("oil", &SausageElement::oil)
        .Required("hotDog", &SausageElement::hotDog)
        .PerLevel("cookingSprites", &SausageElement::cookingSprites)
        .PerLevel("completeSprites", &SausageElement::completeSprites)
        .PerLevel("overcookSprites", &SausageElement::overcookSprites)
        .Required("light", &SausageElement::light)
        .PerLevel("lights", &SausageElement::lights)
        .Required("cookSomke", &SausageElement::cookSomke)
        .Required("smokeSear", &SausageElement::smokeSear)
        .Required("hotdogParticle", &SausageElement::hotdogParticle)
        .Required("ultraGuo", &SausageElement::ultraGuo)
        .Required("normalGuo", &SausageElement::normalGuo);

    // overCookSprites has a capital C, while the bacon and sausage chains use overcookSprites, so
    // template data cannot be copied between them without renaming that key.
    r.Register<ChickenGillElement>("ChickenGillElement")
        .Base<CookElementBase>()
        .Required("meat", &ChickenGillElement::meat)
        .PerLevel("cookingSprites", &ChickenGillElement::cookingSprites)
        .PerLevel("completeSprites", &ChickenGillElement::completeSprites)
        .PerLevel("overCookSprites", &ChickenGillElement::overCookSprites)
        .Required("cookingParticle", &ChickenGillElement::cookingParticle)
        .Required("smoke", &ChickenGillElement::smoke)
        .Field("lockObj", &ChickenGillElement::lockObj);

    // levelOpens and levelClose are checked separately, so a level added to one array has to be
    // added to the other as well.
    r.Register<ConeMechine>("ConeMechine")
        .Base<CookElementBase>()
        .RequireComponent<engine::Image>("Image")
        .Required("smoke", &ConeMechine::smoke)
        .PerLevel("levelOpens", &ConeMechine::levelOpens)
        .PerLevel("levelClose", &ConeMechine::levelClose)
        .Required("ultraCook", &ConeMechine::ultraCook)
        .Required("food", &ConeMechine::food);

    // The look changes with the machine's level, yet there is no PerLevel entry, because the level
    // goes into the clip name: machine level 1 plays "Cooking2" on anim. A new level needs new
    // clips in the figure, and these entries do not name them.
    r.Register<DoughMechine>("DoughMechine")
        .Base<CookElementBase>()
        .Required("smoke", &DoughMechine::smoke)
        .Required("completeSmoke", &DoughMechine::completeSmoke)
        .Required("anim", &DoughMechine::anim);
    // Takes its entries from DoughMechine, registered just above, so a field added there applies
    // to this element too.
    r.Register<RuskMechine>("RuskMechine").Base<DoughMechine>();

    // food is a SkeletonGraphic here but an Image in EggFlyer; the member pointer carries the
    // type, so the same key asks for a different component in each.
    r.Register<DiwangXieCookEle>("DiwangXieCookEle")
        .Base<CookElementBase>()
        .Required("food", &DiwangXieCookEle::food)
        .Required("smoke", &DiwangXieCookEle::smoke)
        .Required("cookSmoke", &DiwangXieCookEle::cookSmoke)
        .Required("ultraCook", &DiwangXieCookEle::ultraCook);
    // Shares the four references above under a type name of its own, which lets a template ask for
    // this element separately.
    r.Register<LongXiaCookEle>("LongXiaCookEle").Base<DiwangXieCookEle>();

    r.Register<NoddleCooker>("NoddleCooker")
        .Base<CookElementBase>()
        .Required("smoke", &NoddleCooker::smoke)
        .Required("food", &NoddleCooker::food)
        .Required("cookSmoke", &NoddleCooker::cookSmoke);
    r.Register<SeaRiceCooker>("SeaRiceCooker").Base<NoddleCooker>();

    // Four arrays are checked per level, so a template that gains a level must extend all of them
    // together.
    r.Register<BatterElementBase>("BatterElementBase")
        .Base<CookElementBase>()
        .RequireComponent<engine::Image>("Image")
        .Required("food", &BatterElementBase::food)
        .Required("overcookSmoke", &BatterElementBase::overcookSmoke)
        .Required("ultraCook", &BatterElementBase::ultraCook)
        .Required("oil", &BatterElementBase::oil)
        .Required("cookSmoke", &BatterElementBase::cookSmoke)
        .PerLevel("cookingSps", &BatterElementBase::cookingSps)
        .PerLevel("completeSps", &BatterElementBase::completeSps)
        .PerLevel("overcookSps", &BatterElementBase::overcookSps)
        .PerLevel("mechineSps", &BatterElementBase::mechineSps);

    // Nearly the same as the BatterElementBase chain, but the keys differ in places: ultracook for
    // ultraCook and cookSps for cookingSps. Neither template data nor entries can be moved across
    // unchanged.
    r.Register<OkoElement>("OkoElement")
        .Base<CookElementBase>()
        .RequireComponent<engine::Image>("Image")
        .Required("food", &OkoElement::food)
        .Required("overcookSmoke", &OkoElement::overcookSmoke)
        .Required("ultracook", &OkoElement::ultracook)
        .Required("oil", &OkoElement::oil)
        .Required("cookSmoke", &OkoElement::cookSmoke)
        .PerLevel("cookSps", &OkoElement::cookSps)
        .PerLevel("completeSps", &OkoElement::completeSps)
        .PerLevel("overcookSps", &OkoElement::overcookSps)
        .PerLevel("mechineSps", &OkoElement::mechineSps);
}

}  // namespace

void RegisterCookElementComponents() {
    // The list is passed as a template argument, so this call has its own instantiation, separate
    // from the one for the drink elements.
    RegisterElementsOnce<RegisterCookElements>();
}
