/*
 * Registers the game's component types by calling the register function of each part in turn, from
 * start-up screens to offers.
 */
#include "GameComponents.h"

#include "MainRoadComponents.h"
#include "level/customers/CustomerComponents.h"
#include "level/foods/CookElementComponents.h"
#include "level/foods/DrinkElementComponents.h"
#include "level/foods/PlateMakeElementComponents.h"
#include "level/kitchen/KitchenComponents.h"
#include "services/ServiceComponents.h"
#include "ui/level/LevelUiComponents.h"
#include "ui/menus/MenuComponents.h"
#include "ui/offers/OfferComponents.h"
#include "ui/popups/PopupComponents.h"

// A part with its own register function needs a call here or from one of these functions;
// otherwise nothing started from here registers its types.
void RegisterGameComponents() {
    // Each part registers what it builds on first and ignores repeated calls.
    RegisterMainRoadComponents();
    RegisterServiceComponents();
    RegisterKitchenComponents();
    RegisterCookElementComponents();
    RegisterDrinkElementComponents();
    RegisterPlateMakeElementComponents();
    RegisterCustomerComponents();
    RegisterPopupComponents();
    RegisterLevelUiComponents();
    RegisterMenuComponents();
    RegisterOfferComponents();
}
