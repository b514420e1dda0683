// The end screen and the game-over panel in the game scene: the four results with their title, line, background
// and rank slider, the slider settling on real time at the rank passed in, the graph's y range, the game-over
// reason, giving up from the pause popup and the way from the end screen to the title.
#include "app/TitleScene.h"
#include "model/Scenario.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/GameOverUI.h"
#include "screens/MissionUI.h"
#include "screens/VictoryUI.h"
#include "support/ScreenSceneTest.h"

#include <memory>

namespace screentest {
namespace {

using RANK = Constants::RANK;
using SCENARIO = Constants::SCENARIO_NAME;

// Shows the end screen directly through ScreenUI, always with a score of 500, so a test chooses
// the result by the scenario, the day count, the civ count and the all-dead flag.
class EndScreensTest : public ScreenSceneTest {
protected:
    static VictoryUI& victory() { return *ScreenUI::Instance->victoryUI; }
    static GameInfo& game() { return *GameInfo::Instance(); }
    static void display(int pDays, bool pAllDead = false)
    {
        // The rank comes from the scenario's base, so useScenario has to run before display. A day
        // count of -1 stands for a game that was not won.
        const int base = game().CurrentVictoryScenario()->rankTurnBase;
        ScreenUI::Instance->displayVictory(500, pDays, Constants::getRank(base, pDays),
                                           Constants::VICTORY_OPTION::SCORE, pAllDead);
    }
};

TEST_F(EndScreensTest, EachResultHasItsTitleLineBackgroundAndSlider)
{
    // The same scenario can end in several ways: MISSION_FREE is a game over when every civ is
    // dead, a lost challenge at day -1 and a completed one at day 20. The tutorial and a finished
    // mode count as neither won nor lost, so they have no slider and set no background.
    const struct {
        const char* name;
        SCENARIO scenario;
        int days;
        bool allDead;
        int civs;
        const char* title;
        std::string line;
        bool lineShown;
        bool won;
        bool lost;
    } cases[] = {
        {"every civ dead", SCENARIO::MISSION_FREE, -1, true, 3, "game_over", "GAME_OVER_NO_MORE_CIV", true, false,
         true},
        {"no civ left, no day", SCENARIO::BUILDER, -1, false, 0, "game_over", "GAME_OVER_NO_MORE_CIV", true, false,
         true},
        {"the tutorial finished", SCENARIO::TUTORIAL, 12, false, 3, "GAME_FINISH", "VICTORY_TEXT_TUTO", true, false,
         false},
        {"a mode finished", SCENARIO::BUILDER, 40, false, 3, "GAME_FINISH", "", false, false, false},
        {"a challenge lost", SCENARIO::MISSION_FREE, -1, false, 3, "CHALLENGE_LOST", "VICTORY_FAILED", true, false,
         true},
        {"a challenge completed", SCENARIO::MISSION_FREE, 20, false, 3, "CHALLENGE_COMPLETED",
         "VICTORY_SCENARIO_MISSION_FREE", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useScenario(c.scenario);
        // Set before display, which picks the result from it: with no civ left and no day, even a
        // mode without a challenge is a game over.
        game().nbCiv = c.civs;
        // The screen is reused from case to case, so without this a result that sets no background
        // would still show the sprite of the one before.
        victory().bgColor->setSprite({});
        display(c.days, c.allDead);
        EXPECT_TRUE(shown(victory()));
        EXPECT_EQ(victory().titleTxt->text(), text(c.title));
        EXPECT_EQ(shown(*victory().victoryOptionTxt), c.lineShown);
        if (c.lineShown) {
            EXPECT_EQ(victory().victoryOptionTxt->text(), text(c.line));
        }
        EXPECT_EQ(shown(*victory().rankSlider), c.won);
        const std::string background = victory().bgColor->sprite().name;
        EXPECT_EQ(background, c.won ? victory().bgVictory.name : c.lost ? victory().bgGameOver.name : "");
        EXPECT_FALSE(victory().buttonContinue->activeSelf()) << "no way to play on";
        EXPECT_EQ(victory().nbTurnTxt->text(), std::to_string(c.days));
        EXPECT_EQ(victory().scoreTxt->text(), "500");
    }
}

TEST_F(EndScreensTest, TheRankSliderSettlesOnRealTimeOnTheRankPassedIn)
{
    const struct {
        int days;
        RANK rank;
        float rest;
    } cases[] = {
        {20, RANK::A, 20},
        // Faster than the scale reaches: the slider stops at its minimum, and the badge still says S.
        {10, RANK::S, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        // A base of 30 gives the slider a scale from 18 to 30. Day 20 lies inside it and is where
        // the slider rests, while day 10 lies below and is held at 18.
        useScenario(SCENARIO::MISSION_FREE).rankTurnBase = 30;
        display(c.days);
        // With game time stopped, real time is all that can move the slider, which would otherwise
        // stay at its start of 30.
        engine::Time::setTimeScale(0);
        EXPECT_EQ(victory().rankSlider->minValue(), 18);
        EXPECT_EQ(victory().rankSlider->maxValue(), 30);
        EXPECT_EQ(victory().rankMin->text(), "-18");
        EXPECT_EQ(victory().rankMax->text(), "+30");
        EXPECT_EQ(victory().currentRank, RANK::D) << "the slider starts at the base";
        frames(0.5f);
        EXPECT_LT(victory().rankSlider->value(), 30) << "it moves while the game is stopped";
        // Half a second was enough to see it leave the base. These fifteen let it come to rest, so
        // the value and the rank can be compared exactly.
        frames(15);
        EXPECT_FLOAT_EQ(victory().rankSlider->value(), c.rest);
        EXPECT_EQ(victory().currentRank, c.rank);
        EXPECT_EQ(victory().rankLetter->text(), std::string(Constants::toName(c.rank)));
    }
}

TEST_F(EndScreensTest, TheGraphIsRedrawnASecondLaterWithTheShownSeriesHighest)
{
    game().nbCiv = 0;
    game().nbResearchAcquired = 0;
    game().populationByCycle = {{0, 3}, {1, 9.7f}, {2, 4}};
    useScenario(SCENARIO::BUILDER);
    display(2);
    engine::Time::setTimeScale(0);
    // The top follows the series that are switched on. The population's peak of 9.7 gives 9, cut
    // down and not rounded, the research at zero still gets a top of 2, and with no series the top
    // is 0.
    const struct {
        const char* name;
        std::array<bool, VictoryUI::SERIES> on;
        float top;
    } cases[] = {
        {"only the population, no civ left", {true, false, false, false}, 9},
        {"only the research, none acquired", {false, false, false, true}, 2},
        {"nothing", {false, false, false, false}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.on.size(); ++i) {
            // Flipping the toggles without their change event leaves the redraw to the display
            // call below.
            victory().graphToggles[i]->setIsOnWithoutNotify(c.on[i]);
        }
        display(2);
        // Waits just past the delay, which has to run on real time because the time scale is 0.
        // Series 0 is the population, empty exactly when its toggle is off.
        frames(VictoryUI::GRAPH_DELAY + 0.1f);
        EXPECT_EQ(victory().maxYAxis, c.top);
        EXPECT_EQ(victory().victoryGraph->series(0)->points.empty(), !c.on[0]);
    }
}

TEST_F(EndScreensTest, TheGameOverPanelSaysWhyTheGameWasLost)
{
    ScreenUI::Instance->gameOverUI->Init(321, Constants::GAMEOVER_STATE::NO_MORE_PLANET);
    EXPECT_EQ(ScreenUI::Instance->gameOverUI->scoreTxt->text(), "321");
    EXPECT_EQ(ScreenUI::Instance->gameOverUI->whyGameOverTxt->text(), text("GAME_OVER_NO_MORE_PLANET"));
    // If the lookup handed back the key itself, the comparison above would still hold, so this
    // proves that a text was found.
    ASSERT_NE(text("GAME_OVER_NO_MORE_PLANET"), "GAME_OVER_NO_MORE_PLANET") << "the reason has its text";
}

TEST_F(EndScreensTest, GivingUpShowsTheEndAndTheKeyOpensNothingOverIt)
{
    // Chosen before the popup opens, because the mission card takes its name and description from
    // the current scenario.
    useScenario(SCENARIO::MISSION_FREE);
    ScreenUI::Instance->displayPausePopup();
    frames(0.6f);
    MissionUI& card = *ScreenUI::Instance->currentMissionUI;
    EXPECT_EQ(card.nameText->text(), text("SCENARIO_NAME_MISSION_FREE"));
    EXPECT_EQ(card.descriptionText->text(), text("SCENARIO_DESC_MISSION_FREE"));
    ASSERT_TRUE(shown(*card.buttonGiveUp));
    EXPECT_FALSE(shown(*card.buttonDisplayVictory));
    driver::SceneDriver::tap(*card.buttonGiveUp);
    frames(0.5f);
    EXPECT_FALSE(shown(pause()));
    EXPECT_TRUE(shown(victory()));
    EXPECT_EQ(victory().titleTxt->text(), text("CHALLENGE_LOST"));
    EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the game stays stopped under the end";
    pressBack();
    frames(0.5f);
    EXPECT_FALSE(shown(pause())) << "the back key opens no pause over the end";
}

TEST_F(EndScreensTest, OnceWonThePauseShowsTheEndAgainWithTheVictory)
{
    useScenario(SCENARIO::MISSION_FREE);
    // The game is won on day 14 and the clock then moves to 16. The end screen must show 14, so
    // the day is kept when victory is reached and not read again on display.
    game().nbDaysElapsed = 14;
    game().VictoryReached();
    game().nbDaysElapsed = 16;
    ScreenUI::Instance->displayPausePopup();
    frames(0.6f);
    MissionUI& card = *ScreenUI::Instance->currentMissionUI;
    // A won game swaps the buttons on the card: giving up goes away and showing the victory takes
    // its place.
    EXPECT_FALSE(shown(*card.buttonGiveUp));
    ASSERT_TRUE(shown(*card.buttonDisplayVictory));
    driver::SceneDriver::tap(*card.buttonDisplayVictory);
    frames(0.5f);
    EXPECT_EQ(victory().titleTxt->text(), text("CHALLENGE_COMPLETED"));
    EXPECT_EQ(victory().nbTurnTxt->text(), "14") << "the day the game was won";
}

TEST_F(EndScreensTest, TheEndScreenLeadsBackToTheTitle)
{
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        // The first pass ends in the title scene, so the second needs a new game before there is
        // an end screen to show.
        if (engine::SceneManager::activeSceneName() != "GameScene") {
            run->newGame(SCENARIO::MISSION_FREE);
        }
        useScenario(SCENARIO::MISSION_FREE);
        display(won ? 20 : -1);
        frame();  // laid out once shown
        driver::SceneDriver::tap(*victory().buttonTitle);
        frames(0.3f);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), app::TitleScene::NAME);
    }
}

}  // namespace
}  // namespace screentest
