#pragma once
#include "engine/Math.h"
#include "engine/Runtime.h"

// The level screen's motions were laid out in camera units: one unit is 100 reference pixels,
// counted from the middle of the screen. Jump heights and fly-in points of the kitchen, the
// customers and the head-up display all go through here.
namespace LevelWorld {

inline constexpr float kUnit = 100;

// A point given in camera units, in canvas space.
inline engine::Vector3 ToCanvas(engine::Vector3 units) {
    const engine::Vector2 size = engine::Runtime::Current().canvasSize();
    return {size.x / 2 + units.x * kUnit, size.y / 2 + units.y * kUnit, units.z * kUnit};
}

}  // namespace LevelWorld
