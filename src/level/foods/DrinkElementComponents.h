#pragma once

// Registers the drink-machine elements with the template registry (the kitchen's components too).
void RegisterDrinkElementComponents();
