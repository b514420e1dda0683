/*
 * Listens to Box2D and queues begin, stay and end reports for pairs of colliders. Begin and end
 * arrive through Box2D's callbacks; stays are added by recordStays() after the step, and take()
 * empties the queue for dispatch. An end can also arrive outside a step, when a fixture is
 * destroyed, and then waits in the queue for the next take().
 */
#include "platform/physics/ContactRecorder.h"

#include "platform/physics/Collider2D.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

Collider2D* colliderOf(b2Fixture* pFixture)
{
    return reinterpret_cast<Collider2D*>(pFixture->GetUserData().pointer);
}

// Pairs where neither side has a callback are not reported: a pile of blocks on the planet hears nothing.
bool heard(const Collider2D* pA, const Collider2D* pB)
{
    const auto listens = [](const Collider2D* pCollider) {
        return pCollider->onContactBegin || pCollider->onContactStay || pCollider->onContactEnd;
    };
    return pA && pB && (listens(pA) || listens(pB));
}

}  // namespace

void ContactRecorder::record(Phase pPhase, b2Contact* pContact)
{
    Collider2D* a = colliderOf(pContact->GetFixtureA());
    Collider2D* b = colliderOf(pContact->GetFixtureB());
    if (heard(a, b)) {
        // Refs, not raw pointers, since a collider may be destroyed before the report is
        // delivered.
        mReports.push_back({pPhase, Ref<Collider2D>(a), Ref<Collider2D>(b)});
    }
}

void ContactRecorder::BeginContact(b2Contact* pContact)
{
    record(Phase::Begin, pContact);
}

void ContactRecorder::EndContact(b2Contact* pContact)
{
    record(Phase::End, pContact);
}

void ContactRecorder::recordStays(b2World& pWorld)
{
    const std::vector<Report> begun = mReports;
    for (b2Contact* contact = pWorld.GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds pairs whose bounding boxes overlap without the shapes touching.
        if (!contact->IsTouching()) {
            continue;
        }
        Collider2D* a = colliderOf(contact->GetFixtureA());
        Collider2D* b = colliderOf(contact->GetFixtureB());
        if (!heard(a, b)) {
            continue;
        }
        // A pair that began in this step gets Begin now and its first Stay after the next one.
        // Both reports take their sides from the contact's fixtures A and B, so only one order
        // needs comparing.
        const bool isNew = std::any_of(begun.begin(), begun.end(), [&](const Report& pReport) {
            return pReport.phase == Phase::Begin && pReport.a == a && pReport.b == b;
        });
        if (!isNew) {
            mReports.push_back({Phase::Stay, Ref<Collider2D>(a), Ref<Collider2D>(b)});
        }
    }
}

std::vector<ContactRecorder::Report> ContactRecorder::take()
{
    return std::exchange(mReports, {});
}

}  // namespace engine
