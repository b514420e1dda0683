#pragma once
// The scene of a game in play: the game's managers, the main camera with its fade, mask camera and parallax
// layers, the planet view with its star effect, the input gate and the HUD. It shows the current game, which the
// title made or loaded before it.

#include <string_view>

class Planet;

namespace engine {
class Scene;
}

namespace app {

struct GameScene {
    static constexpr std::string_view NAME = "GameScene";
    static void build(engine::Scene& pScene);
    // The scene's largest pictures, asked for ahead while the title waits to load it: the parallax stars, the star
    // effect, the planet's atmosphere and core and the cinematic borders, as the arrival on pPlanet first draws them.
    static void wantFirstPictures(const Planet* pPlanet);
};

}  // namespace app
