#pragma once
#include "engine/assets/ComponentRegistry.h"

namespace engine {

// SkeletonGraphic and SkeletonAnimation for templates, and "SkeletonData" configuration assets
// (clip files beside their sprites; sprite names resolve next to the file).
void RegisterMotionComponents(ComponentRegistry& r);

}  // namespace engine
