/*
 * Turns a radius and an offset into a Box2D circle; changes wait, marked dirty, until the base
 * class asks for the shape and the fixture.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/core/Transform.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::setRadius(float pRadius)
{
    mRadius = std::abs(sane(pRadius, mRadius));
    markDirty();
}

void CircleCollider2D::setOffset(Vec2 pOffset)
{
    mOffset = {sane(pOffset.x, mOffset.x), sane(pOffset.y, mOffset.y)};
    markDirty();
}

Collider2D::Shape CircleCollider2D::currentShape()
{
    const Vec3 scale = transform().lossyScale();
    // At scale {2, -3} a radius of 0.5 becomes 1.5, the larger magnitude winning; the offset below
    // is still scaled per axis, sign included.
    const float radius = std::max(MIN_EXTENT, mRadius * std::max(std::abs(scale.x), std::abs(scale.y)));
    return {{radius, radius}, {mOffset.x * scale.x, mOffset.y * scale.y}};
}

b2Fixture* CircleCollider2D::createFixture(b2Body& pHost, b2FixtureDef& pDefinition, const Shape& pShape)
{
    b2CircleShape circle;
    // currentShape() put the radius in both extents, so either would do.
    circle.m_radius = pShape.extents.x;
    circle.m_p = {pShape.centre.x, pShape.centre.y};
    pDefinition.shape = &circle;
    return pHost.CreateFixture(&pDefinition);
}

}  // namespace engine
