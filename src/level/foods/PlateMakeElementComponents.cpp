/*
 * Tells the template registry which fields each plate-maker element must have filled in, so that a
 * gap shows up in the load-time check and not while drawing. The public function at the end runs
 * the whole list once, through RegisterElementsOnce.
 */
#include "level/foods/PlateMakeElementComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "level/foods/CakePlateMaker.h"
#include "level/foods/CakePlateMaker1.h"
#include "level/foods/DeepFlyerElement.h"
#include "level/foods/ElementRegistration.h"
#include "level/foods/Roaster.h"
#include "level/foods/SaladMakeElement.h"
#include "level/foods/SudeaElement.h"
#include "level/foods/TakoyakiElement.h"
#include "level/kitchen/PlateMaker.h"

namespace {
// Every element sits on the object of the maker it draws.
void RegisterPlateMakeElements(engine::ComponentRegistry& r) {
    // Roaster reads its level from the PlateMaker on its own object, which is why that component
    // is required beside it.
    r.Register<Roaster>("Roaster")
        .RequireComponent<PlateMaker>("PlateMaker")
        .Required("anim", &Roaster::anim)
        .Required("light", &Roaster::light);

    // levelSprites is registered per level, unlike the single references around it.
    r.Register<DeepFlyerElement>("DeepFlyerElement")
        .RequireComponent<PlateMaker>("PlateMaker")
        .Required("flyer", &DeepFlyerElement::flyer)
        .PerLevel("levelSprites", &DeepFlyerElement::levelSprites)
        .Required("oil", &DeepFlyerElement::oil)
        .Required("food", &DeepFlyerElement::food)
        .Required("light", &DeepFlyerElement::light);

    r.Register<SaladMakeElement>("SaladMakeElement")
        .RequireComponent<PlateMaker>("PlateMaker")
        .Required("anim", &SaladMakeElement::anim);
    r.Register<SudeaElement>("SudeaElement")
        .RequireComponent<PlateMaker>("PlateMaker")
        .Required("anim", &SudeaElement::anim);
    r.Register<CakePlateMaker>("CakePlateMaker")
        .RequireComponent<PlateMaker>("PlateMaker")
        .Required("anim", &CakePlateMaker::anim);
    r.Register<CakePlateMaker1>("CakePlateMaker1")
        .RequireComponent<PlateMaker>("PlateMaker")
        .Required("anim", &CakePlateMaker1::anim);

    // The 3 asks for three entries in _foods and in oilImgs. The check at the end covers what a
    // field rule cannot see: a child inside each piece.
    r.Register<TakoyakiElement>("TakoyakiElement")
        .RequireComponent<PlateMaker>("PlateMaker")
        .Required("_foods", &TakoyakiElement::_foods, 3)
        .Required("mechineImg", &TakoyakiElement::mechineImg)
        .PerLevel("unCookSps", &TakoyakiElement::unCookSps)
        .PerLevel("cookingSps", &TakoyakiElement::cookingSps)
        .PerLevel("mechineSps", &TakoyakiElement::mechineSps)
        .Required("oilImgs", &TakoyakiElement::oilImgs, 3)
        .Check([](const TakoyakiElement& e) {
            // Stays empty when nothing is wrong; each piece lacking the child adds its own reason,
            // such as "'_foods' entry 1 has no child 'Oil'".
            std::string why;
            // Unset pieces are skipped, as the Required rule on _foods already covers them.
            for (size_t i = 0; i < e._foods.size(); ++i)
                if (const engine::Image* piece = e._foods[i].Get();
                    piece && !piece->gameObject()->Find("Oil"))
                    engine::detail::AddWhy(why,
                                           "'_foods' entry " + std::to_string(i) + " has no child 'Oil'");
            return why;
        });
}

}  // namespace

void RegisterPlateMakeElementComponents() {
    // The run-once flag belongs to this Body alone, so other element groups still register. Later
    // calls return at once.
    RegisterElementsOnce<RegisterPlateMakeElements>();
}
