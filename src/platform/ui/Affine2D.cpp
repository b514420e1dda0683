/*
 * Builds 2D affine maps from transforms or points, then combines, inverts and applies them. In
 * each map (a, b) is where the x unit vector goes, (c, d) where the y unit vector goes, and (tx,
 * ty) where the origin lands.
 */
#include "platform/ui/Affine2D.h"

#include "platform/core/Transform.h"

#include <algorithm>

namespace engine {

Affine2D Affine2D::local(const Transform& pTransform)
{
    const Vec3 position = pTransform.localPosition();
    const Vec3 scale = pTransform.localScale();
    const float angle = pTransform.localRotationZ() * DEG_TO_RAD;
    const float cs = std::cos(angle);
    const float sn = std::sin(angle);
    // Scales first, then turns, then shifts: at 90 degrees with scale (2, 1), the point (1, 0)
    // lands at (0, 2) plus the position.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2D Affine2D::world(const Transform& pTransform)
{
    const Vec3 origin = pTransform.transformPoint({0, 0, 0});
    return fromPoints(origin.xy(), pTransform.transformPoint({1, 0, 0}).xy(),
                      pTransform.transformPoint({0, 1, 0}).xy());
}

Affine2D Affine2D::fromPoints(Vec2 pOrigin, Vec2 pUnitX, Vec2 pUnitY)
{
    return {
        pUnitX.x - pOrigin.x, pUnitX.y - pOrigin.y, pUnitY.x - pOrigin.x, pUnitY.y - pOrigin.y, pOrigin.x, pOrigin.y};
}

Affine2D Affine2D::then(const Affine2D& pInner) const
{
    return {a * pInner.a + c * pInner.b, b * pInner.a + d * pInner.b,        a * pInner.c + c * pInner.d,
            b * pInner.c + d * pInner.d, a * pInner.tx + c * pInner.ty + tx, b * pInner.tx + d * pInner.ty + ty};
}

std::optional<Affine2D> Affine2D::inverse() const
{
    const float det = a * d - b * c;
    // Written as a negated comparison so that a NaN determinant is refused too.
    if (!(std::abs(det) > 1e-12f) || !std::isfinite(det)) {
        return std::nullopt;
    }
    const float ia = d / det;
    const float ib = -b / det;
    const float ic = -c / det;
    const float id = a / det;
    // Scale 2 with shift 6 inverts to scale 0.5 with shift -3, so 10 goes back to 2.
    return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Affine2D::bounds(const Rect& pRect) const
{
    // After a turn any corner can be the outermost, so all four are mapped.
    const Vec2 points[] = {apply(pRect.min()), apply({pRect.x, pRect.yMax()}), apply(pRect.max()),
                           apply({pRect.xMax(), pRect.y})};
    Vec2 low = points[0];
    Vec2 high = points[0];
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

float Affine2D::scale() const
{
    // The root of the area factor: scales 4 and 1 give 2. The absolute value allows for mirrored
    // maps.
    return std::sqrt(std::abs(a * d - b * c));
}

}  // namespace engine
