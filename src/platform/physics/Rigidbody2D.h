#pragma once
// A body moved by the physics world: mass, forces and torque, and a switch that takes it out of the simulation.
// Its transform and its body are kept in step both ways: the game may move or reparent the object (a block under
// the turning planet) and the body follows; the simulation moves the body and the transform follows.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/BodyPose.h"

#include <cstdint>

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    float mass() const { return mMass; }
    void setMass(float pMass);
    BodyType bodyType() const { return mType; }
    void setBodyType(BodyType pType);
    // Off: no motion, no contacts, not found by point queries.
    bool simulated() const { return mSimulated; }
    void setSimulated(bool pSimulated);
    float linearDamping() const { return mLinearDamping; }
    void setLinearDamping(float pDamping);
    float angularDamping() const { return mAngularDamping; }
    void setAngularDamping(float pDamping);
    bool fixedRotation() const { return mFixedRotation; }
    void setFixedRotation(bool pFixed);

    Vec2 velocity() const;
    void setVelocity(Vec2 pVelocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float pDegreesPerSecond);
    Vec2 position() const;

    // Forces act over the next fixed step and are then spent.
    void applyForce(Vec2 pWorldForce);
    // In the body's own axes (y away from the planet for a block thrown from a slot).
    void applyRelativeForce(Vec2 pLocalForce);
    void applyTorque(float pTorque);
    void applyImpulse(Vec2 pWorldImpulse);

    // The Box2D body, once the object has been active (null before, and after a world reset).
    b2Body* body() const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class Physics;
    friend class Collider2D;
    void createBody();
    void destroyBody();
    void applySettings();
    // Mass spread as the colliders' shapes say, scaled to the set mass.
    void refreshMass();

    b2Body* mBody = nullptr;
    std::uint32_t mGeneration = 0;
    float mMass = 1;
    BodyType mType = BodyType::Dynamic;
    bool mSimulated = true;
    float mLinearDamping = 0;
    float mAngularDamping = 0.05f;
    bool mFixedRotation = false;
    BodyPose mPose;
};

}  // namespace engine
