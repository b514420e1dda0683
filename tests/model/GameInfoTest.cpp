/*
 * Exercises the game record from its creation through a running game: which record is current,
 * what a new game resets and builds, and how colonisation, score, kills, research offers and
 * species draws change it. Tests without a running game begin from a bare record; StartedGame
 * supplies one colonised planet and another still free. The results are read back from the record,
 * from the shared PlayerInfo and GameManager, and from the notices a FakeHud collects. Because
 * those notices are compared as whole lists, a FakeHud is created after the steps whose notices
 * don't matter.
 */
#include "model/GameInfo.h"

#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/GameRecordFixture.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/Log.h"
#include "support/FakeHud.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace recordtest;
using ::testing::ElementsAre;
using EV = EventManager::EVENT_TYPE;
using VO = Constants::VICTORY_OPTION;

namespace {

class GameInfoTest : public WithGameRecord {};

// A game started and its first planet colonised, with a second planet of the system left to colonise.
class StartedGame : public WithGameRecord {
protected:
    void SetUp() override
    {
        WithGameRecord::SetUp();
        game->StartNewGame(scenario(VO::COLONIZER | VO::SCORE | VO::PINATOSAURUS));
        // Set to 9 so that colonising the second planet doesn't win the game and add a victory
        // notice to the lists the tests compare.
        game->CurrentVictoryScenario()->thresholdColonization = 9;
        first = game->colonizedPlanets.front();
        first->name = "Terra";
        // The solar system takes ownership of the planet. It is part of the system from here on
        // but not yet colonised, which is what the tests need to tell the two states apart.
        second = &game->CurrentSolarSystem()->addAPlanet(std::make_unique<Planet>("Nova"));
    }
    // Both pointers merely observe planets owned by the solar system, and they are valid once
    // StartNewGame() has built it.
    Planet* first = nullptr;
    Planet* second = nullptr;
};

TEST_F(GameInfoTest, AFreshRecordHasNoGameAndBecomesTheCurrentOne)
{
    EXPECT_EQ(GameInfo::Instance(), game);
    EXPECT_EQ(game->AscensionLevel(), 1);
    EXPECT_EQ(game->initDays, GameInfo::DEFAULT_INIT_DAYS);
    EXPECT_EQ(game->gameMode, GameInfo::GameModeType::FREE);
    // -1 stands for no objective reached, since 0 is a real day.
    EXPECT_EQ(game->dayObjectiveReached, -1);
    EXPECT_TRUE(game->gameover);
    EXPECT_FALSE(game->GameHasStarted());
    EXPECT_EQ(game->researchAcquired.size(), static_cast<std::size_t>(Constants::NUMBER_OF_RESEARCH_TYPES));
    EXPECT_EQ(game->listOfCivTypesAvailableForFaction.size(), 16u);
    EXPECT_EQ(game->listOfCivTypesAvailableForFaction.front(), Constants::CIV_TYPES::CRODODILE);

    // Only a kept record takes over; a record made on the side, and its end, leave the current one alone.
    GameInfo& next = GameInfo::create();
    EXPECT_EQ(GameInfo::Instance(), &next);
    {
        // The destructor of this record must not clear the current instance, which the check after
        // the block confirms.
        GameInfo scratch;
        EXPECT_EQ(GameInfo::Instance(), &next);
    }
    EXPECT_EQ(GameInfo::Instance(), &next);
    auto loaded = std::make_unique<GameInfo>();
    // The raw pointer is taken before the move, because setInstance() takes ownership and leaves
    // the unique_ptr empty. Passing nullptr afterwards leaves no current record.
    GameInfo* kept = loaded.get();
    GameInfo::setInstance(std::move(loaded));
    EXPECT_EQ(GameInfo::Instance(), kept);
    GameInfo::setInstance(nullptr);
    EXPECT_EQ(GameInfo::Instance(), nullptr);
}

TEST_F(GameInfoTest, TheScenarioCycleSetsTheDayLimitAndTheMode)
{
    struct Case {
        const char* name;
        int cycle;
        int initDays;
        GameInfo::GameModeType mode;
    };
    // A cycle of 0 or less means no day limit and free play. From 1 upward the cycle is itself the
    // limit and the mode is time attack; 1 is the smallest value on that side.
    const Case cases[] = {
        {"no cycle", 0, GameInfo::NO_DAY_LIMIT, GameInfo::GameModeType::FREE},
        {"a damaged negative cycle", -5, GameInfo::NO_DAY_LIMIT, GameInfo::GameModeType::FREE},
        {"one day", 1, 1, GameInfo::GameModeType::TIME_ATTACK},
        {"a long game", 150, 150, GameInfo::GameModeType::TIME_ATTACK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo& record = GameInfo::create();
        record.StartNewGame(scenario({}, c.cycle));
        EXPECT_EQ(record.initDays, c.initDays);
        EXPECT_EQ(record.gameMode, c.mode);
        EXPECT_EQ(record.getNbDays(), c.initDays);
    }
}

TEST_F(GameInfoTest, ANewGameResetsTheRecordAndColonisesTheFirstPlanet)
{
    // The record is filled with leftovers of an earlier game first, so the checks below prove a
    // reset and not just untouched defaults.
    game->nbDaysElapsed = 40;
    game->nbResearchAcquired = 4;
    game->researchAcquired[3] = 2;
    game->allResources.addPrimaryResource(static_cast<int>(RES::WOOD), 30);
    auto played = scenario(VO::SCORE, 60);
    played->name = Constants::SCENARIO_NAME::RAPID;
    played->startingCivilisationLevel = 3;

    game->StartNewGame(played);

    // The record holds the very scenario object it was given, not a copy, so changes made through
    // either are seen by both.
    EXPECT_EQ(game->CurrentVictoryScenario(), played.get());
    EXPECT_EQ(game->CurrentScenarioName(), Constants::SCENARIO_NAME::RAPID);
    EXPECT_EQ(game->nbDaysElapsed, 0);
    EXPECT_EQ(game->AscensionLevel(), 3);
    EXPECT_EQ(game->nbResearchAcquired, 0);
    EXPECT_TRUE(std::all_of(game->researchAcquired.begin(), game->researchAcquired.end(),
                            [](auto pLevel) { return pLevel == 0; }));
    EXPECT_EQ(stock(RES::WOOD), 0);
    EXPECT_FALSE(game->gameover);
    ASSERT_NE(game->CurrentSolarSystem(), nullptr);
    ASSERT_EQ(game->colonizedPlanets.size(), 1u);
    EXPECT_TRUE(game->colonizedPlanets.front()->isFirstPlanet);
    EXPECT_EQ(game->colonizedPlanets.front(), game->CurrentSolarSystem()->planets.front().get());
    // The ascension graph starts at 1 whatever the starting level.
    ASSERT_FALSE(game->ascentionLevelByCycle.empty());
    EXPECT_EQ(game->ascentionLevelByCycle.back(), (engine::Vec2{0, 1}));
}

// The end screen's graphs cover the whole game in a bounded record: a day keeps its last point, and a history
// that reaches its limit keeps every other point, its first among them, so that a long game's save does not grow.
TEST_F(GameInfoTest, AHistoryKeepsADayItsLastPointAndStaysBoundedOverALongGame)
{
    game->StartNewGame(scenario(VO::SCORE));
    // Three changes a day over 20000 days. The last change of a day is 2, so a surviving point
    // reads (day, day + 2), and the final one is (19999, 20001). Floats hold whole numbers of this
    // size exactly, so the points can be compared for equality.
    constexpr int DAYS = 20000;
    for (int day = 0; day < DAYS; ++day) {
        game->nbDaysElapsed = day;
        for (int change = 0; change < 3; ++change) {
            game->nbCiv = day + change;
            game->UpdateCivNbHistoric();
        }
        // ASSERT stops at the first day that breaks the limit instead of repeating the failure for
        // the thousands that follow.
        ASSERT_LE(game->populationByCycle.size(), GameInfo::HISTORY_POINTS_MAX) << "day " << day;
    }
    const std::vector<engine::Vec2>& history = game->populationByCycle;
    // Dropping every other point at the limit leaves about half of them, so a long history has no
    // reason to be shorter than that.
    ASSERT_GE(history.size(), GameInfo::HISTORY_POINTS_MAX / 2);
    EXPECT_EQ(history.front().x, 0.f) << "the graph starts at the first day";
    EXPECT_EQ(history.back(), (engine::Vec2{DAYS - 1, DAYS + 1})) << "and ends at the last value";
    for (std::size_t index = 1; index < history.size(); ++index) {
        ASSERT_LT(history[index - 1].x, history[index].x) << "one point a day at most, in order";
        ASSERT_EQ(history[index].y, history[index].x + 2) << "each the day's last value";
    }
}

TEST_F(GameInfoTest, ASeededNewGameOffersThreeResearchRowsPerLevel)
{
    // Four rows opening at each level 1 .. 11, in a mixed order.
    std::vector<ResearchSO::ResearchStruct> rows;
    for (int i = 0; i < 44; ++i) {
        // 7 and 11 share no factor, so (i * 7) % 11 takes each value from 0 to 10 once in every 11
        // rows: the first rows open at levels 1, 8, 4. With 44 rows that makes four per level.
        // Types may repeat, so a row is known by its index.
        rows.push_back(researchRow(static_cast<RT>(i % Constants::NUMBER_OF_RESEARCH_TYPES), 1 + (i * 7) % 11, 0.1f));
    }
    setResearchRows(rows);

    // The rows are drawn inside StartNewGame(), so the seed has to be set before it.
    ListExtension::seed(1234);
    game->StartNewGame(scenario());
    // A copy, because the comparison at the end runs after another record has taken over as the
    // current one.
    const std::vector<int> chosen = game->researchLevelForThisGame;

    // Three rows for each of the levels 2 to 11 make 30, and no row is offered twice.
    ASSERT_EQ(chosen.size(), 30u);
    EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), 30u);
    for (int place = 0; place < 30; ++place) {
        // Places 0 to 2 belong to level 2 and places 27 to 29 to level 11. A row may be offered
        // later than the level that opens it, but not earlier.
        const int level = 2 + place / GameInfo::RESEARCH_ROWS_PER_LEVEL;
        const auto& row = rows[static_cast<std::size_t>(chosen[static_cast<std::size_t>(place)])];
        EXPECT_LE(row.ascentionUnlock, level) << "place " << place;
    }
    EXPECT_EQ(game->getListOfResearchStructOrderByUnlock().size(), 30u);

