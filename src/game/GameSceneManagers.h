#pragma once
// The managers of the game scene, each on an object of its own name, added in the order they must wake: the data
// hub first (the others read its tables as they wake), then the structure lookups built from it, the scenario
// checks, the score, the notice log, the asteroid manager, the game controller, which schedules the loaded game's
// structures, and the trade offers and tasks.

namespace engine {
class Scene;
}

// Which managers to add; the game scene has them all, a world built for a narrower purpose fewer.
struct GameSceneManagerSet {
    bool dataHub = true;
    bool structureLookups = true;
    bool scenarios = true;
    bool score = true;
    bool notices = true;
    bool asteroids = true;
    bool controller = true;
    bool tasks = true;
};

class GameSceneManagers {
public:
    using Set = GameSceneManagerSet;

    static constexpr Set ALL{};
    static constexpr Set DATA_HUB_ONLY{true, false, false, false, false, false, false, false};

    static void addTo(engine::Scene& pScene, Set pSet = ALL);
};
