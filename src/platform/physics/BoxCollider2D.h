#pragma once
// A box collider: a size and an offset in the object's local units, the object's scale applied.

#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return mSize; }
    void setSize(Vec2 pSize);
    Vec2 offset() const { return mOffset; }
    void setOffset(Vec2 pOffset);

protected:
    Shape currentShape() override;
    b2Fixture* createFixture(b2Body& pHost, b2FixtureDef& pDefinition, const Shape& pShape) override;

private:
    Vec2 mSize{1, 1};
    Vec2 mOffset;
};

}  // namespace engine
