#include "platform/physics/BoxCollider2D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// A box shrunk to nothing (a block tweened to scale 0) keeps this much, since Box2D cannot hold a flat box.
constexpr float MIN_HALF_EXTENT = 0.001f;

float sane(float pValue, float pFallback)
{
    return std::isfinite(pValue) ? pValue : pFallback;
}

}  // namespace

BoxCollider2D::~BoxCollider2D()
{
    Physics::remove(*this);
}

b2Fixture* BoxCollider2D::fixture() const
{
    return mGeneration == Physics::generation() ? mFixture : nullptr;
}

Rigidbody2D* BoxCollider2D::attachedRigidbody()
{
    Rigidbody2D* body = gameObject().getComponent<Rigidbody2D>();
    return body && body->body() ? body : nullptr;
}

void BoxCollider2D::awake()
{
    Physics::add(*this);
}

void BoxCollider2D::onEnable()
{
    mDirty = true;
}

void BoxCollider2D::onDisable()
{
    dropFixture();
    if (mGeneration == Physics::generation() && mOwnBody) {
        mOwnBody->SetEnabled(false);
    }
}

void BoxCollider2D::onDestroy()
{
    dropFixture();
    dropOwnBody();
    Physics::remove(*this);
}

void BoxCollider2D::setSize(Vec2 pSize)
{
    mSize = {std::abs(sane(pSize.x, mSize.x)), std::abs(sane(pSize.y, mSize.y))};
    mDirty = true;
}

void BoxCollider2D::setOffset(Vec2 pOffset)
{
    mOffset = {sane(pOffset.x, mOffset.x), sane(pOffset.y, mOffset.y)};
    mDirty = true;
}

void BoxCollider2D::setSensor(bool pSensor)
{
    mSensor = pSensor;
    mDirty = true;
}

void BoxCollider2D::setFriction(float pFriction)
{
    mFriction = std::max(0.f, sane(pFriction, mFriction));
    mDirty = true;
}

void BoxCollider2D::setRestitution(float pRestitution)
{
    mRestitution = std::max(0.f, sane(pRestitution, mRestitution));
    mDirty = true;
}

void BoxCollider2D::setCollisionFilter(std::uint16_t pCategory, std::uint16_t pMask)
{
    mCategory = pCategory;
    mMask = pMask;
    mDirty = true;
}

BoxCollider2D::Shape BoxCollider2D::currentShape()
{
    const Vec3 scale = transform().lossyScale();
    const Vec2 half{std::max(MIN_HALF_EXTENT, std::abs(mSize.x * scale.x) / 2),
                    std::max(MIN_HALF_EXTENT, std::abs(mSize.y * scale.y) / 2)};
    return {half, {mOffset.x * scale.x, mOffset.y * scale.y}};
}

void BoxCollider2D::forgetFixture()
{
    mFixture = nullptr;
    mFixtureBody = nullptr;
}

void BoxCollider2D::dropFixture()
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

void BoxCollider2D::dropOwnBody()
{
    if (mGeneration == Physics::generation() && mOwnBody) {
        if (mFixtureBody == mOwnBody) {
            forgetFixture();  // it goes with the body
        }
        Physics::world().DestroyBody(mOwnBody);
    }
    mOwnBody = nullptr;
}

bool BoxCollider2D::overlapPoint(Vec2 pPoint)
{
    Physics::syncTransforms();
    const b2Fixture* own = fixture();
    return own && own->TestPoint({pPoint.x, pPoint.y});
}

void BoxCollider2D::reconcile()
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
            mOwnPose = {};
        }
        mOwnBody->SetEnabled(true);
        mOwnPose.pull(*mOwnBody, transform());
        host = mOwnBody;
    }
    const Shape shape = currentShape();
    if (mFixture && (mDirty || mFixtureBody != host || !(shape == mFixtureShape))) {
        dropFixture();
    }
    if (mFixture) {
        return;
    }
    b2PolygonShape box;
    box.SetAsBox(shape.halfExtents.x, shape.halfExtents.y, {shape.centre.x, shape.centre.y}, 0);
    b2FixtureDef definition;
    definition.shape = &box;
    definition.density = 1;
    definition.friction = mFriction;
    definition.restitution = mRestitution;
    definition.isSensor = mSensor;
    definition.filter.categoryBits = mCategory;
    definition.filter.maskBits = mMask;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    mFixture = host->CreateFixture(&definition);
    mFixtureBody = host;
    mFixtureShape = shape;
    mDirty = false;
    if (rigidbody) {
        rigidbody->refreshMass();
    }
}

}  // namespace engine
