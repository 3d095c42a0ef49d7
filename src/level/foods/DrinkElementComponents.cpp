/*
 * Lists for the component registry what a template must supply to each drink element, pairing
 * template keys with members and choosing a check for each. Single references go through Required,
 * sprite arrays through PerLevel, and an Image looked up by type through RequireComponent. Apart
 * from BearElement, which builds on CokeElement, the chains stand on their own and name no base.
 */
#include "level/foods/DrinkElementComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "level/foods/BearElement.h"
#include "level/foods/CherryBlossomTeaElement.h"
#include "level/foods/CokeElement.h"
#include "level/foods/DrinkCoffee.h"
#include "level/foods/ElementRegistration.h"
#include "level/foods/FlatScreemElement.h"
#include "level/foods/JuiceMaker.h"
#include "level/foods/MochaElement.h"
#include "level/foods/SorbetElement.h"
#include "level/foods/WineDrinkEle.h"
#include "level/foods/WineDrinker.h"

namespace {

void RegisterDrinkElements(engine::ComponentRegistry& r) {
    // cupSprites dresses the cup that flies off, indexed by the drink's level; the drink in the
    // machine is a skeleton whose clips carry the level in their names.
    r.Register<DrinkCoffee>("DrinkCoffee")
        .Required("drink", &DrinkCoffee::drink)
        .PerLevel("cupSprites", &DrinkCoffee::cupSprites);

    // Empty and full cups are both arrays here, so a new level needs an entry in nullCups,
    // fullCups and mechineSprites alike.
    r.Register<MochaElement>("MochaElement")
        .Required("cup", &MochaElement::cup)
        .Required("tea", &MochaElement::tea)
        .PerLevel("nullCups", &MochaElement::nullCups)
        .PerLevel("fullCups", &MochaElement::fullCups)
        .PerLevel("mechineSprites", &MochaElement::mechineSprites);

    // nullCup is one sprite or reference for all levels and so is Required, while fullCups varies
    // by level.
    r.Register<SorbetElement>("SorbetElement")
        .Required("cup", &SorbetElement::cup)
        .Required("nullCup", &SorbetElement::nullCup)
        .PerLevel("fullCups", &SorbetElement::fullCups)
        .Required("ice", &SorbetElement::ice)
        .PerLevel("mechineSprites", &SorbetElement::mechineSprites);

    // levelSprite is an array in spite of its singular name, hence PerLevel.
    r.Register<CokeElement>("CokeElement")
        .RequireComponent<engine::Image>("Image")
        .Required("cup", &CokeElement::cup)
        .PerLevel("nullCups", &CokeElement::nullCups)
        .PerLevel("fullCups", &CokeElement::fullCups)
        .Required("cokeAnim", &CokeElement::cokeAnim)
        .PerLevel("levelSprite", &CokeElement::levelSprite);
    // Adds no keys, so a change to the CokeElement entries changes what this element's templates
    // must contain.
    r.Register<BearElement>("BearElement").Base<CokeElement>();

    r.Register<FlatScreemElement>("FlatScreemElement")
        .RequireComponent<engine::Image>("Image")
        .Required("cup", &FlatScreemElement::cup)
        .Required("anim", &FlatScreemElement::anim)
        .PerLevel("levelCups", &FlatScreemElement::levelCups)
        .PerLevel("levelDrinks", &FlatScreemElement::levelDrinks)
        .PerLevel("levelMechines", &FlatScreemElement::levelMechines);

    // defaultCup is a single entry beside the per-level cupSps, and anim and cookAnim are two
    // separate references that must both be set.
    r.Register<WineDrinker>("WineDrinker")
        .PerLevel("mechineSprites", &WineDrinker::mechineSprites)
        .Required("anim", &WineDrinker::anim)
        .Required("cup", &WineDrinker::cup)
        .PerLevel("cupSps", &WineDrinker::cupSps)
        .Required("defaultCup", &WineDrinker::defaultCup)
        .Required("cookAnim", &WineDrinker::cookAnim);

    // Beyond the Image component, this element takes nothing but arrays from its template.
    r.Register<WineDrinkEle>("WineDrinkEle")
        .RequireComponent<engine::Image>("Image")
        .PerLevel("machineSps", &WineDrinkEle::machineSps)
        .PerLevel("drinkSps", &WineDrinkEle::drinkSps)
        .PerLevel("defaultSps", &WineDrinkEle::defaultSps);

    // The cup has two arrays, cupSps and defaultCups, and each is checked by itself.
    r.Register<JuiceMaker>("JuiceMaker")
        .Required("anim", &JuiceMaker::anim)
        .PerLevel("machineSps", &JuiceMaker::machineSps)
        .Required("cup", &JuiceMaker::cup)
        .PerLevel("cupSps", &JuiceMaker::cupSps)
        .PerLevel("defaultCups", &JuiceMaker::defaultCups);

    // Its image is its own object's, taken at hand-over, so it is no template field.
    r.Register<CherryBlossomTeaElement>("CherryBlossomTeaElement")
        .RequireComponent<engine::Image>("Image")
        .PerLevel("mechineSps", &CherryBlossomTeaElement::mechineSps)
        .PerLevel("cupSps", &CherryBlossomTeaElement::cupSps)
        .PerLevel("defaultSps", &CherryBlossomTeaElement::defaultSps);
}

}  // namespace

void RegisterDrinkElementComponents() {
    // RegisterDrinkElements is a template argument here, which keeps this registration distinct
    // from that of the cook elements.
    RegisterElementsOnce<RegisterDrinkElements>();
}
