#pragma once

// Registers the plate-maker elements with the template registry (the kitchen's components too).
void RegisterPlateMakeElementComponents();
