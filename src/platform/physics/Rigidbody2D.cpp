/*
 * Gives a component its Box2D body: made in awake, switched on and off with the object, destroyed
 * in onDestroy. Settings are held in members and pushed to the body when there is one, so they can
 * be set before awake; velocities, forces and impulses go straight to the body and are lost
 * without one. The methods here reach it through body(), which is null once the world has been
 * reset. Angles are degrees on this side and radians in Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <string>

namespace engine {

namespace {

b2BodyType boxType(BodyType pType)
{
    switch (pType) {
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

// Zero passes, while negative, NaN and infinite values are logged and replaced by the fallback,
// which the setters give as their current value.
float finiteOr(float pValue, float pFallback, const char* pWhat)
{
    if (std::isfinite(pValue) && pValue >= 0) {
        return pValue;
    }
    Log::warning(std::string("Body ") + pWhat + " " + std::to_string(pValue) + " ignored");
    return pFallback;
}

}  // namespace

Rigidbody2D::~Rigidbody2D()
{
    Physics::remove(*this);
}

b2Body* Rigidbody2D::body() const
{
    // After a world reset mBody still holds an address in the old world. The generation check
    // hides it, so it is not followed.
    return mGeneration == Physics::generation() ? mBody : nullptr;
}

void Rigidbody2D::awake()
{
    Physics::add(*this);
    createBody();
}

void Rigidbody2D::createBody()
{
    if (body()) {
        return;
    }
    b2BodyDef definition;
    definition.type = boxType(mType);
    const Transform& own = transform();
    definition.position = {own.position().x, own.position().y};
    definition.angle = own.rotationZ() * DEG_TO_RAD;
    // The body and its generation must both be stored before the two calls below, which look it up
    // through body() and would otherwise do nothing.
    mBody = Physics::world().CreateBody(&definition);
    mGeneration = Physics::generation();
    mPose = {own.position().xy(), own.rotationZ(), true};
    applySettings();
    refreshMass();
}

void Rigidbody2D::destroyBody()
{
    if (b2Body* own = body()) {
        // Its fixtures go with it: the colliders on it must not reach for them again.
        Physics::forgetFixturesOn(*own);
        Physics::world().DestroyBody(own);
    }
    // Also drops a pointer from a reset world, which must not be passed to DestroyBody.
    mBody = nullptr;
}

void Rigidbody2D::onEnable()
{
    if (b2Body* own = body()) {
        own->SetEnabled(mSimulated);
        mPose.place(*own, transform());
    }
}

void Rigidbody2D::onDisable()
{
    if (b2Body* own = body()) {
        // A pooled block comes back at rest, not with the speed it had when it was put away.
        own->SetLinearVelocity({0, 0});
        own->SetAngularVelocity(0);
        own->SetEnabled(false);
    }
}

void Rigidbody2D::onDestroy()
{
    destroyBody();
    Physics::remove(*this);
}

void Rigidbody2D::applySettings()
{
    b2Body* own = body();
    if (!own) {
        return;
    }
    own->SetType(boxType(mType));
    own->SetLinearDamping(mLinearDamping);
    own->SetAngularDamping(mAngularDamping);
    own->SetFixedRotation(mFixedRotation);
    own->SetGravityScale(0);
    // Both switches must be on: a settings change on an inactive object must not bring its body
    // back into the world.
    own->SetEnabled(mSimulated && isActiveAndEnabled());
}

// Box2D derives mass from fixture densities; this keeps their centre and distribution but scales
// the total to mMass. It has to run again whenever Box2D recomputes the mass. Other body types
// have no mass to set, so mMass just waits until the body is dynamic.
void Rigidbody2D::refreshMass()
{
    b2Body* own = body();
    if (!own || mType != BodyType::Dynamic) {
        return;
    }
    own->ResetMassData();
    b2MassData data;
    own->GetMassData(&data);
    const float centreSquared = b2Dot(data.center, data.center);
    if (data.mass > 0) {
        const float spin = data.I - data.mass * centreSquared;
        data.I = spin * (mMass / data.mass) + mMass * centreSquared;
    } else {
        // No shape yet: spread the mass as over a unit square.
        data.center = {0, 0};
        data.I = mMass / 6;
    }
    // Set last, since the ratio above needs the mass the shapes gave.
    data.mass = mMass;
    own->SetMassData(&data);
}

void Rigidbody2D::setMass(float pMass)
{
    const float mass = finiteOr(pMass, mMass, "mass");
    // Zero gets through finiteOr but is no use as a dynamic mass, so it keeps the old one, without
    // a warning.
    mMass = mass > 0 ? mass : mMass;
    refreshMass();
}

void Rigidbody2D::setBodyType(BodyType pType)
{
    mType = pType;
    applySettings();
    // Changing the type makes Box2D recompute the mass from the shapes, so the set mass goes back
    // on afterwards.
    refreshMass();
}

void Rigidbody2D::setSimulated(bool pSimulated)
{
    mSimulated = pSimulated;
    if (b2Body* own = body()) {
        own->SetEnabled(mSimulated && isActiveAndEnabled());
    }
}

void Rigidbody2D::setLinearDamping(float pDamping)
{
    mLinearDamping = finiteOr(pDamping, mLinearDamping, "damping");
    applySettings();
}

void Rigidbody2D::setAngularDamping(float pDamping)
{
    mAngularDamping = finiteOr(pDamping, mAngularDamping, "angular damping");
    applySettings();
}

void Rigidbody2D::setFixedRotation(bool pFixed)
{
    mFixedRotation = pFixed;
    applySettings();
}

Vec2 Rigidbody2D::velocity() const
{
    const b2Body* own = body();
    return own ? Vec2{own->GetLinearVelocity().x, own->GetLinearVelocity().y} : Vec2{};
}

void Rigidbody2D::setVelocity(Vec2 pVelocity)
{
    if (b2Body* own = body()) {
        own->SetLinearVelocity({pVelocity.x, pVelocity.y});
    }
}

float Rigidbody2D::angularVelocity() const
{
    const b2Body* own = body();
    return own ? own->GetAngularVelocity() * RAD_TO_DEG : 0;
}

void Rigidbody2D::setAngularVelocity(float pDegreesPerSecond)
{
    if (b2Body* own = body()) {
        own->SetAngularVelocity(pDegreesPerSecond * DEG_TO_RAD);
    }
}

Vec2 Rigidbody2D::position() const
{
    const b2Body* own = body();
    return own ? Vec2{own->GetPosition().x, own->GetPosition().y} : Vec2{};
}

void Rigidbody2D::applyForce(Vec2 pWorldForce)
{
    if (b2Body* own = body()) {
        // The true wakes a sleeping body, which would otherwise ignore the force.
        own->ApplyForceToCenter({pWorldForce.x, pWorldForce.y}, true);
    }
}

void Rigidbody2D::applyRelativeForce(Vec2 pLocalForce)
{
    if (b2Body* own = body()) {
        // The object may have been placed and turned this frame: its own axes are the transform's now.
        mPose.pull(*own, transform());
        applyForce(rotate(pLocalForce, own->GetAngle() * RAD_TO_DEG));
    }
}

void Rigidbody2D::applyTorque(float pTorque)
{
    if (b2Body* own = body()) {
        own->ApplyTorque(pTorque, true);
    }
}

void Rigidbody2D::applyImpulse(Vec2 pWorldImpulse)
{
    if (b2Body* own = body()) {
        own->ApplyLinearImpulseToCenter({pWorldImpulse.x, pWorldImpulse.y}, true);
    }
}

}  // namespace engine
