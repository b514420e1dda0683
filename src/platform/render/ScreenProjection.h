#pragma once
// A camera's view frozen for one pass: world points to screen pixels without walking the camera's transform again.

#include "platform/core/Math.h"

namespace engine {

struct ScreenProjection {
    Vec2 centre;               // the world point at the middle of the screen
    float cameraRotation = 0;  // degrees
    float pixelsPerUnit = 0;
    Vec2 screen;  // pixels

    // Screen points are pixels from the top left, y down.
    Vec2 toScreen(Vec3 pWorld) const
    {
        const Vec2 view = rotate(pWorld.xy() - centre, -cameraRotation) * pixelsPerUnit;
        return {screen.x / 2 + view.x, screen.y / 2 - view.y};
    }
    // A screen turn (clockwise degrees) for something turned pDegrees in the world.
    float screenAngle(float pDegrees) const { return -(pDegrees - cameraRotation); }
};

}  // namespace engine
