#pragma once
// Where a picture lands on the screen: the rectangle, the point it turns about, its turn and its mirroring.

#include "platform/core/Math.h"

#include <array>

namespace engine {

struct ScreenQuad {
    Vec2 topLeft;     // pixels, y down, before the turn
    Vec2 size;        // pixels, never negative
    Vec2 pivot;       // the turning point, from topLeft
    float angle = 0;  // degrees, clockwise on screen
    bool flipX = false;
    bool flipY = false;
    // Screen pixels per picture pixel along the larger axis (what the picture is rasterised for).
    float scale = 1;

    // The corners after the turn: top left, top right, bottom right, bottom left of the unturned rectangle.
    std::array<Vec2, 4> corners() const;
    // The corners' places in a picture region (0..1 each way, y down), mirrored as the quad is.
    std::array<Vec2, 4> regionCorners(Vec2 pRegionTopLeft, Vec2 pRegionSize) const;
};

}  // namespace engine
