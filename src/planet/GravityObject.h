#pragma once
// The planet's pull on the blocks and crates thrown from its slots: on one fixed step every period of game time,
// each body in the field is pushed towards the field's centre, harder the nearer and heavier it is.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <cstddef>
#include <unordered_set>
#include <vector>

namespace engine {
class Rigidbody2D;
}

class GravityObject : public engine::Component {
public:
    float strength = 10;
    // Seconds between two pulls.
    float updateFrequencyInit = 0.1f;

    void addObjectToAttraction(engine::Rigidbody2D& pBody);
    void removeObjectFromAttraction(engine::Rigidbody2D& pBody);
    bool contains(const engine::Rigidbody2D& pBody) const;
    std::size_t size() const { return listOfTransforms.size(); }

    // The force on a body of pMass at pAt: strength x mass over the distance, towards pCentre. None for a body
    // nearer than MIN_DISTANCE, whose direction is unknown and whose pull would be unbounded.
    static engine::Vec2 pullOn(engine::Vec2 pAt, engine::Vec2 pCentre, float pMass, float pStrength);
    static constexpr float MIN_DISTANCE = 0.001f;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void pull();

    // In the order they joined, so that every run pulls alike; the set answers membership.
    std::vector<engine::Ref<engine::Rigidbody2D>> listOfTransforms;
    std::unordered_set<const engine::Rigidbody2D*> mMembers;
    float updateFrequencyTime = 0.1f;
};
