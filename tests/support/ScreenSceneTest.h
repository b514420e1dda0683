#pragma once
// The game scene built headless with its HUD, a seeded new game started in it, and frames stepped by hand; with
// helpers for the overlay's popups.

#include "data/LocalisationDatabase.h"
#include "data/ScenarioSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "hud/ScreenUI.h"
#include "model/GameInfo.h"
#include "model/Scenario.h"
#include "planet/ControleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/Popup.h"
#include "screens/PopupInfo.h"
#include "support/SceneDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace screentest {

using STATE = ControleManager::CONTROL_STATE;

class ScreenSceneTest : public ::testing::Test {
protected:
    static constexpr float STEP = driver::SceneDriver::STEP;

    void SetUp() override
    {
        driver::SceneDriver::resetViews();
        run.emplace(SEED);
        run->newGame(Constants::SCENARIO_NAME::BUILDER);
    }
    void TearDown() override { run.reset(); }

    static void frame(float pSeconds = STEP) { driver::SceneDriver::frame(pSeconds); }
    // Frames of STEP until pSeconds of real time have passed.
    static void frames(float pSeconds)
    {
        for (int i = 0; i < static_cast<int>(std::lround(pSeconds / STEP)); ++i) {
            frame();
        }
    }
    static void pressBack()
    {
        engine::Input::inject(engine::InputEvent::keyDown(engine::Key::Back));
        frame();
        engine::Input::inject(engine::InputEvent::keyUp(engine::Key::Back));
    }

    static ScreenUI& screen() { return *ScreenUI::Instance; }
    static Popup& pause() { return *ScreenUI::Instance->popupPause; }
    static STATE state() { return ControleManager::Instance->ControlState(); }
    static float scaleOf(const engine::Component& pPanel) { return pPanel.gameObject().transform().localScale().x; }
    static bool shown(const engine::Component& pPanel) { return pPanel.gameObject().activeSelf(); }
    static std::string text(std::string_view pKey) { return LocalisationDatabase::Instance().getString(pKey); }

    // A copy of that scenario's row as the game's scenario, to change for the test.
    static Scenario& useScenario(Constants::SCENARIO_NAME pName)
    {
        auto scenario = std::make_shared<Scenario>(*ScriptableObjectManager::Instance->scenarioSo->getScenario(pName));
        GameInfo::Instance()->setCurrentVictoryScenario(scenario);
        return *scenario;
    }

    // An information popup on the overlay, hidden, with its text label.
    static PopupInfo& infoPopup()
    {
        engine::Transform& overlay = ScreenUI::Instance->gameObject().transform();
        engine::RectTransform& panel = engine::UiFactory::node("PopupInfo", overlay, {400, 300});
        PopupInfo& info = panel.gameObject().addComponent<PopupInfo>();
        info.descriptionTxt = &engine::UiFactory::label("Text", panel.transform(), {380, 200}, "");
        panel.gameObject().setActive(false);
        return info;
    }

    static constexpr std::uint32_t SEED = 5;
    std::optional<driver::SceneDriver> run;
};

}  // namespace screentest
