// The event log panel and the day clock drawn by the SDL backend on real frames of a game started as the title
// starts one: the welcome, a planet's notice, the victory, and a timed game's red countdown, written as pictures to
// be looked at (ORBOLITH_SHOTS).
#include "game/GameManager.h"
#include "hud/LogUI.h"
#include "hud/ObjectiveContainer.h"
#include "hud/ObjectiveInfo.h"
#include "hud/SimulationTimer.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Resource.h"
#include "model/Scenario.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/SdlGameSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Drives the event log through a running session and saves a picture of the states it reaches,
// most of them after checking the event, text or buttons shown. The first test takes a fresh game
// through the welcome, a notice about the home planet, the countdown clock and the victory,
// closing each message with communicateButton before raising the next. The second starts from a
// saved game and goes straight to the victory. Both end in victory(), which edits the current
// scenario and so needs a started session.
class LogPanelShotTest : public scenerun::SdlSceneTest {
protected:
    fs::path shot(const std::string& pName)
    {
        // A failed screenshot is reported under its name but does not stop the test.
        const fs::path file = mFolder / (pName + ".png");
        EXPECT_TRUE(scenerun::SdlGameSession::screenshot(file)) << pName;
        return file;
    }
    static LogUI& log() { return *LogUI::Instance; }

    // The game won by its score, in a scenario of four objectives: the victory waits for an answer with the
    // objectives under it.
    void victory()
    {
        Scenario& scenario = *GameInfo::Instance()->CurrentVictoryScenario();
        // The options are flags joined in one value. Each of the four gets its own threshold
        // below, and together they account for the four rows counted at the end.
        scenario.victoryOption = Constants::VICTORY_OPTION::SCORE | Constants::VICTORY_OPTION::DOMINATION |
                                 Constants::VICTORY_OPTION::RESOURCE | Constants::VICTORY_OPTION::TAG;
        scenario.thresholdPointsValue = 500;
        scenario.thresholdDomination = 6;
        scenario.thresholdResources = {Resource(Constants::RESOURCE_TYPES::WOOD, 200)};
        scenario.thresholdTag = {Constants::PLANET_TAGS::WINDY};
        GameManager::Instance->Victory(Constants::VICTORY_OPTION::SCORE);
        stepFrames(30);
        // A fatal failure here leaves only this helper; the calling test still goes on to its
        // screenshot.
        ASSERT_TRUE(log().isDisplayed());
        EXPECT_EQ(log().shownEvent().eventType, EventManager::EVENT_TYPE::EVENT_VICTORY);
        EXPECT_TRUE(log().continueButton->gameObject().activeSelf());
        EXPECT_TRUE(log().endGameButton->gameObject().activeSelf());
        ASSERT_TRUE(log().objectifContainer->activeInHierarchy());
        const auto& rows = log().objectifContainer->getComponent<ObjectiveContainer>()->listOfObjective;
        std::size_t shown = 0;
        for (const auto* row : rows) {
            // Hidden rows in the list are not counted, only those switched on.
            shown += row->gameObject().activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, 4u) << "the objectives under the victory";
    }
};

TEST_F(LogPanelShotTest, TheWelcomeAPlanetsNoticeTheVictoryAndTheRedCountdownAreDrawn)
{
    scenerun::SdlGameSession run(mFolder, 3);
    ASSERT_TRUE(run.started());
    GameInfo& game = *GameInfo::Instance();
    stepFrames(30);
    ASSERT_TRUE(log().isDisplayed()) << "the welcome of the landing";
    EXPECT_EQ(log().shownEvent().eventType, EventManager::EVENT_TYPE::EVENT_HELLO);
    shot("log_welcome");

    clickOn(*log().communicateButton);
    // The log has to be closed here, or the next isDisplayed() check could pass on the welcome
    // still showing.
    ASSERT_FALSE(log().isDisplayed());
    Planet& home = *game.colonizedPlanets.front();
    EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_NO_MORE_ROOM, &home, game.playerFaction, true);
    stepFrames(30);
    ASSERT_TRUE(log().isDisplayed());
    EXPECT_NE(log().logText->text().find(home.name), std::string::npos);
    shot("log_planet_notice");
    clickOn(*log().communicateButton);

    game.gameMode = GameInfo::GameModeType::TIME_ATTACK;
    game.initDays = 30;
    game.nbDaysElapsed = 12;
    // The fields were set directly, so the clock is refreshed by hand. It shows the days left over
    // the total: 30 - 12 gives 18/30.
    GameManager::Instance->UpdateDaysDisplay();
    EXPECT_EQ(SimulationTimer::Instance->nbDaysText->text(), "18/30");
    stepFrames(30);
    shot("clock_red_countdown");

    victory();
    shot("log_victory");
}

TEST_F(LogPanelShotTest, TheObjectivesUnderTheVictoryOfASavedMidGameAreDrawn)
{
    // The save has to be in the folder before the session is constructed, since that session
    // starts from it.
    ASSERT_TRUE(scenerun::writeMidGameSave(mFolder, 3));
    scenerun::SdlGameSession run(mFolder, 3, scenerun::Input::Live, {}, scenerun::Start::SavedGame);
    ASSERT_TRUE(run.started());
    stepFrames(30);
    // A message may or may not be open after loading; closing it lets the victory start from an
    // empty log.
    if (log().isDisplayed()) {
        clickOn(*log().communicateButton);
    }
    victory();
    shot("log_victory_objectives");
}

}  // namespace
