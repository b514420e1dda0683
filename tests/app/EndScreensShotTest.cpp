// The bottom bar, the pause popup with its give-up, the end screen and the game-over panel drawn by the SDL
// backend on real frames of a seeded new game, written as pictures to be looked at (ORBOLITH_SHOTS).
#include "data/ScenarioSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "hud/CommonBottomUI.h"
#include "hud/ScreenManager.h"
#include "hud/ScreenUI.h"
#include "map/SolarSystemView.h"
#include "model/GameInfo.h"
#include "model/Scenario.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "screens/GameOverUI.h"
#include "screens/MissionUI.h"
#include "screens/Popup.h"
#include "screens/VictoryUI.h"
#include "support/SdlGameSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs one seeded game through the SDL backend and walks it from the planet to the pause popup,
// the map, a victory, a game over and a second victory, taking a picture at each stop. Screens are
// opened by direct calls on the singletons, not by input, and frames are then run so the change
// can play out before the shot. All stages share the same game, so each closes its popup or panel
// before the next one opens.
constexpr float FRAME = 1.f / 60;

class EndScreensShotTest : public scenerun::SdlSceneTest {
protected:
    static void frames(int pCount)
    {
        for (int i = 0; i < pCount; ++i) {
            engine::Engine::frame(FRAME);
        }
    }
    fs::path shot(const std::string& pName)
    {
        const fs::path file = mFolder / (pName + ".png");
        // A picture that cannot be written is reported under its name, and the test goes on to the
        // later ones.
        EXPECT_TRUE(scenerun::SdlGameSession::screenshot(file)) << pName;
        return file;
    }
    static void useScenario(Constants::SCENARIO_NAME pName)
    {
        // The game gets its own copy of the scenario, so a change made to it does not reach the
        // table's entry. The name must be in the table, as the result is dereferenced.
        GameInfo::Instance()->setCurrentVictoryScenario(
            std::make_shared<Scenario>(*ScriptableObjectManager::Instance->scenarioSo->getScenario(pName)));
    }
};

TEST_F(EndScreensShotTest, TheBarThePauseAndTheEndScreensAreDrawn)
{
    scenerun::SdlGameSession run(mFolder, 3);
    ASSERT_TRUE(run.started());
    GameInfo& game = *GameInfo::Instance();
    CommonBottomUI& bar = *ScreenManager::Instance->commonBottomUI;
    game.setAscensionLevel(2);
    bar.DisplaySolarSystem();
    bar.DisplayPlanet();
    frames(50);
    shot("bottom_bar_planet");

    ScreenUI::Instance->displayPausePopup();
    frames(35);
    EXPECT_TRUE(ScreenUI::Instance->currentMissionUI->buttonGiveUp->gameObject().activeSelf());
    shot("pause_give_up");
    ScreenUI::Instance->hidePausePopup();
    frames(20);

    GameManager::Instance->ZoomAtSolarSystem();
    frames(70);
    EXPECT_EQ(ScreenManager::Instance->CurrentScreen, Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN);
    shot("bottom_bar_map");
    bar.Back();
    frames(40);

    // A won challenge with a history to draw.
    useScenario(Constants::SCENARIO_NAME::MISSION_FREE);
    game.nbDaysElapsed = 24;
    game.nbCiv = 22;
    game.nbResearchAcquired = 6;
    // Twenty-five points whose last ones agree with the totals above: population goes from 2
    // through 12 on day 12 to 22 on day 24, and research climbs by integer division to 24 / 4 = 6.
    for (int day = 0; day <= 24; ++day) {
        const float d = static_cast<float>(day);
        game.populationByCycle.push_back({d, 2 + d * 20 / 24});
        game.ascentionLevelByCycle.push_back({d, 1 + static_cast<float>(day / 12)});
        game.nbPlanetByCycle.push_back({d, 1});
        game.nbResearchByCycle.push_back({d, static_cast<float>(day / 4)});
    }
    const int base = game.CurrentVictoryScenario()->rankTurnBase;
    // Three quarters of the scenario's base, rounded down: a base of 50 gives 37 days.
    const int days = base * 3 / 4;
    ScreenUI::Instance->displayVictory(4321, days, Constants::getRank(base, days), Constants::VICTORY_OPTION::SCORE,
                                       false);
    engine::Time::setTimeScale(0);
    // Past the graph's late redraw, the slider on its way.
    frames(70);
    shot("victory_challenge");

    // The victory panel is switched off directly, or it would still be active behind the game-over
    // panel.
    ScreenUI::Instance->victoryUI->gameObject().setActive(false);
    ScreenUI::Instance->gameOverUI->Init(1234, Constants::GAMEOVER_STATE::NO_MORE_PLANET);
    ScreenUI::Instance->DisplayGameOverAnimation();
    frames(70);
    shot("game_over_panel");

    ScreenUI::Instance->gameOverUI->gameObject().setActive(false);
    ScreenUI::Instance->displayVictory(800, -1, Constants::RANK::D, Constants::VICTORY_OPTION::SCORE, true);
    frames(40);
    shot("victory_all_civs_dead");
}

}  // namespace
