/*
 * Keeps a field of bodies and, once per period, pushes its simulated members towards this object's
 * position. Bodies enter and leave through the add and remove calls, while fixedUpdate counts the
 * period down and pull applies the forces. The list holds references that can go empty when a body
 * dies, and the set holds bare addresses for quick lookup, so pull first prunes the list and then
 * rebuilds the set from it.
 */
#include "planet/GravityObject.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace {

// A period counted down in fixed steps lands a rounding error away from 0.
constexpr float DUE = 1e-5f;

}  // namespace

void GravityObject::start()
{
    // Takes the period as set by now, replacing the timer's built-in 0.1.
    updateFrequencyTime = updateFrequencyInit;
}

void GravityObject::addObjectToAttraction(engine::Rigidbody2D& pBody)
{
    if (mMembers.insert(&pBody).second) {
        // A new address in the set needs no search of the list; adding the same live body twice
        // leaves one entry.
        listOfTransforms.emplace_back(pBody);
        return;
    }
    // A body made where a destroyed one was is a new member, though its address is known.
    const bool held = std::ranges::any_of(
        listOfTransforms, [&pBody](const engine::Ref<engine::Rigidbody2D>& pHeld) { return pHeld.get() == &pBody; });
    if (!held) {
        std::erase_if(listOfTransforms, [](const engine::Ref<engine::Rigidbody2D>& pHeld) { return !pHeld; });
        listOfTransforms.emplace_back(pBody);
    }
}

void GravityObject::removeObjectFromAttraction(engine::Rigidbody2D& pBody)
{
    if (mMembers.erase(&pBody) != 0) {
        std::erase_if(listOfTransforms, [&pBody](const engine::Ref<engine::Rigidbody2D>& pHeld) {
            return pHeld.get() == &pBody || !pHeld;
        });
    }
}

bool GravityObject::contains(const engine::Rigidbody2D& pBody) const
{
    return mMembers.contains(&pBody);
}

engine::Vec2 GravityObject::pullOn(engine::Vec2 pAt, engine::Vec2 pCentre, float pMass, float pStrength)
{
    const engine::Vec2 towards = pCentre - pAt;
    const float distance = std::hypot(towards.x, towards.y);
    // Written as a negated comparison so that a NaN distance is refused too; it would fail a plain
    // "less than" test and reach the body as a force.
    if (!(distance >= MIN_DISTANCE) || !std::isfinite(distance)) {
        return {};
    }
    // Dividing by the squared distance also normalises the direction: for an offset of (3, 4),
    // mass 2 and strength 10, the factor is 20 / 25 = 0.8 and the force (2.4, 3.2), of length 4 =
    // 20 / 5.
    return towards * (pStrength * pMass / (distance * distance));
}

void GravityObject::fixedUpdate()
{
    if (listOfTransforms.empty()) {
        return;
    }
    if (updateFrequencyTime > DUE) {
        updateFrequencyTime -= engine::Time::fixedDeltaTime();
    }
    // Tested after the subtraction, so the pull falls on the very step that uses up the period:
    // 0.1 s in steps of 0.02 s pulls on every fifth.
    if (updateFrequencyTime <= DUE) {
        pull();
        updateFrequencyTime = updateFrequencyInit;
    }
}

void GravityObject::pull()
{
    const engine::Vec2 centre = transform().position().xy();
    // Bodies gone or put back in the pool leave the field; a block spawned again joins it anew.
    std::erase_if(listOfTransforms, [](const engine::Ref<engine::Rigidbody2D>& pHeld) {
        const engine::Rigidbody2D* body = pHeld.get();
        return !body || body->isDestroyed() || !body->isActiveAndEnabled();
    });
    mMembers.clear();
    for (const engine::Ref<engine::Rigidbody2D>& held : listOfTransforms) {
        engine::Rigidbody2D* body = held.get();
        mMembers.insert(body);
        // A body that is not simulated stays a member but gets no force.
        if (body->simulated()) {
            body->applyForce(pullOn(body->position(), centre, body->mass(), strength));
        }
    }
}
