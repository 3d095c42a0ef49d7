#pragma once

// Template names of every component type the game's scenes and prefabs use: the engine's, the
// framework's, the start-up screens', the services', the kitchen's, the food looks' and the
// customers'. Calling it again does nothing more.
void RegisterGameComponents();
