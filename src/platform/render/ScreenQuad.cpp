/*
 * Works out where a quad's corners land and which picture points they show. Both methods list the
 * corners in the same order, so entry i of one belongs to entry i of the other.
 */
#include "platform/render/ScreenQuad.h"

namespace engine {

std::array<Vec2, 4> ScreenQuad::corners() const
{
    // Screen y runs down, so the usual turn matrix turns clockwise on screen.
    const float radians = angle * DEG_TO_RAD;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const Vec2 origin = topLeft + pivot;
    // Measured from the pivot, so that the turn leaves the pivot in place. Size 100 x 50, pivot
    // (50, 25), angle 90: the top left (-50, -25) becomes (25, -50).
    const Vec2 local[4] = {-pivot, Vec2{size.x, 0} - pivot, size - pivot, Vec2{0, size.y} - pivot};
    std::array<Vec2, 4> turned;
    for (int i = 0; i < 4; ++i) {
        turned[i] = origin + Vec2{local[i].x * c - local[i].y * s, local[i].x * s + local[i].y * c};
    }
    return turned;
}

std::array<Vec2, 4> ScreenQuad::regionCorners(Vec2 pRegionTopLeft, Vec2 pRegionSize) const
{
    float left = pRegionTopLeft.x;
    float right = pRegionTopLeft.x + pRegionSize.x;
    float top = pRegionTopLeft.y;
    float bottom = pRegionTopLeft.y + pRegionSize.y;
    // Mirroring swaps picture edges only; the corners on screen stay where they are.
    if (flipX) {
        std::swap(left, right);
    }
    if (flipY) {
        std::swap(top, bottom);
    }
    return {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}};
}

}  // namespace engine
