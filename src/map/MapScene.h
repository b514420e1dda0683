#pragma once
// The game scene's map as the scene builds it: the map view with its content root, the sun's centre, the
// selection marker and the decor layers, and the port the core reaches the map through.

namespace engine {
class Scene;
}

struct MapScene {
    static void build(engine::Scene& pScene);
};
