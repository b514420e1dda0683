#pragma once
// Where a sprite lands on the screen: the rectangle, the point it turns about, its turn and its mirroring.

#include "platform/core/Math.h"

namespace engine {

struct ScreenQuad {
    Vec2 topLeft;  // pixels, y down, before the turn
    Vec2 size;     // pixels, never negative
    Vec2 pivot;    // the turning point, from topLeft
    float angle = 0;  // degrees, clockwise on screen
    bool flipX = false;
    bool flipY = false;
    // Screen pixels per picture pixel along the larger axis (what the picture is rasterised for).
    float scale = 1;
};

}  // namespace engine
