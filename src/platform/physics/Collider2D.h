#pragma once
// What every 2D collider shares: a shape that collides or, as a sensor, only overlaps; used for picking and for
// contact callbacks. Switched off with setEnabled(false). It sits on the Rigidbody2D of its own object, or else on
// a body of its own that follows the transform. BoxCollider2D and CircleCollider2D give the shape.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/BodyPose.h"

#include <cstdint>
#include <functional>

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // A sensor overlaps and reports contacts but pushes nothing (slots, civs, structure views).
    bool isSensor() const { return mSensor; }
    void setSensor(bool pSensor);
    // Picking rank: higher wins where colliders overlap.
    int priority() const { return mPriority; }
    void setPriority(int pPriority) { mPriority = pPriority; }
    float friction() const { return mFriction; }
    void setFriction(float pFriction);
    float restitution() const { return mRestitution; }
    void setRestitution(float pRestitution);
    // Box2D's filter: two colliders meet when each one's category is in the other's mask.
    void setCollisionFilter(std::uint16_t pCategory, std::uint16_t pMask);

    // Called after the fixed step with the other collider: when they start touching, each step while they touch,
    // and when they part (also when either is switched off).
    std::function<void(Collider2D&)> onContactBegin;
    std::function<void(Collider2D&)> onContactStay;
    std::function<void(Collider2D&)> onContactEnd;

    // Whether the world point lies inside the shape, with the transforms as they are now.
    bool overlapPoint(Vec2 pPoint);
    Rigidbody2D* attachedRigidbody();
    b2Fixture* fixture() const;

protected:
    // The shape in its host body's frame, scaled by the transform: two extents (half sizes, or a radius twice)
    // and a centre. A change of it makes the fixture again.
    struct Shape {
        Vec2 extents;
        Vec2 centre;
        bool operator==(const Shape&) const = default;
    };
    virtual Shape currentShape() = 0;
    // Makes the fixture of that shape on pHost with the shared settings of pDefinition.
    virtual b2Fixture* createFixture(b2Body& pHost, b2FixtureDef& pDefinition, const Shape& pShape) = 0;
    // The shape's settings changed: the fixture is made again at the next step.
    void markDirty() { mDirty = true; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Shrunk to nothing (a block tweened to scale 0), a shape keeps this much, since Box2D cannot hold a flat one.
    static constexpr float MIN_EXTENT = 0.001f;
    // A finite value, else the fallback.
    static float sane(float pValue, float pFallback);

private:
    friend class Physics;
    friend class Rigidbody2D;

    // Makes, moves or drops the fixture so that it matches the component and its transform.
    void reconcile();
    void dropFixture();
    void dropOwnBody();
    // Its fixture went with the rigidbody's body.
    void forgetFixture();

    bool mSensor = false;
    int mPriority = 0;
    float mFriction = 0.4f;
    float mRestitution = 0;
    std::uint16_t mCategory = 1;
    std::uint16_t mMask = 0xFFFF;
    bool mDirty = true;

    b2Fixture* mFixture = nullptr;
    b2Body* mFixtureBody = nullptr;
    Shape mFixtureShape;
    b2Body* mOwnBody = nullptr;
    std::uint32_t mGeneration = 0;
    BodyPose mOwnPose;
    // Registration order, newest on top among equals when picking.
    std::uint64_t mOrder = 0;
};

}  // namespace engine
