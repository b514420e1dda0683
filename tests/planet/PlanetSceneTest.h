#pragma once
// A fixture with the game scene built headless on a fresh engine, with tweens, physics and input over a 720 x 1280
// screen, and a seeded new game started in it; frames are stepped by hand.

#include "app/GameScene.h"
#include "data/ListExtension.h"
#include "game/GameManager.h"
#include "hud/LogUI.h"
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
#include "support/SceneDriver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace planettest {

using STATE = ControleManager::CONTROL_STATE;

class PlanetSceneTest : public ::testing::Test {
protected:
    static constexpr float STEP = driver::SceneDriver::STEP;

    void SetUp() override
    {
        driver::SceneDriver::resetViews();
        run.emplace(SEED);
        run->newGame(Constants::SCENARIO_NAME::BUILDER);
        // The welcome read: the log panel leaves the top of the screen and the map's banner to the test.
        if (LogUI::Instance) {
            LogUI::Instance->hide();
        }
    }
    void TearDown() override { run.reset(); }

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

    std::optional<driver::SceneDriver> run;
};

}  // namespace planettest
