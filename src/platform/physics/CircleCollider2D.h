#pragma once
// A circle collider: a radius and an offset in the object's local units, scaled by the larger of the object's x and
// y scales (a round body stays round). The planet's body is one, so blocks and crates roll on it.

#include "platform/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return mRadius; }
    void setRadius(float pRadius);
    Vec2 offset() const { return mOffset; }
    void setOffset(Vec2 pOffset);

protected:
    Shape currentShape() override;
    b2Fixture* createFixture(b2Body& pHost, b2FixtureDef& pDefinition, const Shape& pShape) override;

private:
    float mRadius = 0.5f;
    Vec2 mOffset;
};

}  // namespace engine
