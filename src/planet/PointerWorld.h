#pragma once
// The primary pointer in world units, through the main camera (the screen point itself without one).

#include "platform/core/Math.h"

namespace planet {

engine::Vec2 pointerWorld();

}  // namespace planet