    // The same seed offers the same rows.
    ListExtension::seed(1234);
    // Seeding again restarts the sequence of draws, so a new record with the same table has to
    // make the same choices.
    GameInfo::create().StartNewGame(scenario());
    EXPECT_EQ(GameInfo::Instance()->researchLevelForThisGame, chosen);
}

TEST_F(GameInfoTest, ALevelWithTooFewRowsOffersNoneAndItsRowsWaitForTheNext)
{
    setResearchRows({researchRow(RT::CONSTRUCTION, 1, 0), researchRow(RT::RECYCLING, 2, 0),
                     researchRow(RT::EVOLUTION, 3, 0), researchRow(RT::RATIONING, 9, 0)});
    game->StartNewGame(scenario());

    // Level 2 sees two rows and offers nothing; level 3 offers the three; the last row never finds two others.
    std::vector<int> chosen = game->researchLevelForThisGame;
    // The order within a level comes from the draw, so the indices are sorted before they are
    // compared.
    std::sort(chosen.begin(), chosen.end());
    EXPECT_THAT(chosen, ElementsAre(0, 1, 2));
}

TEST_F(GameInfoTest, AnOfferedIndexTheTableNoLongerHasIsLeftOutWithALog)
{
    setResearchRows({researchRow(RT::CONSTRUCTION, 1, 0)});
    // The table has just row 0, so 5 lies past its end and -1 before its start. Both are skipped
    // while the valid row is still listed.
    game->researchLevelForThisGame = {0, 5, -1};
    engine::LogCapture logs;
    EXPECT_EQ(game->getListOfResearchStructOrderByUnlock().size(), 1u);
    // Level 7 has no three offered rows in this short list, and the answer is then a null pointer,
    // which a caller has to check for.
    EXPECT_EQ(game->getResearchStructsByUnlockLevel(7), nullptr);
    EXPECT_TRUE(logs.contains("no row 5"));
}

