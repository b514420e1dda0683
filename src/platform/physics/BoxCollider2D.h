#pragma once
// A box that collides or, as a sensor, only overlaps: used for picking and for contact callbacks. Switched off
// with setEnabled(false). It sits on the Rigidbody2D of its own object, or else on a body of its own that follows
// the transform.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/BodyPose.h"

#include <cstdint>
#include <functional>

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

class BoxCollider2D : public Component {
public:
    ~BoxCollider2D() override;

    // In the object's local units; the object's scale applies.
    Vec2 size() const { return mSize; }
    void setSize(Vec2 pSize);
    Vec2 offset() const { return mOffset; }
    void setOffset(Vec2 pOffset);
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
    std::function<void(BoxCollider2D&)> onContactBegin;
    std::function<void(BoxCollider2D&)> onContactStay;
    std::function<void(BoxCollider2D&)> onContactEnd;

    // Whether the world point lies inside the box, with the transforms as they are now.
    bool overlapPoint(Vec2 pPoint);
    Rigidbody2D* attachedRigidbody();
    b2Fixture* fixture() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class Physics;
    friend class Rigidbody2D;
    struct Shape {
        Vec2 halfExtents;
        Vec2 centre;
        bool operator==(const Shape&) const = default;
    };

    // Makes, moves or drops the fixture so that it matches the component and its transform.
    void reconcile();
    Shape currentShape();
    void dropFixture();
    void dropOwnBody();
    // Its fixture went with the rigidbody's body.
    void forgetFixture();

    Vec2 mSize{1, 1};
    Vec2 mOffset;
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
