#pragma once
// A 2D affine map (turn, scale, shear and shift), for carrying UI rectangles from a node to the screen.

#include "platform/core/Math.h"
#include "platform/ui/Rect.h"

#include <optional>

namespace engine {

class Transform;

struct Affine2D {
    // x' = a x + c y + tx, y' = b x + d y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // A transform's own pose relative to its parent, and its whole pose in the world.
    static Affine2D local(const Transform& pTransform);
    static Affine2D world(const Transform& pTransform);
    // The map that sends the origin, (1, 0) and (0, 1) to these three points.
    static Affine2D fromPoints(Vec2 pOrigin, Vec2 pUnitX, Vec2 pUnitY);

    // This map applied after pInner.
    Affine2D then(const Affine2D& pInner) const;
    Vec2 apply(Vec2 pPoint) const { return {a * pPoint.x + c * pPoint.y + tx, b * pPoint.x + d * pPoint.y + ty}; }
    Vec2 applyLinear(Vec2 pVector) const { return {a * pVector.x + c * pVector.y, b * pVector.x + d * pVector.y}; }
    // None for a map that flattens the plane (a zero scale).
    std::optional<Affine2D> inverse() const;
    // The axis-aligned box around the image of a rectangle.
    Rect bounds(const Rect& pRect) const;
    // How much lengths grow, on average over the two axes.
    float scale() const;
};

}  // namespace engine
