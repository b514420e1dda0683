#pragma once
// The scene of a game in play: the game's managers, the main camera with its fade, mask camera and parallax
// layers, the planet view with its star effect, the input gate and the HUD. It holds no game until one is started.

#include "data/Constants.h"

#include <string_view>

namespace engine {
class Scene;
}

namespace app {

struct GameScene {
    static constexpr std::string_view NAME = "GameScene";
    static void build(engine::Scene& pScene);

    // A new game of the scenario, as the title's start sequence leaves it: the system generated from the run's
    // seed, the first planet shown with the scenario's species (else BEAR), the starting ship landed on its
    // slot, the clock running. Needs the scene built and its managers started (one frame).
    static void startNewGame(Constants::SCENARIO_NAME pScenario);
};

}  // namespace app
