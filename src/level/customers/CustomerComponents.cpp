/*
 * Tells the component registry which customer components templates may name and which of their
 * members templates may fill. Each chain ties a text key to a member pointer, and the Character
 * chain adds a check on the order bubble. Members left out of the chains, such as a Character's
 * WalkTime or TargetPos, are not bound here and get their values in code.
 */
#include "level/customers/CustomerComponents.h"

#include "MyFramework/FrameworkComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "level/customers/Character.h"
#include "level/customers/CustomerFood.h"
#include "level/customers/CustomerMgr.h"
#include "level/customers/FoodUnit.h"
#include "level/customers/PlateBinder.h"
#include "level/customers/PlateUnit.h"

void RegisterCustomerComponents() {
    // Makes repeated calls harmless: the first one registers, later ones return at once.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterFrameworkComponents();
    auto& r = engine::ComponentRegistry::Instance();
    // The quoted names are the keys used by templates, so renaming a C++ member is free, but
    // changing a string also means changing the templates that use it.
    r.Register<FoodUnit>("FoodUnit")
        .Field("exFoodName", &FoodUnit::exFoodName)
        .Field("targetUnit", &FoodUnit::targetUnit)
        .Field("foodSprites", &FoodUnit::foodSprites)
        .Field("levelSprites", &FoodUnit::levelSprites);
    r.Register<PlateUnit>("PlateUnit")
        .Field("plateName", &PlateUnit::plateName)
        .Field("levelSprites", &PlateUnit::levelSprites);
    r.Register<PlateBinder>("PlateBinder").Field("plate", &PlateBinder::plate);
    r.Register<CustomerFood>("CustomerFood")
        .Field("dishIcon", &CustomerFood::dishIcon)
        .Field("mask", &CustomerFood::mask);
    r.Register<Character>("Character")
        .Field("anim", &Character::anim)
        .Field("fill", &Character::fill)
        .Field("likeObj", &Character::likeObj)
        .Field("coinAnim", &Character::coinAnim)
        .Field("need", &Character::need)
        .Field("green_f", &Character::green_f)
        .Field("yellow_f", &Character::yellow_f)
        .Field("red_f", &Character::red_f)
        .Field("boxBundle", &Character::boxBundle)
        .Field("packFolder", &Character::packFolder)
        .Field("goldPackPrefab", &Character::goldPackPrefab)
        .Field("sliverPackPrefab", &Character::sliverPackPrefab)
        .Check([](const Character& c) -> std::string {
            if (!c.need) return "a customer needs its order bubble ('need')";
            // Relies on the line above having returned for a null bubble, since need is
            // dereferenced here.
            if (!c.need->Find("Content")) return "the order bubble needs a child 'Content' for its boxes";
            return "";
        });
    r.Register<CustomerMgr>("CustomerMgr")
        .Field("speed", &CustomerMgr::speed)
        .Field("characterAnims", &CustomerMgr::characterAnims)
        .Field("characterObj", &CustomerMgr::characterObj)
        .Field("positions", &CustomerMgr::positions)
        .Method("StartGame", &CustomerMgr::StartGame);
}
