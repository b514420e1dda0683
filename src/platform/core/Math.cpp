/*
 * Computes products, interpolations and angle differences from the arguments alone, with no shared
 * state. The clamped lerps limit t first and then use the unclamped form for each component.
 * Angles come in and go out in degrees, with radians used only around the trigonometric calls.
 */
#include "platform/core/Math.h"

#include <algorithm>

namespace engine {

Vec2 Vec2::normalized() const
{
    const float len = length();
    // A zero vector has no direction and stays zero rather than being divided by its length.
    return len > 0 ? Vec2{x / len, y / len} : Vec2{};
}

Vec3 Vec3::normalized() const
{
    const float len = length();
    return len > 0 ? Vec3{x / len, y / len, z / len} : Vec3{};
}

float dot(Vec2 pA, Vec2 pB)
{
    return pA.x * pB.x + pA.y * pB.y;
}

float cross(Vec2 pA, Vec2 pB)
{
    return pA.x * pB.y - pA.y * pB.x;
}

float distance(Vec3 pA, Vec3 pB)
{
    return (pA - pB).length();
}

float clamp01(float pValue)
{
    return std::clamp(pValue, 0.f, 1.f);
}

float lerpUnclamped(float pFrom, float pTo, float pT)
{
    return pFrom + (pTo - pFrom) * pT;
}

float lerp(float pFrom, float pTo, float pT)
{
    return lerpUnclamped(pFrom, pTo, clamp01(pT));
}

Vec2 lerp(Vec2 pFrom, Vec2 pTo, float pT)
{
    const float t = clamp01(pT);
    return {lerpUnclamped(pFrom.x, pTo.x, t), lerpUnclamped(pFrom.y, pTo.y, t)};
}

Vec3 lerp(Vec3 pFrom, Vec3 pTo, float pT)
{
    const float t = clamp01(pT);
    return {lerpUnclamped(pFrom.x, pTo.x, t), lerpUnclamped(pFrom.y, pTo.y, t), lerpUnclamped(pFrom.z, pTo.z, t)};
}

float deltaAngle(float pFromDegrees, float pToDegrees)
{
    // fmod keeps the sign of the difference and stays within one turn, so a single correction is
    // enough: 350 to 10 gives -340, then 20.
    float delta = std::fmod(pToDegrees - pFromDegrees, 360.f);
    if (delta > 180.f) {
        delta -= 360.f;
    } else if (delta <= -180.f) {
        delta += 360.f;
    }
    return delta;
}

float lerpAngle(float pFromDegrees, float pToDegrees, float pT)
{
    // The result is not wrapped: 350 to 10 at t = 1 gives 370.
    return pFromDegrees + deltaAngle(pFromDegrees, pToDegrees) * clamp01(pT);
}

float fromToRotationZ(Vec2 pFrom, Vec2 pTo)
{
    if (pFrom.length() <= 0 || pTo.length() <= 0) {
        return 0;
    }
    return std::atan2(cross(pFrom, pTo), dot(pFrom, pTo)) * RAD_TO_DEG;
}

Vec2 rotate(Vec2 pVector, float pDegrees)
{
    const float c = std::cos(pDegrees * DEG_TO_RAD);
    const float s = std::sin(pDegrees * DEG_TO_RAD);
    return {pVector.x * c - pVector.y * s, pVector.x * s + pVector.y * c};
}

}  // namespace engine
