#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}  // namespace engine

// Template names of the start-up, scene-change and start/loading screen components (GameEntry,
// TransitionView, StartPanel, LoadingPanel, CloudMove). Registers the framework's first and points
// its pass-through layer at the saved taps-to-throw-away setting; calling it again does nothing more.
void RegisterMainRoadComponents();
void RegisterMainRoadComponents(engine::ComponentRegistry& r);

// What the game executable does before its first frame: components registered, scenes built from
// the assets folder, and the first scene (whose GameEntry starts the game) asked for.
void StartMainRoad(engine::Runtime& runtime);
