/*
 * Owns the Box2D world, drives it, and answers which colliders lie under a point. One static state
 * holds the world, the contact queue and the lists of registered components. A step carries
 * transforms into bodies, simulates, writes moved bodies back, and only then runs the contact
 * callbacks, when Box2D is no longer locked and they may change the world. Queries sync first too,
 * so they see objects where the game has just put them. Colliders' pointers to Box2D objects hold
 * for one generation only, which reset() ends.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

namespace engine {

namespace {

struct PhysicsState {
    std::unique_ptr<b2World> world;
    ContactRecorder contacts;
    std::uint32_t generation = 1;
    // Components unregister themselves when they go, so these never point at freed ones.
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::uint64_t nextOrder = 0;
    bool continuous = true;
};

// The world is made on first use, without gravity, so any call here may be the first.
PhysicsState& state()
{
    static PhysicsState s;
    if (!s.world) {
        s.world = std::make_unique<b2World>(b2Vec2(0, 0));
        s.world->SetContactListener(&s.contacts);
        s.world->SetContinuousPhysics(s.continuous);
    }
    return s;
}

template <class T>
void unlist(std::vector<T*>& pList, T* pItem)
{
    std::erase(pList, pItem);
}

void callContact(const std::function<void(Collider2D&)>& pCallback, Collider2D& pOther)
{
    if (!pCallback) {
        return;
    }
    // A callback that throws a std::exception is logged, and the remaining reports are still
    // delivered.
    try {
        pCallback(pOther);
    } catch (const std::exception& pError) {
        Log::error(std::string("A contact callback failed: ") + pError.what());
    }
}

// Both colliders still there: a destroyed one hears nothing and is heard of no more.
bool deliverable(const ContactRecorder::Report& pReport)
{
    return pReport.a && pReport.b;
}

}  // namespace

void Physics::install(int pMaxStepsPerFrame)
{
    Engine::setMaxFixedStepsPerFrame(pMaxStepsPerFrame);
    Engine::setPhysicsHook([](float pSeconds) { step(pSeconds); });
}

// reset() turns this back on, so switching it off has to be repeated after one.
void Physics::setContinuousCollision(bool pOn)
{
    PhysicsState& s = state();
    s.continuous = pOn;
    s.world->SetContinuousPhysics(pOn);
}

// The reference is good only until reset() replaces the world.
b2World& Physics::world()
{
    return *state().world;
}

std::uint32_t Physics::generation()
{
    return state().generation;
}

std::size_t Physics::bodyCount()
{
    return static_cast<std::size_t>(world().GetBodyCount());
}

void Physics::reset()
{
    PhysicsState& s = state();
    s.contacts.clear();
    s.world = std::make_unique<b2World>(b2Vec2(0, 0));
    s.world->SetContactListener(&s.contacts);
    s.continuous = true;
    // Destroying the old world freed its bodies and fixtures; the new number makes colliders treat
    // their pointers as stale instead of following them.
    ++s.generation;
    s.bodies.clear();
    s.colliders.clear();
}

void Physics::add(Rigidbody2D& pBody)
{
    auto& bodies = state().bodies;
    if (std::find(bodies.begin(), bodies.end(), &pBody) == bodies.end()) {
        bodies.push_back(&pBody);
    }
}

void Physics::remove(Rigidbody2D& pBody)
{
    unlist(state().bodies, &pBody);
}

void Physics::add(Collider2D& pCollider)
{
    auto& colliders = state().colliders;
    // A repeated add keeps the first order number, so it does not move the collider to the top
    // when picking.
    if (std::find(colliders.begin(), colliders.end(), &pCollider) == colliders.end()) {
        pCollider.mOrder = ++state().nextOrder;
        colliders.push_back(&pCollider);
    }
}

void Physics::remove(Collider2D& pCollider)
{
    unlist(state().colliders, &pCollider);
}

// Clears the pointers only; Box2D destroys the fixtures together with their body.
void Physics::forgetFixturesOn(const b2Body& pBody)
{
    for (Collider2D* collider : state().colliders) {
        if (collider->mFixtureBody == &pBody) {
            collider->forgetFixture();
        }
    }
}

void Physics::syncTransforms()
{
    PhysicsState& s = state();
    // Copies: making a body may register another component.
    for (Rigidbody2D* body : std::vector<Rigidbody2D*>(s.bodies)) {
        if (body->mBody && body->mType != BodyType::Static && !body->isDestroyed()) {
            body->mPose.pull(*body->mBody, body->transform());
        }
    }
    for (Collider2D* collider : std::vector<Collider2D*>(s.colliders)) {
        collider->reconcile();
    }
}

void Physics::step(float pSeconds)
{
    PhysicsState& s = state();
    // Moves made by the game must reach the bodies before the simulation, or push() below would
    // overwrite them.
    syncTransforms();
    s.world->Step(pSeconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (Rigidbody2D* body : s.bodies) {
        // Sleeping bodies are passed over along with static and disabled ones, so a pile at rest
        // costs no transform writes.
        if (body->mBody && body->mType != BodyType::Static && body->mBody->IsEnabled() && body->mBody->IsAwake() &&
            !body->isDestroyed()) {
            body->mPose.push(*body->mBody, body->transform());
        }
    }
    // Needs the begins of this step still queued, so it runs before dispatch takes them.
    s.contacts.recordStays(*s.world);
    dispatchContacts();
}

void Physics::dispatchContacts()
{
    // take() empties the queue first, so reports caused by the callbacks, such as an end from a
    // collider switched off, wait for the next dispatch.
    for (const ContactRecorder::Report& report : state().contacts.take()) {
        using Phase = ContactRecorder::Phase;
        // Each call may end the other collider, so both are checked before each.
        for (int side = 0; side < 2; ++side) {
            if (!deliverable(report)) {
                break;
            }
            Collider2D& self = side == 0 ? *report.a : *report.b;
            Collider2D& other = side == 0 ? *report.b : *report.a;
            // A copy: the callback may replace itself.
            const std::function<void(Collider2D&)> callback = report.phase == Phase::Begin  ? self.onContactBegin
                                                              : report.phase == Phase::Stay ? self.onContactStay
                                                                                            : self.onContactEnd;
            callContact(callback, other);
        }
    }
}

std::vector<Collider2D*> Physics::collidersAt(Vec2 pPoint, const ColliderFilter& pAccept)
{
    syncTransforms();
    struct Query : b2QueryCallback {
        b2Vec2 point;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* pFixture) override
        {
            // The query matches bounding boxes, so a point in the empty corner of a circle's box
            // is ruled out here.
            if (pFixture->TestPoint(point)) {
                found.push_back(reinterpret_cast<Collider2D*>(pFixture->GetUserData().pointer));
            }
            return true;
        }
    } query;
    query.point = {pPoint.x, pPoint.y};
    constexpr float REACH = 0.001f;
    world().QueryAABB(&query, b2AABB{{pPoint.x - REACH, pPoint.y - REACH}, {pPoint.x + REACH, pPoint.y + REACH}});
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : query.found) {
        if (collider && collider->isActiveAndEnabled() && !collider->isDestroyed() &&
            (!pAccept || pAccept(*collider))) {
            hits.push_back(collider);
        }
    }
    // Front first: higher priority, then smaller z, then later registration. With equal priority,
    // z 2 comes before z 5; at equal z, order 8 comes before order 3. Order numbers are unique, so
    // the result does not depend on the order in which the query found the fixtures.
    std::sort(hits.begin(), hits.end(), [](Collider2D* pA, Collider2D* pB) {
        if (pA->priority() != pB->priority()) {
            return pA->priority() > pB->priority();
        }
        const float za = pA->transform().position().z;
        const float zb = pB->transform().position().z;
        if (za != zb) {
            return za < zb;
        }
        return pA->mOrder > pB->mOrder;
    });
    return hits;
}

Collider2D* Physics::colliderAt(Vec2 pPoint, const ColliderFilter& pAccept)
{
    const std::vector<Collider2D*> hits = collidersAt(pPoint, pAccept);
    // The sort puts the topmost hit first, so the front one is the pick; null means nothing was
    // hit or accepted.
    return hits.empty() ? nullptr : hits.front();
}

GameObject* Physics::objectAt(Vec2 pPoint, const ColliderFilter& pAccept)
{
    Collider2D* hit = colliderAt(pPoint, pAccept);
    return hit ? &hit->gameObject() : nullptr;
}

bool Physics::solidOnly(const Collider2D& pCollider)
{
    return !pCollider.isSensor();
}

bool Physics::sensorsOnly(const Collider2D& pCollider)
{
    return pCollider.isSensor();
}

}  // namespace engine