TEST_F(StartedGame, ColonisingAPlanetTwiceCountsItOnce)
{
    int raised = 0;
    const Subscription subscription = DelegatesAndEvents::onPlanetColonised.subscribe([&raised](Planet&) { ++raised; });
    const std::size_t pointsBefore = game->nbPlanetByCycle.size();

    // Day 12 is not the day the game started, so the colonisation gets a history point of its own.
    // The second call must add neither a planet nor a point nor an event.
    game->nbDaysElapsed = 12;
    game->addAColonizedPlanet(*second);
    game->addAColonizedPlanet(*second);

    EXPECT_THAT(game->colonizedPlanets, ElementsAre(first, second));
    EXPECT_TRUE(game->isColonized(*second));
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(game->nbPlanetByCycle.size(), pointsBefore + 1);
    EXPECT_EQ(game->nbPlanetByCycle.back(), (engine::Vec2{12, 2}));
    EXPECT_TRUE(PlayerInfo::Instance().IsUnlockPlanetType(second->miniPlanetGraphType));
}

TEST_F(StartedGame, OnlyAPlanetBeyondTheFirstEarnsTheColonisationAchievement)
{
    const int achievement = static_cast<int>(Constants::ACHIEVEMENTS::COLONIZE_ONE_PLANET);
    // SetUp() has already colonised the first planet, so the 0 shows that this one earned nothing.
    EXPECT_EQ(PlayerInfo::Instance().getAchievementValue(achievement), 0);
    game->addAColonizedPlanet(*second);
    EXPECT_EQ(PlayerInfo::Instance().getAchievementValue(achievement), 1);
}

