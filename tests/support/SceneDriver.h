#pragma once
// The headless game with its views: the whole game scene as the game builds it (managers, cameras, planet view,
// input gate) over a 720 x 1280 screen with tweens, physics and input, a seeded new game started in it as the
// game's own start does, and frames stepped by hand.

#include "app/GameScene.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "support/GameDriver.h"

namespace driver {

class SceneDriver : public GameDriver {
public:
    static constexpr float STEP = 0.02f;

    explicit SceneDriver(std::uint32_t pSeed = 1) : GameDriver(pSeed, &buildScene) {}

    // The game scene with its views over a 720 x 1280 screen.
    static void buildScene(engine::Scene& pScene)
    {
        // The views' services come up with the scene they serve.
        engine::Tweens::install();
        engine::Physics::install();
        engine::Input::install();
        engine::Screen::setSize({720, 1280});
        app::GameScene::build(pScene);
    }
    ~SceneDriver()
    {
        GameInfo::setInstance(nullptr);
        resetViews();
    }
    SceneDriver(const SceneDriver&) = delete;
    SceneDriver& operator=(const SceneDriver&) = delete;

    // A new game of the scenario as the game starts one, then a frame so the views show it.
    void newGame(Constants::SCENARIO_NAME pScenario = Constants::SCENARIO_NAME::BUILDER)
    {
        app::GameScene::startNewGame(pScenario);
        frame();
    }

    static void frame(float pSeconds = STEP) { engine::Engine::frame(pSeconds); }
    static void frames(int pCount, float pSeconds = STEP)
    {
        for (int i = 0; i < pCount; ++i) {
            frame(pSeconds);
        }
    }

    // Everything a scene with views leaves behind, the scene first so its objects go back to nothing.
    static void resetViews()
    {
        engine::Engine::reset();
        engine::ObjectPool::reset();
        engine::Templates::reset();
        engine::Tweens::reset();
        engine::Physics::reset();
        engine::Input::reset();
    }
};

}  // namespace driver
