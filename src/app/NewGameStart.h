#pragma once
// A new game started without the title's screens (the --new-game flag, tests, benchmarks), the way the title
// starts one: the title scene loaded and started (kept managers, profile read, game services signed in, sound
// manager), then the title's own launch, whose game scene lands the starting ship on its arrival.

#include "data/Constants.h"

#include <functional>

namespace app {

class NewGameStart {
public:
    // The title and the game scenes, under the names the title loads.
    static void registerScenes();
    // The title scene, loaded at once; its start runs at the next frame.
    static void loadTitle();
    // The title's launch of the scenario, with its species or BEAR where it names none. False, with an error
    // logged, when no started title stands or the scenario is unknown.
    static bool launch(Constants::SCENARIO_NAME pScenario);
    // The game scene has started, the starting ship stands on its slot and the camera's arrival is over.
    static bool landed();

    // Game time the launch and the arrival take at most; past it the start is taken as failed.
    static constexpr float MAX_SECONDS = 10;
    // Launches and calls pFrame until landed; pFrame steps one frame and returns its length. False when the
    // launch is refused, the landing does not come or the game
    // is asked to quit first.
    static bool run(Constants::SCENARIO_NAME pScenario, const std::function<float()>& pFrame);
    // Launches and calls pFrame until one frame has run with the game scene active (it drew the scene's first
    // picture, before the landing). False as run() is.
    static bool runToFirstGameFrame(Constants::SCENARIO_NAME pScenario, const std::function<float()>& pFrame);

private:
    static bool runUntil(Constants::SCENARIO_NAME pScenario, const std::function<float()>& pFrame,
                         const std::function<bool()>& pDone);
};

}  // namespace app