TEST_F(StartedGame, TheColonisationNoticeNamesThePlanetWhenALogExists)
{
    fakes::FakeHud hud;
    game->nbDaysElapsed = 3;
    game->playerFaction = Constants::CIV_TYPES::PANDA;
    game->addAColonizedPlanet(*second);

    ASSERT_EQ(hud.notices.size(), 1u);
    const auto& notice = hud.notices.front();
    EXPECT_EQ(notice.eventType, EV::EVENT_NEW_PLANET_COLONIZE);
    EXPECT_EQ(notice.planetName, "Nova");
    EXPECT_EQ(notice.nbDays, 3);
    EXPECT_EQ(notice.civType, Constants::CIV_TYPES::PANDA);
    EXPECT_TRUE(notice.isAnAlert);
}

class TitleSceneGame : public WithGameRecord {
protected:
    // GoogleTest runs the constructor before SetUp(), so the flag is in place before the fixture
    // builds its surroundings.
    TitleSceneGame() { withEventManager = false; }
};

TEST_F(TitleSceneGame, WithoutANoticeLogTheColonisationIsSilentAndTheSame)
{
    // The HUD is present, so the empty list is due to the absent event manager alone; the planet
    // is colonised all the same.
    fakes::FakeHud hud;
    game->StartNewGame(scenario(VO::COLONIZER));
    Planet& other = game->CurrentSolarSystem()->addAPlanet(std::make_unique<Planet>("Nova"));
    game->addAColonizedPlanet(other);
    EXPECT_TRUE(hud.notices.empty());
    EXPECT_EQ(game->colonizedPlanets.size(), 2u);
}

