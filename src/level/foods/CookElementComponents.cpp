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
#include "level/foods/ElementNeeds.h"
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
    r.Register<EggFlyer>("EggFlyer")
        .Base<CookElementBase>()
        .Field("food", &EggFlyer::food)
        .Field("smoke", &EggFlyer::smoke)
        .Field("cookingSmoke", &EggFlyer::cookingSmoke)
        .Field("ultracook", &EggFlyer::ultracook)
        .Field("mechineImg", &EggFlyer::mechineImg)
        .Field("machineSps", &EggFlyer::machineSps)
        .Field("cookImgs", &EggFlyer::cookImgs)
        .Field("foodImgs", &EggFlyer::foodImgs)
        .Field("overCookImgs", &EggFlyer::overCookImgs)
        .Check([](const EggFlyer& e) {
            return ElementNeeds()
                .Ref("food", e.food)
                .Ref("smoke", e.smoke)
                .Ref("cookingSmoke", e.cookingSmoke)
                .Ref("ultracook", e.ultracook)
                .Ref("mechineImg", e.mechineImg)
                .Levels("machineSps", e.machineSps)
                .Levels("cookImgs", e.cookImgs)
                .Levels("foodImgs", e.foodImgs)
                .Levels("overCookImgs", e.overCookImgs)
                .Result();
        });

    r.Register<PorkElement>("PorkElement")
        .Base<CookElementBase>()
        .Field("lockObj", &PorkElement::lockObj)
        .Field("cooking", &PorkElement::cooking)
        .Field("complete", &PorkElement::complete)
        .Field("overcook", &PorkElement::overcook)
        .Field("ultraCookObj", &PorkElement::ultraCookObj)
        .Field("smoke", &PorkElement::smoke)
        .Field("meat", &PorkElement::meat)
        .Field("cookingParticle", &PorkElement::cookingParticle)
        .Field("completeParticle", &PorkElement::completeParticle)
        .Check([](const PorkElement& e) {
            return ElementNeeds()
                .Sprite("cooking", e.cooking)
                .Sprite("complete", e.complete)
                .Sprite("overcook", e.overcook)
                .Ref("ultraCookObj", e.ultraCookObj)
                .Child("ultraCookObj", e.ultraCookObj, "Meat")
                .Ref("smoke", e.smoke)
                .Ref("meat", e.meat)
                .Ref("cookingParticle", e.cookingParticle)
                .Ref("completeParticle", e.completeParticle)
                .Result();
        });

    r.Register<SukiyakiElement>("SukiyakiElement")
        .Base<CookElementBase>()
        .Field("ultraCook", &SukiyakiElement::ultraCook)
        .Field("normal", &SukiyakiElement::normal)
        .Field("water", &SukiyakiElement::water)
        .Field("completeSmoke", &SukiyakiElement::completeSmoke)
        .Field("completeObj", &SukiyakiElement::completeObj)
        .Field("overcookObj", &SukiyakiElement::overcookObj)
        .Field("waterAnim", &SukiyakiElement::waterAnim)
        .Check([](const SukiyakiElement& e) {
            return ElementNeeds()
                .Own<engine::Image>(e, "Image")
                .Sprite("ultraCook", e.ultraCook)
                .Sprite("normal", e.normal)
                .Ref("water", e.water)
                .Ref("completeSmoke", e.completeSmoke)
                .Ref("completeObj", e.completeObj)
                .Ref("overcookObj", e.overcookObj)
                .Ref("waterAnim", e.waterAnim)
                .Result();
        });

    r.Register<DonutElement>("DonutElement")
        .Base<CookElementBase>()
        .Field("donut", &DonutElement::donut)
        .Field("donut_cook", &DonutElement::donut_cook)
        .Field("donut_complete", &DonutElement::donut_complete)
        .Field("donut_overcook", &DonutElement::donut_overcook)
        .Field("smoke", &DonutElement::smoke)
        .Field("anim", &DonutElement::anim)
        .Check([](const DonutElement& e) {
            return ElementNeeds()
                .Ref("donut", e.donut)
                .Sprite("donut_cook", e.donut_cook)
                .Sprite("donut_complete", e.donut_complete)
                .Sprite("donut_overcook", e.donut_overcook)
                .Ref("smoke", e.smoke)
                .Ref("anim", e.anim)
                .Result();
        });

    r.Register<MacaroonGillElement>("MacaroonGillElement")
        .Base<CookElementBase>()
        .Field("anim", &MacaroonGillElement::anim)
        .Field("smoke", &MacaroonGillElement::smoke)
        .Check([](const MacaroonGillElement& e) {
            return ElementNeeds().Ref("anim", e.anim).Ref("smoke", e.smoke).Result();
        });

    r.Register<BaconCookElement>("BaconCookElement")
        .Base<CookElementBase>()
        .Field("smoke", &BaconCookElement::smoke)
        .Field("oilParticle", &BaconCookElement::oilParticle)
        .Field("bacon", &BaconCookElement::bacon)
        .Field("oil", &BaconCookElement::oil)
        .Field("cookingSprites", &BaconCookElement::cookingSprites)
        .Field("completeSprites", &BaconCookElement::completeSprites)
        .Field("overcookSprites", &BaconCookElement::overcookSprites)
        .Field("light", &BaconCookElement::light)
        .Field("lights", &BaconCookElement::lights)
        .Field("normalGuo", &BaconCookElement::normalGuo)
        .Field("ultraGuo", &BaconCookElement::ultraGuo)
        .Field("lockObj", &BaconCookElement::lockObj)
        .Check([](const BaconCookElement& e) {
            return ElementNeeds()
                .Own<engine::Image>(e, "Image")
                .Ref("smoke", e.smoke)
                .Ref("oilParticle", e.oilParticle)
                .Ref("bacon", e.bacon)
                .Ref("oil", e.oil)
                .Levels("cookingSprites", e.cookingSprites)
                .Levels("completeSprites", e.completeSprites)
                .Levels("overcookSprites", e.overcookSprites)
                .Ref("light", e.light)
                .Levels("lights", e.lights)
                .Sprite("normalGuo", e.normalGuo)
                .Sprite("ultraGuo", e.ultraGuo)
                .Ref("lockObj", e.lockObj)
                .Result();
        });

    r.Register<SausageElement>("SausageElement")
        .Base<CookElementBase>()
        .Field("lockObj", &SausageElement::lockObj)
        .Field("oil", &SausageElement::oil)
        .Field("hotDog", &SausageElement::hotDog)
        .Field("cookingSprites", &SausageElement::cookingSprites)
        .Field("completeSprites", &SausageElement::completeSprites)
        .Field("overcookSprites", &SausageElement::overcookSprites)
        .Field("light", &SausageElement::light)
        .Field("lights", &SausageElement::lights)
        .Field("cookSomke", &SausageElement::cookSomke)
        .Field("smokeSear", &SausageElement::smokeSear)
        .Field("hotdogParticle", &SausageElement::hotdogParticle)
        .Field("ultraGuo", &SausageElement::ultraGuo)
        .Field("normalGuo", &SausageElement::normalGuo)
        .Check([](const SausageElement& e) {
            return ElementNeeds()
                .Own<engine::Image>(e, "Image")
                .Ref("lockObj", e.lockObj)
                .Ref("oil", e.oil)
                .Ref("hotDog", e.hotDog)
                .Levels("cookingSprites", e.cookingSprites)
                .Levels("completeSprites", e.completeSprites)
                .Levels("overcookSprites", e.overcookSprites)
                .Ref("light", e.light)
                .Levels("lights", e.lights)
                .Ref("cookSomke", e.cookSomke)
                .Ref("smokeSear", e.smokeSear)
                .Ref("hotdogParticle", e.hotdogParticle)
                .Sprite("ultraGuo", e.ultraGuo)
                .Sprite("normalGuo", e.normalGuo)
                .Result();
        });

    r.Register<ChickenGillElement>("ChickenGillElement")
        .Base<CookElementBase>()
        .Field("meat", &ChickenGillElement::meat)
        .Field("cookingSprites", &ChickenGillElement::cookingSprites)
        .Field("completeSprites", &ChickenGillElement::completeSprites)
        .Field("overCookSprites", &ChickenGillElement::overCookSprites)
        .Field("cookingParticle", &ChickenGillElement::cookingParticle)
        .Field("smoke", &ChickenGillElement::smoke)
        .Field("lockObj", &ChickenGillElement::lockObj)
        .Check([](const ChickenGillElement& e) {
            return ElementNeeds()
                .Ref("meat", e.meat)
                .Levels("cookingSprites", e.cookingSprites)
                .Levels("completeSprites", e.completeSprites)
                .Levels("overCookSprites", e.overCookSprites)
                .Ref("cookingParticle", e.cookingParticle)
                .Ref("smoke", e.smoke)
                .Result();
        });

    r.Register<ConeMechine>("ConeMechine")
        .Base<CookElementBase>()
        .Field("smoke", &ConeMechine::smoke)
        .Field("levelOpens", &ConeMechine::levelOpens)
        .Field("levelClose", &ConeMechine::levelClose)
        .Field("ultraCook", &ConeMechine::ultraCook)
        .Field("food", &ConeMechine::food)
        .Check([](const ConeMechine& e) {
            return ElementNeeds()
                .Own<engine::Image>(e, "Image")
                .Ref("smoke", e.smoke)
                .Levels("levelOpens", e.levelOpens)
                .Levels("levelClose", e.levelClose)
                .Ref("ultraCook", e.ultraCook)
                .Ref("food", e.food)
                .Result();
        });

    r.Register<DoughMechine>("DoughMechine")
        .Base<CookElementBase>()
        .Field("smoke", &DoughMechine::smoke)
        .Field("completeSmoke", &DoughMechine::completeSmoke)
        .Field("anim", &DoughMechine::anim)
        .Check([](const DoughMechine& e) {
            return ElementNeeds()
                .Ref("smoke", e.smoke)
                .Ref("completeSmoke", e.completeSmoke)
                .Ref("anim", e.anim)
                .Result();
        });
    r.Register<RuskMechine>("RuskMechine").Base<DoughMechine>();

    r.Register<DiwangXieCookEle>("DiwangXieCookEle")
        .Base<CookElementBase>()
        .Field("food", &DiwangXieCookEle::food)
        .Field("smoke", &DiwangXieCookEle::smoke)
        .Field("cookSmoke", &DiwangXieCookEle::cookSmoke)
        .Field("ultraCook", &DiwangXieCookEle::ultraCook)
        .Check([](const DiwangXieCookEle& e) {
            return ElementNeeds()
                .Ref("food", e.food)
                .Ref("smoke", e.smoke)
                .Ref("cookSmoke", e.cookSmoke)
                .Ref("ultraCook", e.ultraCook)
                .Result();
        });
    r.Register<LongXiaCookEle>("LongXiaCookEle").Base<DiwangXieCookEle>();

    r.Register<NoddleCooker>("NoddleCooker")
        .Base<CookElementBase>()
        .Field("smoke", &NoddleCooker::smoke)
        .Field("food", &NoddleCooker::food)
        .Field("cookSmoke", &NoddleCooker::cookSmoke)
        .Check([](const NoddleCooker& e) {
            return ElementNeeds()
                .Ref("smoke", e.smoke)
                .Ref("food", e.food)
                .Ref("cookSmoke", e.cookSmoke)
                .Result();
        });
    r.Register<SeaRiceCooker>("SeaRiceCooker").Base<NoddleCooker>();

    r.Register<BatterElementBase>("BatterElementBase")
        .Base<CookElementBase>()
        .Field("food", &BatterElementBase::food)
        .Field("overcookSmoke", &BatterElementBase::overcookSmoke)
        .Field("ultraCook", &BatterElementBase::ultraCook)
        .Field("oil", &BatterElementBase::oil)
        .Field("cookSmoke", &BatterElementBase::cookSmoke)
        .Field("cookingSps", &BatterElementBase::cookingSps)
        .Field("completeSps", &BatterElementBase::completeSps)
        .Field("overcookSps", &BatterElementBase::overcookSps)
        .Field("mechineSps", &BatterElementBase::mechineSps)
        .Check([](const BatterElementBase& e) {
            return ElementNeeds()
                .Own<engine::Image>(e, "Image")
                .Ref("food", e.food)
                .Ref("overcookSmoke", e.overcookSmoke)
                .Ref("ultraCook", e.ultraCook)
                .Ref("oil", e.oil)
                .Ref("cookSmoke", e.cookSmoke)
                .Levels("cookingSps", e.cookingSps)
                .Levels("completeSps", e.completeSps)
                .Levels("overcookSps", e.overcookSps)
                .Levels("mechineSps", e.mechineSps)
                .Result();
        });

    r.Register<OkoElement>("OkoElement")
        .Base<CookElementBase>()
        .Field("food", &OkoElement::food)
        .Field("overcookSmoke", &OkoElement::overcookSmoke)
        .Field("ultracook", &OkoElement::ultracook)
        .Field("oil", &OkoElement::oil)
        .Field("cookSmoke", &OkoElement::cookSmoke)
        .Field("cookSps", &OkoElement::cookSps)
        .Field("completeSps", &OkoElement::completeSps)
        .Field("overcookSps", &OkoElement::overcookSps)
        .Field("mechineSps", &OkoElement::mechineSps)
        .Check([](const OkoElement& e) {
            return ElementNeeds()
                .Own<engine::Image>(e, "Image")
                .Ref("food", e.food)
                .Ref("overcookSmoke", e.overcookSmoke)
                .Ref("ultracook", e.ultracook)
                .Ref("oil", e.oil)
                .Ref("cookSmoke", e.cookSmoke)
                .Levels("cookSps", e.cookSps)
                .Levels("completeSps", e.completeSps)
                .Levels("overcookSps", e.overcookSps)
                .Levels("mechineSps", e.mechineSps)
                .Result();
        });
}

}  // namespace

void RegisterCookElementComponents() {
    RegisterElementsOnce<RegisterCookElements>();
}
