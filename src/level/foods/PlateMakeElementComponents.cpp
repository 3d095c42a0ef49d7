#include "level/foods/PlateMakeElementComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "level/foods/CakePlateMaker.h"
#include "level/foods/CakePlateMaker1.h"
#include "level/foods/DeepFlyerElement.h"
#include "level/foods/ElementNeeds.h"
#include "level/foods/ElementRegistration.h"
#include "level/foods/Roaster.h"
#include "level/foods/SaladMakeElement.h"
#include "level/foods/SudeaElement.h"
#include "level/foods/TakoyakiElement.h"
#include "level/kitchen/PlateMaker.h"

namespace {
// Every element draws the maker it sits beside.
ElementNeeds OnMaker(const engine::Component& e) {
    ElementNeeds needs;
    needs.Own<PlateMaker>(e, "PlateMaker");
    return needs;
}

void RegisterPlateMakeElements(engine::ComponentRegistry& r) {
    r.Register<Roaster>("Roaster")
        .Field("anim", &Roaster::anim)
        .Field("light", &Roaster::light)
        .Check(
            [](const Roaster& e) { return OnMaker(e).Ref("anim", e.anim).Ref("light", e.light).Result(); });

    r.Register<DeepFlyerElement>("DeepFlyerElement")
        .Field("flyer", &DeepFlyerElement::flyer)
        .Field("levelSprites", &DeepFlyerElement::levelSprites)
        .Field("oil", &DeepFlyerElement::oil)
        .Field("food", &DeepFlyerElement::food)
        .Field("light", &DeepFlyerElement::light)
        .Check([](const DeepFlyerElement& e) {
            return OnMaker(e)
                .Ref("flyer", e.flyer)
                .Levels("levelSprites", e.levelSprites)
                .Ref("oil", e.oil)
                .Ref("food", e.food)
                .Ref("light", e.light)
                .Result();
        });

    r.Register<SaladMakeElement>("SaladMakeElement")
        .Field("anim", &SaladMakeElement::anim)
        .Check([](const SaladMakeElement& e) { return OnMaker(e).Ref("anim", e.anim).Result(); });
    r.Register<SudeaElement>("SudeaElement")
        .Field("anim", &SudeaElement::anim)
        .Check([](const SudeaElement& e) { return OnMaker(e).Ref("anim", e.anim).Result(); });
    r.Register<CakePlateMaker>("CakePlateMaker")
        .Field("anim", &CakePlateMaker::anim)
        .Check([](const CakePlateMaker& e) { return OnMaker(e).Ref("anim", e.anim).Result(); });
    r.Register<CakePlateMaker1>("CakePlateMaker1")
        .Field("anim", &CakePlateMaker1::anim)
        .Check([](const CakePlateMaker1& e) { return OnMaker(e).Ref("anim", e.anim).Result(); });

    r.Register<TakoyakiElement>("TakoyakiElement")
        .Field("_foods", &TakoyakiElement::_foods)
        .Field("mechineImg", &TakoyakiElement::mechineImg)
        .Field("unCookSps", &TakoyakiElement::unCookSps)
        .Field("cookingSps", &TakoyakiElement::cookingSps)
        .Field("mechineSps", &TakoyakiElement::mechineSps)
        .Field("oilImgs", &TakoyakiElement::oilImgs)
        .Check([](const TakoyakiElement& e) {
            ElementNeeds needs = OnMaker(e);
            needs.RefArray("_foods", e._foods, 3)
                .Ref("mechineImg", e.mechineImg)
                .Levels("unCookSps", e.unCookSps)
                .Levels("cookingSps", e.cookingSps)
                .Levels("mechineSps", e.mechineSps)
                .RefArray("oilImgs", e.oilImgs, 3);
            for (size_t i = 0; i < e._foods.size(); ++i)
                if (const engine::Image* piece = e._foods[i].Get();
                    piece && !piece->gameObject()->Find("Oil"))
                    needs.Add("'_foods' entry " + std::to_string(i) + " has no child 'Oil'");
            return needs.Result();
        });
}

}  // namespace

void RegisterPlateMakeElementComponents() {
    RegisterElementsOnce<RegisterPlateMakeElements>();
}
