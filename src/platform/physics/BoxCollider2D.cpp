/*
 * Turns a size and an offset into a Box2D polygon. The setters only mark the collider dirty, and
 * the base class later calls currentShape() and createFixture() to rebuild.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/core/Transform.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace engine {

void BoxCollider2D::setSize(Vec2 pSize)
{
    // Each axis is checked alone: from {1, 1}, a size of {-2, NaN} gives {2, 1}.
    mSize = {std::abs(sane(pSize.x, mSize.x)), std::abs(sane(pSize.y, mSize.y))};
    markDirty();
}

void BoxCollider2D::setOffset(Vec2 pOffset)
{
    mOffset = {sane(pOffset.x, mOffset.x), sane(pOffset.y, mOffset.y)};
    markDirty();
}

Collider2D::Shape BoxCollider2D::currentShape()
{
    const Vec3 scale = transform().lossyScale();
    // Size 2 at scale -3 gives a half width of 3, while an offset of 1 becomes -3: mirroring moves
    // the centre but keeps the extents positive.
    const Vec2 half{std::max(MIN_EXTENT, std::abs(mSize.x * scale.x) / 2),
                    std::max(MIN_EXTENT, std::abs(mSize.y * scale.y) / 2)};
    return {half, {mOffset.x * scale.x, mOffset.y * scale.y}};
}

b2Fixture* BoxCollider2D::createFixture(b2Body& pHost, b2FixtureDef& pDefinition, const Shape& pShape)
{
    b2PolygonShape box;
    box.SetAsBox(pShape.extents.x, pShape.extents.y, {pShape.centre.x, pShape.centre.y}, 0);
    // CreateFixture copies the shape, so a local one is enough.
    pDefinition.shape = &box;
    return pHost.CreateFixture(&pDefinition);
}

}  // namespace engine
