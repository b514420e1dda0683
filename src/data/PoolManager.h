#pragma once
// The game's one object pool, over the engine's: views spawn objects by template name and return them when done.
// An object is returned once; a second return is ignored (and logged), so one object never goes to two callers,
// and a delayed return does nothing to an object that was spawned again meanwhile. The first instance wins and
// lives for the whole run.

#include "platform/core/Singleton.h"

#include <string_view>

namespace engine {
class GameObject;
}

class PoolManager : public engine::FirstInstanceWins<PoolManager> {
public:
    // A pooled object of that name made active again, or a new copy of the template; null (logged) for an
    // unknown template.
    engine::GameObject* Spwan(std::string_view pTemplate);
    // Missing or destroyed objects are ignored.
    void Despawn(engine::GameObject* pObject);
    // After pSeconds of scaled time, so the game's speed-up and pause apply.
    void Despawn(engine::GameObject* pObject, float pSeconds);

protected:
    void awake() override;
};
