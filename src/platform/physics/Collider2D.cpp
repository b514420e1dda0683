/*
 * Gives a collider its Box2D fixture and rebuilds it when something changes. Setters only set
 * mDirty; the work is done by reconcile(), which Physics::syncTransforms() calls for each
 * registered collider before a step or a query. The fixture sits on the rigidbody's body when
 * there is one, else on a kinematic body the collider owns. mGeneration records which world the
 * Box2D pointers belong to, and they must not be followed once it differs from
 * Physics::generation().
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

namespace engine {

float Collider2D::sane(float pValue, float pFallback)
{
    return std::isfinite(pValue) ? pValue : pFallback;
}

Collider2D::~Collider2D()
{
    Physics::remove(*this);
}

b2Fixture* Collider2D::fixture() const
{
    // Replacing the world frees its fixtures, so a pointer from an older generation is reported as
    // null. A new collider starts at 0 and the world at 1, so it has no fixture until its first
    // reconcile().
    return mGeneration == Physics::generation() ? mFixture : nullptr;
}

Rigidbody2D* Collider2D::attachedRigidbody()
{
    Rigidbody2D* body = gameObject().getComponent<Rigidbody2D>();
    // A rigidbody without a Box2D body counts as absent, and reconcile() then falls back on the
    // collider's own body.
    return body && body->body() ? body : nullptr;
}

void Collider2D::awake()
{
    Physics::add(*this);
}

void Collider2D::onEnable()
{
    mDirty = true;
}

void Collider2D::onDisable()
{
    // Done at once rather than at the next sync; Box2D reports the end of touching contacts as the
    // fixture goes.
    dropFixture();
    if (mGeneration == Physics::generation() && mOwnBody) {
        mOwnBody->SetEnabled(false);
    }
}

void Collider2D::onDestroy()
{
    dropFixture();
    dropOwnBody();
    Physics::remove(*this);
}

void Collider2D::setSensor(bool pSensor)
{
    mSensor = pSensor;
    mDirty = true;
}

void Collider2D::setFriction(float pFriction)
{
    mFriction = std::max(0.f, sane(pFriction, mFriction));
    mDirty = true;
}

void Collider2D::setRestitution(float pRestitution)
{
    mRestitution = std::max(0.f, sane(pRestitution, mRestitution));
    mDirty = true;
}

void Collider2D::setCollisionFilter(std::uint16_t pCategory, std::uint16_t pMask)
{
    mCategory = pCategory;
    mMask = pMask;
    mDirty = true;
}

void Collider2D::forgetFixture()
{
    mFixture = nullptr;
    mFixtureBody = nullptr;
}

void Collider2D::dropFixture()
{
    if (b2Fixture* own = fixture()) {
        b2Body* host = own->GetBody();
        host->DestroyFixture(own);
        if (host != mOwnBody) {
            if (Rigidbody2D* body = gameObject().getComponent<Rigidbody2D>()) {
                body->refreshMass();
            }
        }
    }
    forgetFixture();
}

void Collider2D::dropOwnBody()
{
    if (mGeneration == Physics::generation() && mOwnBody) {
        if (mFixtureBody == mOwnBody) {
            forgetFixture();  // it goes with the body
        }
        Physics::world().DestroyBody(mOwnBody);
    }
    mOwnBody = nullptr;
}

bool Collider2D::overlapPoint(Vec2 pPoint)
{
    // May rebuild the fixture, so it has to come before fixture() is read.
    Physics::syncTransforms();
    const b2Fixture* own = fixture();
    return own && own->TestPoint({pPoint.x, pPoint.y});
}

void Collider2D::reconcile()
{
    if (mGeneration != Physics::generation()) {
        // Made in a world since replaced: start again in this one.
        mFixture = nullptr;
        mFixtureBody = nullptr;
        mOwnBody = nullptr;
        mGeneration = Physics::generation();
    }
    if (!isActiveAndEnabled() || isDestroyed()) {
        dropFixture();
        return;
    }
    Rigidbody2D* rigidbody = attachedRigidbody();
    b2Body* host = rigidbody ? rigidbody->body() : nullptr;
    if (host) {
        dropOwnBody();
    } else {
        if (!mOwnBody) {
            b2BodyDef definition;
            definition.type = b2_kinematicBody;
            mOwnBody = Physics::world().CreateBody(&definition);
            // Forgetting the old pose makes the pull() below place the new body wherever the
            // transform is.
            mOwnPose = {};
        }
        mOwnBody->SetEnabled(true);
        mOwnPose.pull(*mOwnBody, transform());
        host = mOwnBody;
    }
    const Shape shape = currentShape();
    // Rebuilt for changed settings, a different host or a different shape, which includes a new
    // scale; plain movement keeps the fixture.
    if (mFixture && (mDirty || mFixtureBody != host || !(shape == mFixtureShape))) {
        dropFixture();
    }
    if (mFixture) {
        return;
    }
    b2FixtureDef definition;
    definition.density = 1;
    definition.friction = mFriction;
    definition.restitution = mRestitution;
    definition.isSensor = mSensor;
    definition.filter.categoryBits = mCategory;
    definition.filter.maskBits = mMask;
    // The way back from a fixture to its collider, for contact reports and picking.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    mFixture = createFixture(*host, definition, shape);
    mFixtureBody = host;
    mFixtureShape = shape;
    mDirty = false;
    if (rigidbody) {
        rigidbody->refreshMass();
    }
}

}  // namespace engine
