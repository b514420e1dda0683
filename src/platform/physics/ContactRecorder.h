#pragma once
// Collects Box2D's contact reports while the world is locked, to be handed to the colliders after the step.

#include "platform/core/Ref.h"

#include <box2d/b2_world_callbacks.h>

class b2World;

#include <vector>

namespace engine {

class Collider2D;

class ContactRecorder : public b2ContactListener {
public:
    enum class Phase { Begin, Stay, End };
    struct Report {
        Phase phase = Phase::Begin;
        Ref<Collider2D> a;
        Ref<Collider2D> b;
    };

    void BeginContact(b2Contact* pContact) override;
    void EndContact(b2Contact* pContact) override;
    // The pairs still touching after a step that did not begin in it.
    void recordStays(b2World& pWorld);
    // The reports so far, then forgotten.
    std::vector<Report> take();
    void clear() { mReports.clear(); }

private:
    void record(Phase pPhase, b2Contact* pContact);
    std::vector<Report> mReports;
};

}  // namespace engine
