#pragma once
// A fixture with the game scene built headless on a fresh engine, with tweens, physics and input over a 720 x 1280
// screen, and a seeded new game started in it; frames are stepped by hand.

#include "app/GameScene.h"
#include "data/ListExtension.h"
#include "game/GameManager.h"
#include "hud/ScreenManager.h"
#include "hud/SlotMenu.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Slot.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>

namespace planettest {

using STATE = ControleManager::CONTROL_STATE;

class PlanetSceneTest : public ::testing::Test {
protected:
    static constexpr float STEP = 0.02f;

    void SetUp() override
    {
        resetAll();
        engine::Tweens::install();
        engine::Physics::install();
        engine::Input::install();
        engine::Screen::setSize({720, 1280});
        engine::Random::seed(SEED);
        ListExtension::seed(static_cast<int>(SEED));
        PlayerInfo::Instance() = PlayerInfo();
        engine::SceneManager::registerScene(std::string(app::GameScene::NAME), &app::GameScene::build);
        engine::SceneManager::loadScene(app::GameScene::NAME);
        engine::Engine::frame(0);
        app::GameScene::startNewGame(Constants::SCENARIO_NAME::BUILDER);
        frame();
    }
    void TearDown() override
    {
        GameInfo::setInstance(nullptr);
        resetAll();
    }

    static void resetAll()
    {
        engine::Engine::reset();
        engine::ObjectPool::reset();
        engine::Templates::reset();
        engine::Tweens::reset();
        engine::Physics::reset();
        engine::Input::reset();
    }

    static void frame(float pSeconds = STEP) { engine::Engine::frame(pSeconds); }
    static void frames(int pCount, float pSeconds = STEP)
    {
        for (int i = 0; i < pCount; ++i) {
            frame(pSeconds);
        }
    }

    static ControleManager& control() { return *ControleManager::Instance; }
    static PlanetView& view() { return *PlanetView::Instance; }
    static MainCamera& camera() { return *MainCamera::Instance; }
    static Planet& planet() { return *view().planet(); }
    static SlotView& slotView(int pIndex) { return *view().slotViewAt(pIndex); }
    static float base() { return PlanetView::baseSpeed(); }

    static constexpr std::uint32_t SEED = 11;
};

}  // namespace planettest
