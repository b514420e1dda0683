#pragma once
// Small 2D/3D vectors and the interpolation and angle helpers that scene code shares.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    float length() const { return std::sqrt(x * x + y * y); }
    Vec2 normalized() const;

    constexpr Vec2& operator+=(Vec2 pOther)
    {
        x += pOther.x;
        y += pOther.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 pOther)
    {
        x -= pOther.x;
        y -= pOther.y;
        return *this;
    }
    constexpr Vec2& operator*=(float pScale)
    {
        x *= pScale;
        y *= pScale;
        return *this;
    }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const;
    constexpr Vec2 xy() const { return {x, y}; }

    constexpr Vec3& operator+=(Vec3 pOther)
    {
        x += pOther.x;
        y += pOther.y;
        z += pOther.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 pOther)
    {
        x -= pOther.x;
        y -= pOther.y;
        z -= pOther.z;
        return *this;
    }
    constexpr Vec3& operator*=(float pScale)
    {
        x *= pScale;
        y *= pScale;
        z *= pScale;
        return *this;
    }
    bool operator==(const Vec3&) const = default;
};

constexpr Vec2 operator+(Vec2 pA, Vec2 pB)
{
    return pA += pB;
}
constexpr Vec2 operator-(Vec2 pA, Vec2 pB)
{
    return pA -= pB;
}
constexpr Vec2 operator-(Vec2 pA)
{
    return {-pA.x, -pA.y};
}
constexpr Vec2 operator*(Vec2 pA, float pScale)
{
    return pA *= pScale;
}
constexpr Vec2 operator*(float pScale, Vec2 pA)
{
    return pA *= pScale;
}
constexpr Vec2 operator/(Vec2 pA, float pScale)
{
    return {pA.x / pScale, pA.y / pScale};
}

constexpr Vec3 operator+(Vec3 pA, Vec3 pB)
{
    return pA += pB;
}
constexpr Vec3 operator-(Vec3 pA, Vec3 pB)
{
    return pA -= pB;
}
constexpr Vec3 operator-(Vec3 pA)
{
    return {-pA.x, -pA.y, -pA.z};
}
constexpr Vec3 operator*(Vec3 pA, float pScale)
{
    return pA *= pScale;
}
constexpr Vec3 operator*(float pScale, Vec3 pA)
{
    return pA *= pScale;
}
constexpr Vec3 operator/(Vec3 pA, float pScale)
{
    return {pA.x / pScale, pA.y / pScale, pA.z / pScale};
}

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float DEG_TO_RAD = PI / 180.f;
inline constexpr float RAD_TO_DEG = 180.f / PI;

float dot(Vec2 pA, Vec2 pB);
float cross(Vec2 pA, Vec2 pB);
float distance(Vec3 pA, Vec3 pB);
float clamp01(float pValue);

// Lerps clamp t to 0..1; the unclamped form is for tweens that overshoot (elastic, back).
float lerp(float pFrom, float pTo, float pT);
float lerpUnclamped(float pFrom, float pTo, float pT);
Vec2 lerp(Vec2 pFrom, Vec2 pTo, float pT);
Vec3 lerp(Vec3 pFrom, Vec3 pTo, float pT);
// Shortest signed difference from one angle to another, in degrees (-180, 180].
float deltaAngle(float pFromDegrees, float pToDegrees);
// Turns the short way round, so 350 -> 10 passes through 0.
float lerpAngle(float pFromDegrees, float pToDegrees, float pT);

// The z rotation (degrees) that turns direction pFrom onto direction pTo; 0 for a zero vector.
float fromToRotationZ(Vec2 pFrom, Vec2 pTo);
// A vector turned by a z angle in degrees.
Vec2 rotate(Vec2 pVector, float pDegrees);

// One component picked by axis (0 is x, 1 is y), for code written once for both axes (layout, sliders, scrolls).
constexpr float along(Vec2 pVector, int pAxis)
{
    return pAxis == 0 ? pVector.x : pVector.y;
}
constexpr void setAlong(Vec2& pVector, int pAxis, float pValue)
{
    (pAxis == 0 ? pVector.x : pVector.y) = pValue;
}

}  // namespace engine