TEST_F(StartedGame, ALowerScoreKeepsTheBestAndStillPostsTheScoreNotice)
{
    game->AddScore(250);
    // Created between the two changes of score, so the notice of the 250 is not collected. The
    // score then falls to 150 while both the record and the player's profile keep 250 as the best.
    fakes::FakeHud hud;
    game->AddScore(-100);

    EXPECT_EQ(game->getScore(), 150);
    EXPECT_EQ(game->bestScoreOfThisGame, 250);
    EXPECT_EQ(PlayerInfo::Instance().getScenarioScore(game->CurrentScenarioName()), 250);
    ASSERT_EQ(hud.notices.size(), 1u);
    EXPECT_EQ(hud.notices.front().eventType, EV::EVENT_SCORE);
    EXPECT_EQ(hud.notices.front().planetName, "");
}

TEST_F(StartedGame, AnEntirelyDiscoveredPlanetEarnsAscensionAndANotice)
{
    fakes::FakeHud hud;
    // The stock is read first because starting the game may already have brought ascension; the
    // test looks at the gain alone.
    const int before = stock(RES::ASCENSION);
    game->DiscoverTheEntirePlanet();
    EXPECT_EQ(stock(RES::ASCENSION), before + GameInfo::ALL_PLANET_DISCOVERED_ASCENSION);
    ASSERT_EQ(hud.notices.size(), 1u);
    EXPECT_EQ(hud.notices.front().eventType, EV::EVENT_ALL_PLANET_DISCOVERED);
    EXPECT_EQ(hud.notices.front().planetName, "Terra");
    EXPECT_THAT(hud.notices.front().params, ElementsAre(""));
}

TEST_F(StartedGame, TheSpecialCreatureCountsTowardItsVictory)
{
    game->CurrentVictoryScenario()->thresholdPinatosaurusKilled = 2;
    fakes::FakeHud hud;
    game->nbDaysElapsed = 9;
    game->increaseNbOfPinatosaurusKilled();
    EXPECT_FALSE(game->hasReachedVictory());
    game->increaseNbOfPinatosaurusKilled();

    EXPECT_EQ(game->pinatosaurusKilled, 2);
    EXPECT_EQ(game->dayObjectiveReached, 9);
    EXPECT_EQ(GameManager::Instance->victoryConditionReached, VO::PINATOSAURUS);
    std::vector<EV> kinds;
    for (const auto& notice : hud.notices) {
        kinds.push_back(notice.eventType);
    }
    // The order matters: each kill posts its own notice, and the victory follows the kill that
    // reaches the threshold of 2.
    EXPECT_THAT(kinds, ElementsAre(EV::EVENT_PINATOSAURUS, EV::EVENT_PINATOSAURUS, EV::EVENT_VICTORY));
}

TEST_F(StartedGame, TagsAlliesAndStructuresAreCountedOverTheColonisedPlanets)
{
    first->planetTag = Constants::PLANET_TAGS::MINING | Constants::PLANET_TAGS::WINDY;
    second->planetTag = Constants::PLANET_TAGS::VERDUROUS;
    EXPECT_TRUE(game->hasTag(Constants::PLANET_TAGS::MINING | Constants::PLANET_TAGS::WINDY));
    // The verdurous planet belongs to the system but isn't colonised yet, so its tag doesn't
    // count.
    EXPECT_FALSE(game->hasTag(Constants::PLANET_TAGS::VERDUROUS));
    // Every bit on one planet, not spread over two.
    game->addAColonizedPlanet(*second);
    EXPECT_FALSE(game->hasTag(Constants::PLANET_TAGS::MINING | Constants::PLANET_TAGS::VERDUROUS));

    auto& factions = game->CurrentSolarSystem()->factions;
    // An ally needs a satisfaction of at least 40. Of these four, 40 and 50 qualify, 39 falls just
    // short and -50 is hostile.
    for (int satisfaction : {40, 39, 50, -50}) {
        factions.push_back(std::make_unique<Faction>());
        factions.back()->satisfaction = satisfaction;
    }
    EXPECT_EQ(game->getNbAllies(), 2);
}

