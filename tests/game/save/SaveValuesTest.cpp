// Saves no game could have written (a gale, ints at their lowest, a research factor of +inf, a day the clock
// never reached, a scenario after the last): each loads into a game that plays on in range, or fails its read
// with what was wrong. None hangs.

#include "game/save/SaveType_GameInfo.h"
#include "game/save/SaveType_SolarSystem.h"
#include "game/save/SavedGame.h"
#include "platform/core/Log.h"
#include "platform/io/SaveFile.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>

namespace {

using driver::GameDriver;
using Status = engine::SaveFile::LoadStatus;

constexpr std::uint32_t WORLD_SEED = 21;

// A real save of a played game, written by the game, then its game entries written again from the edited world
// through the save file, so every check of the file holds. (The game itself would refuse to save some of them.)
void saveEdited(const std::function<void(GameInfo&)>& pEdit)
{
    GameDriver play(WORLD_SEED);
    play.generatedGame(Constants::SCENARIO_NAME::BUILDER, 3);
    play.answerOffers();
    ASSERT_TRUE(play.controller().canSave());
    const int saves = play.controller().getNbSaves();
    play.controller().Save();
    ASSERT_EQ(play.controller().getNbSaves(), saves + 1);
    GameInfo& game = play.game();
    pEdit(game);
    engine::SaveFile file(Constants::SAVE_FILENAME);
    ASSERT_TRUE(file.transaction().put("SolarSystem", *game.CurrentSolarSystem()).put("GameInfo", game).commit());
}

// Plays a few days as a continued game does, with a bound on the ticks so a game that stands still fails here.
void playsOn(GameDriver& pPlay)
{
    pPlay.controller().gameState = GameManager::GAME_STATE::PLAY;
    pPlay.controller().StartNewGame();
    for (const auto& planet : pPlay.game().CurrentSolarSystem()->planets) {
        for (const auto& slot : planet->slots) {
            if (slot->hasStructure() && !slot->listOfAffectedCiv.empty()) {
                pPlay.controller().AddStructureForProduction(*slot->structure);
            }
        }
    }
    const int from = pPlay.game().nbDaysElapsed;
    for (int tick = 0; tick < 3 * pPlay.controller().PeriodTime() + 10 && pPlay.game().nbDaysElapsed < from + 3;
         ++tick) {
        pPlay.answerOffers();
        pPlay.tick();
    }
    EXPECT_EQ(pPlay.game().nbDaysElapsed, from + 3) << "the days go on";
    EXPECT_TRUE(pPlay.brokenInvariants().empty()) << ::testing::PrintToString(pPlay.brokenInvariants());
}

struct Edited {
    const char* what;
    std::function<void(GameInfo&)> edit;
    Status status;
    const char* report;
};

}  // namespace

TEST(SaveValuesTest, EachImpossibleSaveLoadsInRangeOrFailsItsReadWithWhatWasWrong)
{
    const Edited cases[] = {
        {"a gale on the first planet",
         [](GameInfo& pGame) { pGame.CurrentSolarSystem()->planets.front()->windSpeed = 400000; }, Status::LOADED,
         "a wind of 400000 is outside 0 to 300; it blows at 300"},
        {"the count of civs at its lowest", [](GameInfo& pGame) { pGame.nbCiv = INT_MIN; }, Status::LOADED, nullptr},
        {"every int of the game record at its lowest",
         [](GameInfo& pGame) {
             pGame.nbDaysElapsed = INT_MIN;
             pGame.setAscensionLevel(INT_MIN);
             pGame.initDays = INT_MIN;
             pGame.nbResearchAcquired = INT_MIN;
             pGame.nbCiv = INT_MIN;
             pGame.score = INT_MIN;
             pGame.dayObjectiveReached = INT_MIN;
             pGame.bestScoreOfThisGame = INT_MIN;
             pGame.pinatosaurusKilled = INT_MIN;
         },
         Status::FAILED, "the game record: the day -2147483648 is outside 0 to"},
        {"a research factor of +inf",
         [](GameInfo& pGame) { pGame.researchParamOne.at(1) = std::numeric_limits<float>::infinity(); }, Status::FAILED,
         "the game record: a research factor is not a finite number"},
        {"a day the clock never reached", [](GameInfo& pGame) { pGame.nbDaysElapsed = INT_MAX; }, Status::FAILED,
         "the game record: the day 2147483647 is outside 0 to"},
        {"a scenario after the last",
         [](GameInfo& pGame) { pGame.setCurrentScenarioName(static_cast<Constants::SCENARIO_NAME>(18)); },
         Status::FAILED, "the game record: the scenario 18 is none the game knows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            engine::LogCapture quiet;
            saveEdited(c.edit);
        }
        GameDriver play(WORLD_SEED);
        engine::SaveFile file(Constants::SAVE_FILENAME);
        engine::LogCapture log;
        ASSERT_EQ(SavedGame::loadGame(file), c.status);
        if (c.report) {
            EXPECT_TRUE(log.contains(c.report)) << c.report;
        }
        if (c.status == Status::LOADED) {
            const Planet& first = play.firstPlanet();
            EXPECT_LE(first.windSpeed, Planet::WIND_SPEED_MAX);
            EXPECT_GE(play.game().nbCiv, 0);
            playsOn(play);
        }
    }
}
