#include "level/foods/DrinkElementComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "level/foods/BearElement.h"
#include "level/foods/CherryBlossomTeaElement.h"
#include "level/foods/CokeElement.h"
#include "level/foods/DrinkCoffee.h"
#include "level/foods/ElementNeeds.h"
#include "level/foods/ElementRegistration.h"
#include "level/foods/FlatScreemElement.h"
#include "level/foods/JuiceMaker.h"
#include "level/foods/MochaElement.h"
#include "level/foods/SorbetElement.h"
#include "level/foods/WineDrinkEle.h"
#include "level/foods/WineDrinker.h"

namespace {

void RegisterDrinkElements(engine::ComponentRegistry& r) {
    r.Register<DrinkCoffee>("DrinkCoffee")
        .Field("drink", &DrinkCoffee::drink)
        .Field("cupSprites", &DrinkCoffee::cupSprites)
        .Check([](const DrinkCoffee& e) {
            return ElementNeeds().Ref("drink", e.drink).Levels("cupSprites", e.cupSprites).Result();
        });

    r.Register<MochaElement>("MochaElement")
        .Field("cup", &MochaElement::cup)
        .Field("tea", &MochaElement::tea)
        .Field("nullCups", &MochaElement::nullCups)
        .Field("fullCups", &MochaElement::fullCups)
        .Field("mechineSprites", &MochaElement::mechineSprites)
        .Check([](const MochaElement& e) {
            return ElementNeeds()
                .Ref("cup", e.cup)
                .Ref("tea", e.tea)
                .Levels("nullCups", e.nullCups)
                .Levels("fullCups", e.fullCups)
                .Levels("mechineSprites", e.mechineSprites)
                .Result();
        });

    r.Register<SorbetElement>("SorbetElement")
        .Field("cup", &SorbetElement::cup)
        .Field("nullCup", &SorbetElement::nullCup)
        .Field("fullCups", &SorbetElement::fullCups)
        .Field("ice", &SorbetElement::ice)
        .Field("mechineSprites", &SorbetElement::mechineSprites)
        .Check([](const SorbetElement& e) {
            return ElementNeeds()
                .Ref("cup", e.cup)
                .Sprite("nullCup", e.nullCup)
                .Levels("fullCups", e.fullCups)
                .Ref("ice", e.ice)
                .Levels("mechineSprites", e.mechineSprites)
                .Result();
        });

    r.Register<CokeElement>("CokeElement")
        .Field("cup", &CokeElement::cup)
        .Field("nullCups", &CokeElement::nullCups)
        .Field("fullCups", &CokeElement::fullCups)
        .Field("cokeAnim", &CokeElement::cokeAnim)
        .Field("levelSprite", &CokeElement::levelSprite)
        .Check([](const CokeElement& e) {
            return ElementNeeds()
                .Ref("cup", e.cup)
                .Levels("nullCups", e.nullCups)
                .Levels("fullCups", e.fullCups)
                .Ref("cokeAnim", e.cokeAnim)
                .Levels("levelSprite", e.levelSprite)
                .Own<engine::Image>(e, "Image")
                .Result();
        });
    r.Register<BearElement>("BearElement").Base<CokeElement>();

    r.Register<FlatScreemElement>("FlatScreemElement")
        .Field("cup", &FlatScreemElement::cup)
        .Field("anim", &FlatScreemElement::anim)
        .Field("levelCups", &FlatScreemElement::levelCups)
        .Field("levelDrinks", &FlatScreemElement::levelDrinks)
        .Field("levelMechines", &FlatScreemElement::levelMechines)
        .Check([](const FlatScreemElement& e) {
            return ElementNeeds()
                .Ref("cup", e.cup)
                .Ref("anim", e.anim)
                .Levels("levelCups", e.levelCups)
                .Levels("levelDrinks", e.levelDrinks)
                .Levels("levelMechines", e.levelMechines)
                .Own<engine::Image>(e, "Image")
                .Result();
        });

    r.Register<WineDrinker>("WineDrinker")
        .Field("mechineSprites", &WineDrinker::mechineSprites)
        .Field("anim", &WineDrinker::anim)
        .Field("cup", &WineDrinker::cup)
        .Field("cupSps", &WineDrinker::cupSps)
        .Field("defaultCup", &WineDrinker::defaultCup)
        .Field("cookAnim", &WineDrinker::cookAnim)
        .Check([](const WineDrinker& e) {
            return ElementNeeds()
                .Levels("mechineSprites", e.mechineSprites)
                .Ref("anim", e.anim)
                .Ref("cup", e.cup)
                .Levels("cupSps", e.cupSps)
                .Sprite("defaultCup", e.defaultCup)
                .Ref("cookAnim", e.cookAnim)
                .Result();
        });

    r.Register<WineDrinkEle>("WineDrinkEle")
        .Field("machineSps", &WineDrinkEle::machineSps)
        .Field("drinkSps", &WineDrinkEle::drinkSps)
        .Field("defaultSps", &WineDrinkEle::defaultSps)
        .Check([](const WineDrinkEle& e) {
            return ElementNeeds()
                .Levels("machineSps", e.machineSps)
                .Levels("drinkSps", e.drinkSps)
                .Levels("defaultSps", e.defaultSps)
                .Own<engine::Image>(e, "Image")
                .Result();
        });

    r.Register<JuiceMaker>("JuiceMaker")
        .Field("anim", &JuiceMaker::anim)
        .Field("machineSps", &JuiceMaker::machineSps)
        .Field("cup", &JuiceMaker::cup)
        .Field("cupSps", &JuiceMaker::cupSps)
        .Field("defaultCups", &JuiceMaker::defaultCups)
        .Check([](const JuiceMaker& e) {
            return ElementNeeds()
                .Ref("anim", e.anim)
                .Levels("machineSps", e.machineSps)
                .Ref("cup", e.cup)
                .Levels("cupSps", e.cupSps)
                .Levels("defaultCups", e.defaultCups)
                .Result();
        });

    // Its image is its own object's, taken at hand-over, so it is no template field.
    r.Register<CherryBlossomTeaElement>("CherryBlossomTeaElement")
        .Field("mechineSps", &CherryBlossomTeaElement::mechineSps)
        .Field("cupSps", &CherryBlossomTeaElement::cupSps)
        .Field("defaultSps", &CherryBlossomTeaElement::defaultSps)
        .Check([](const CherryBlossomTeaElement& e) {
            return ElementNeeds()
                .Levels("mechineSps", e.mechineSps)
                .Levels("cupSps", e.cupSps)
                .Levels("defaultSps", e.defaultSps)
                .Own<engine::Image>(e, "Image")
                .Result();
        });
}

}  // namespace

void RegisterDrinkElementComponents() {
    RegisterElementsOnce<RegisterDrinkElements>();
}