TEST_F(GameInfoTest, TheSecondOfTheDayComesFromTheClock)
{
    // The clock advances ten units a second and a day lasts 20 seconds. 437 is 43 whole seconds,
    // and 43 - 40 leaves 3; 200 is exactly one day and starts again at 0.
    game->time = 437;
    EXPECT_EQ(game->getCurrentTurnSecond(), 3);
    game->time = 199;
    EXPECT_EQ(game->getCurrentTurnSecond(), 19);
    game->time = 200;
    EXPECT_EQ(game->getCurrentTurnSecond(), 0);
}

TEST_F(GameInfoTest, EachFactionDrawsASpeciesNoOtherHas)
{
    std::set<Constants::CIV_TYPES> drawn;
    for (int i = 0; i < 16; ++i) {
        // A set drops duplicates, so 16 draws giving 16 entries means that no species came twice.
        // Each draw takes its species out of the pool, and the next one finds it empty and returns
        // NONE.
        drawn.insert(game->getRandomAvailableCivTypeForFaction());
    }
    EXPECT_EQ(drawn.size(), 16u);
    EXPECT_FALSE(drawn.contains(Constants::CIV_TYPES::NONE));
    EXPECT_EQ(game->getRandomAvailableCivTypeForFaction(), Constants::CIV_TYPES::NONE);

    // Refills the pool emptied above, so that removing the owl leaves 15.
    game->initCivTypeAvailableForFaction();
    game->removeACivTypeAvailableForFaction(Constants::CIV_TYPES::OWL);
    EXPECT_EQ(game->listOfCivTypesAvailableForFaction.size(), 15u);
}

TEST_F(StartedGame, ACapsuleFreesASpeciesNobodyHasYet)
{
    game->playerFaction = Constants::CIV_TYPES::BEAR;
    // The bear is both the player's species and present on the planet, so it is excluded once.
    // With the lion and the faction's owl that leaves 16 - 3 = 13.
    first->listOfCivTypesAvailables = {Constants::CIV_TYPES::BEAR, Constants::CIV_TYPES::LION};
    auto& factions = game->CurrentSolarSystem()->factions;
    factions.push_back(std::make_unique<Faction>());
    factions.back()->civType = Constants::CIV_TYPES::OWL;

    std::set<Constants::CIV_TYPES> seen;
    // The draws are random, so the loop is long enough to meet all 13. With even odds, the chance
    // that one is missing after 200 draws is below two in a million.
    for (int i = 0; i < 200; ++i) {
        seen.insert(game->getRandomAvailableCivTypeForCapsule());
    }
    EXPECT_EQ(seen.size(), 13u);
    for (auto taken : {Constants::CIV_TYPES::BEAR, Constants::CIV_TYPES::LION, Constants::CIV_TYPES::OWL,
                       Constants::CIV_TYPES::NONE}) {
        EXPECT_FALSE(seen.contains(taken)) << Constants::toName(taken);
    }
    // The factions' pool is not touched.
    EXPECT_EQ(game->listOfCivTypesAvailableForFaction.size(), 16u);

    // With the 16 species all on the first planet, nothing is left to free and the draw gives
    // NONE.
    for (int civType = 0; civType < 16; ++civType) {
        first->listOfCivTypesAvailables.insert(static_cast<Constants::CIV_TYPES>(civType));
    }
    EXPECT_EQ(game->getRandomAvailableCivTypeForCapsule(), Constants::CIV_TYPES::NONE);
}

TEST_F(GameInfoTest, TheScenarioAndItsNameAlwaysAgree)
{
    // Either setter updates the other half: choosing a name also provides the matching scenario,
    // and setting a scenario takes over its name.
    game->setCurrentScenarioName(Constants::SCENARIO_NAME::CLASSIC);
    ASSERT_NE(game->CurrentVictoryScenario(), nullptr);
    EXPECT_EQ(game->CurrentVictoryScenario()->name, Constants::SCENARIO_NAME::CLASSIC);

    auto other = scenario();
    other->name = Constants::SCENARIO_NAME::MISSION_HUNT;
    game->setCurrentVictoryScenario(other);
    EXPECT_EQ(game->CurrentScenarioName(), Constants::SCENARIO_NAME::MISSION_HUNT);
}

}  // namespace
