/*
 * Changes chosen components of a transform's position or scale while the others keep their current
 * values. Each public setter forwards to one helper, handing it a getter and setter of the same
 * space and one optional per axis, where an empty optional means keep. The pair must match:
 * reading in world space and writing in local space would shift an object whose parent is not at
 * the origin.
 */
#include "data/TransformExtension.h"

#include "platform/core/Transform.h"

#include <optional>

namespace {

using engine::Transform;
using Get = engine::Vec3 (Transform::*)() const;
using Set = void (Transform::*)(engine::Vec3);
using Axis = std::optional<float>;

// Reads the vector, replaces the given components and writes it back once.
void replace(Transform& pTransform, Get pGet, Set pSet, Axis pX, Axis pY, Axis pZ)
{
    // The setter takes a whole vector, so the current one is read first: from (1, 2, 3) with only
    // pY given as 5, (1, 5, 3) is written back.
    auto vector = (pTransform.*pGet)();
    // An axis given as 0 counts as given; an empty optional is what falls back to the component
    // just read.
    vector.x = pX.value_or(vector.x);
    vector.y = pY.value_or(vector.y);
    vector.z = pZ.value_or(vector.z);
    (pTransform.*pSet)(vector);
}

constexpr Get WORLD = &Transform::position;
constexpr Set SET_WORLD = &Transform::setPosition;
constexpr Get LOCAL = &Transform::localPosition;
constexpr Set SET_LOCAL = &Transform::setLocalPosition;
constexpr Get SCALE = &Transform::localScale;
constexpr Set SET_SCALE = &Transform::setLocalScale;

}  // namespace

void TransformExtension::setXPosition(Transform& pTransform, float pX)
{
    replace(pTransform, WORLD, SET_WORLD, pX, {}, {});
}

void TransformExtension::setYPosition(Transform& pTransform, float pY)
{
    replace(pTransform, WORLD, SET_WORLD, {}, pY, {});
}

void TransformExtension::setZPosition(Transform& pTransform, float pZ)
{
    replace(pTransform, WORLD, SET_WORLD, {}, {}, pZ);
}

void TransformExtension::setXYPositions(Transform& pTransform, float pX, float pY)
{
    replace(pTransform, WORLD, SET_WORLD, pX, pY, {});
}

void TransformExtension::setXLocalPosition(Transform& pTransform, float pX)
{
    replace(pTransform, LOCAL, SET_LOCAL, pX, {}, {});
}

void TransformExtension::setYLocalPosition(Transform& pTransform, float pY)
{
    replace(pTransform, LOCAL, SET_LOCAL, {}, pY, {});
}

void TransformExtension::setZLocalPosition(Transform& pTransform, float pZ)
{
    replace(pTransform, LOCAL, SET_LOCAL, {}, {}, pZ);
}

void TransformExtension::setXYLocalPositions(Transform& pTransform, float pX, float pY)
{
    replace(pTransform, LOCAL, SET_LOCAL, pX, pY, {});
}

void TransformExtension::setXScale(Transform& pTransform, float pX)
{
    replace(pTransform, SCALE, SET_SCALE, pX, {}, {});
}

void TransformExtension::setYScale(Transform& pTransform, float pY)
{
    replace(pTransform, SCALE, SET_SCALE, {}, pY, {});
}

void TransformExtension::setXYScale(Transform& pTransform, float pX, float pY)
{
    replace(pTransform, SCALE, SET_SCALE, pX, pY, {});
}
