/*
 * Checks a game once its whole record is read, and throws SaveReadError at the first value that
 * fails, so later ones are then not looked at. Nothing is corrected here: a game either passes as
 * read or is refused. The local helpers put the record's name before each message. The day is
 * tested ahead of the day of victory, which uses it as its upper bound.
 */
#include "game/save/SaveType_GameInfo.h"

#include "game/save/SaveFields.h"

#include <string>
#include <vector>

namespace {

constexpr long long SCORE_LIMIT = 1000000000;
constexpr long long COUNT_LIMIT = 1000000;
const std::string RECORD = "the game record: ";

void within(long long pValue, long long pLow, long long pHigh, const std::string& pWhat)
{
    SaveFields::expectWithin(pValue, pLow, pHigh, RECORD + pWhat);
}

void finite(const std::vector<engine::Vec2>& pHistory, const std::string& pWhat)
{
    for (const auto& point : pHistory) {
        SaveFields::expectFinite(point.x, RECORD + pWhat);
        SaveFields::expectFinite(point.y, RECORD + pWhat);
    }
}

}  // namespace

// The division drops the remainder: were a second 60 ticks, a clock of 659 would allow days 0 to
// 10, and day 11 would throw.
void SaveType_GameInfo::checkRead(const GameInfo& pGame)
{
    // A day lasts a second at the least, so the clock holds at least a second's ticks per day gone: a day past
    // it would never be reached again, and the game would stand still.
    within(pGame.nbDaysElapsed, 0, pGame.time / Constants::TICKS_PER_SECOND, "the day");
    // The no-limit value is itself the upper bound and passes, so a game without a last day loads.
    within(pGame.initDays, 0, GameInfo::NO_DAY_LIMIT, "the days of the game");
    within(pGame.AscensionLevel(), 0, COUNT_LIMIT, "the ascension level");
    within(pGame.nbResearchAcquired, 0, COUNT_LIMIT, "the count of researches");
    for (const std::int16_t level : pGame.researchAcquired) {
        within(level, 0, COUNT_LIMIT, "a research level");
    }
    for (const float factor : pGame.researchParamOne) {
        SaveFields::expectFinite(factor, RECORD + "a research factor");
    }
    // The accepted modes are listed by hand, so a mode added to the enumeration must be added here
    // too, or its saves are refused.
    SaveFields::expect(
        pGame.gameMode == GameInfo::GameModeType::FREE || pGame.gameMode == GameInfo::GameModeType::TIME_ATTACK,
        RECORD + "the game mode " + std::to_string(static_cast<int>(pGame.gameMode)) + " is none the game knows");
    for (const auto species : pGame.listOfCivTypesAvailableForFaction) {
        SaveFields::expectMember(species, RECORD + "a rival species");
    }
    SaveFields::expectMember(pGame.playerFaction, RECORD + "the player's species");
    within(pGame.score, -SCORE_LIMIT, SCORE_LIMIT, "the score");
    within(pGame.bestScoreOfThisGame, -SCORE_LIMIT, SCORE_LIMIT, "the best score");
    // Here -1 is accepted as well as a real day: on day 12, the values -1 to 12 pass and 13
    // throws.
    within(pGame.dayObjectiveReached, -1, pGame.nbDaysElapsed, "the day of the victory");
    within(pGame.pinatosaurusKilled, 0, COUNT_LIMIT, "the count of pinatosaurs");
    for (const int index : pGame.researchLevelForThisGame) {
        within(index, 0, COUNT_LIMIT, "an offered research");
    }
    // An empty history passes, as there is no point to test.
    finite(pGame.populationByCycle, "the history of the population");
    finite(pGame.ascentionLevelByCycle, "the history of the ascension");
    finite(pGame.nbPlanetByCycle, "the history of the planets");
    finite(pGame.nbResearchByCycle, "the history of the researches");
}
