#include "support/GameDriver.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>

namespace {

using driver::GameDriver;
using driver::ScriptedPlayer;
using SCENARIO = Constants::SCENARIO_NAME;

std::string joined(const std::vector<std::string>& pLines)
{
    std::string text;
    for (const std::string& line : pLines) {
        text += line + "\n";
    }
    return text;
}

class ScenarioPlayTest : public testing::TestWithParam<SCENARIO> {};

// The scenarios the scripted player wins on seed 1 today (the five-seed table in assets/data/README.md has the
// rest): a change to the content or the script that loses one of them shows here.
bool wonOnSeedOne(SCENARIO pScenario)
{
    constexpr SCENARIO won[] = {SCENARIO::TUTORIAL,
                                SCENARIO::RAPID,
                                SCENARIO::CLASSIC,
                                SCENARIO::BUILDER,
                                SCENARIO::CUSTOM,
                                SCENARIO::MISSION_FREE,
                                SCENARIO::MISSION_EXPLORER,
                                SCENARIO::MISSION_RESEARCH,
                                SCENARIO::MISSION_GOD,
                                SCENARIO::MISSION_POPULATION,
                                SCENARIO::MISSION_SURVIVOR,
                                SCENARIO::MISSION_TOTAL_WAR,
                                SCENARIO::MISSION_HUNT,
                                SCENARIO::MISSION_PLANET_SCIENCE,
                                SCENARIO::MISSION_WONDER,
                                SCENARIO::MISSION_COLLECTION,
                                SCENARIO::MISSION_DEATH_STAR};
    return std::ranges::find(won, pScenario) != std::end(won);
}

// One seed per scenario, played to its yardstick: the line it prints is the row of the content's table, the
// invariants hold every day of it, and a scenario won on this seed is won within its yardstick but not under a
// tenth of it.
TEST_P(ScenarioPlayTest, TheScriptedPlayerPlaysTheScenarioKeepingEveryInvariant)
{
    GameDriver run(1);
    ScriptedPlayer player(run);
    const SCENARIO scenario = GetParam();
    const int limit = ScriptedPlayer::yardstick(scenario);
    const ScriptedPlayer::Outcome outcome = player.play(scenario, limit);
    EXPECT_TRUE(outcome.broken.empty()) << "day " << outcome.days << ":\n" << joined(outcome.broken);
    if (wonOnSeedOne(scenario)) {
        EXPECT_TRUE(outcome.won || outcome.survived) << outcome.goals;
        EXPECT_GE(outcome.days * 10, limit) << "won too easily";
    }
    std::cout << "scenario " << Constants::toName(scenario) << ": "
              << (outcome.won        ? "won"
                  : outcome.survived ? "survived"
                  : outcome.lost     ? "lost"
                                     : "open")
              << " on day " << outcome.days << " of " << limit << "; colonies " << outcome.colonies << ", civs "
              << outcome.civs << ", ascension " << outcome.ascension << ", researches " << outcome.researches
              << ", buildings " << outcome.buildings << ", deposits cleared " << outcome.cleared << ", ships "
              << outcome.ships << "; goals " << outcome.goals << "\n";
    RecordProperty("won", outcome.won ? 1 : 0);
    RecordProperty("days", outcome.days);
}

std::vector<SCENARIO> everyScenario()
{
    std::vector<SCENARIO> all;
    for (int index = 0; index < Constants::SCENARIO_NUMBER + 1; ++index) {
        all.push_back(static_cast<SCENARIO>(index));
    }
    return all;
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, ScenarioPlayTest, testing::ValuesIn(everyScenario()),
                         [](const testing::TestParamInfo<SCENARIO>& pInfo) {
                             return std::string(Constants::toName(pInfo.param));
                         });

}  // namespace

namespace {

// The table is only worth its figures if a seed always plays the same game, and if the script does reach the
// later game: civs bought, research paid, a ship crewed and landed on a planet that becomes a colony.
TEST(ScriptedPlayerTest, ASeedPlaysTheSameGameAndReachesColonies)
{
    const auto playClassic = [] {
        GameDriver run(1);
        ScriptedPlayer player(run);
        return player.play(SCENARIO::CLASSIC, 500);
    };
    const ScriptedPlayer::Outcome first = playClassic();
    const ScriptedPlayer::Outcome second = playClassic();
    EXPECT_TRUE(first.broken.empty()) << joined(first.broken);
    EXPECT_EQ(first.days, second.days);
    EXPECT_EQ(first.civs, second.civs);
    EXPECT_EQ(first.buildings, second.buildings);
    EXPECT_EQ(first.goals, second.goals);
    EXPECT_GT(first.researches, 0);
    EXPECT_GT(first.ships, 0);
    EXPECT_EQ(first.colonies, 1 + first.ships);
}

// The economy past its first ring: glass melted, houses raised to a level that takes it, and ships built beyond
// the starting one and crewed for the free planets in sight.
TEST(ScriptedPlayerTest, GlassRaisesHousesAndLaterShipsFoundColonies)
{
    GameDriver run(1);
    ScriptedPlayer player(run);
    const ScriptedPlayer::Outcome outcome = player.play(SCENARIO::CLASSIC, 500);
    EXPECT_TRUE(outcome.broken.empty()) << joined(outcome.broken);
    EXPECT_GT(outcome.glassMade, 0);
    EXPECT_GT(outcome.upgrades, 0);
    EXPECT_GE(outcome.ships, 3) << outcome.goals;
    int raisedHouses = 0;
    for (const Planet* planet : run.game().colonizedPlanets) {
        for (const auto& place : planet->slots) {
            raisedHouses += place->hasStructure() && place->structure->getName() == Constants::STRUCTURE_NAMES::HOUSE &&
                                    place->structure->getLevel() >= 2
                                ? 1
                                : 0;
        }
    }
    EXPECT_GT(raisedHouses, 0);
}

// A first ring drawn with no empty slot in sight (WONDER, seed 3): the opening's house does not wait for ever, a
// hand empties a deposit for it.
TEST(ScriptedPlayerTest, TheOpeningHouseFindsASlotOnAFullRing)
{
    GameDriver run(3);
    ScriptedPlayer player(run);
    run.newGame(SCENARIO::MISSION_WONDER);
    for (int day = 0; day < 60 && !run.houseBuilt(); ++day) {
        player.playDay();
        run.days(1);
    }
    EXPECT_TRUE(run.brokenInvariants().empty()) << joined(run.brokenInvariants());
    EXPECT_TRUE(run.houseBuilt()) << "day " << run.game().nbDaysElapsed;
}

// A built structure draws its energy switched off too: the glass works' switch never turns a plant off where that
// shuts the colony down (MISSION_FREE, seed 2: a foundry and a press stood idle, and the plant went off).
TEST(ScriptedPlayerTest, SwitchingThePlantOffNeverShutsAColonyDown)
{
    GameDriver run(2);
    ScriptedPlayer player(run);
    run.newGame(SCENARIO::MISSION_FREE);
    int shutByTheSwitch = 0;
    for (int day = 0; day < 200 && run.brokenInvariants().empty() && !run.game().hasReachedVictory(); ++day) {
        player.playDay();
        run.days(1);
        for (const Planet* planet : run.game().colonizedPlanets) {
            const bool plantOff = std::ranges::any_of(planet->slots, [](const auto& pSlot) {
                return pSlot->hasStructure() &&
                       pSlot->structure->getName() == Constants::STRUCTURE_NAMES::BASIC_ENERGY &&
                       pSlot->structure->IsConstruct() && !pSlot->structure->IsActive();
            });
            shutByTheSwitch += planet->isShutDown && plantOff ? 1 : 0;
        }
    }
    EXPECT_TRUE(run.brokenInvariants().empty()) << joined(run.brokenInvariants());
    EXPECT_EQ(shutByTheSwitch, 0);
}

// A forest cut down to nothing is gone for good: the script's woodcutters leave one before its last wood, so a
// forest leaves its slot only where the script cleared it on purpose.
TEST(ScriptedPlayerTest, TheWoodcuttersNeverCutAForestOut)
{
    GameDriver run(1);
    ScriptedPlayer player(run);
    run.newGame(SCENARIO::MISSION_EXPLORER);
    int lost = 0;
    for (int day = 0; day < 120 && run.brokenInvariants().empty(); ++day) {
        std::vector<const Slot*> forests;
        for (const Planet* planet : run.game().colonizedPlanets) {
            for (const auto& place : planet->slots) {
                if (place->hasStructure() && place->structure->getName() == Constants::STRUCTURE_NAMES::NAT_FOREST) {
                    forests.push_back(place.get());
                }
            }
        }
        const int cleared = player.clearedDeposits();
        player.playDay();
        run.days(1);
        const auto standing = [](const Slot* pSlot) {
            return pSlot->hasStructure() && pSlot->structure->getName() == Constants::STRUCTURE_NAMES::NAT_FOREST;
        };
        const int gone =
            static_cast<int>(std::ranges::count_if(forests, [&](const Slot* pSlot) { return !standing(pSlot); }));
        lost += std::max(gone - (player.clearedDeposits() - cleared), 0);
    }
    EXPECT_EQ(lost, 0);
}

}  // namespace

namespace {

// The tutorial as a new player meets it: the hints the game shows (on a planet on screen) in order, and each day
// only what the hints shown so far say. Each hint's step is seen to succeed: the settlers at work, a farm and a
// house standing, settlers bought, and the goal reached within the tutorial's yardstick. Seed 2 draws a ring with
// a single forest, which settlers piled onto it would cut out for good.
TEST(TutorialHintsTest, DoingOnlyWhatEachHintSaysWinsTheTutorial)
{
    using TUTO = Constants::TUTO_TYPES;
    for (const std::uint32_t seed : {1U, 2U}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameDriver run(seed);
        ScriptedPlayer player(run);
        const int limit = ScriptedPlayer::yardstick(SCENARIO::TUTORIAL);
        const ScriptedPlayer::HintedGame played = player.playByHints(limit);
        EXPECT_TRUE(played.outcome.broken.empty()) << joined(played.outcome.broken);
        EXPECT_EQ(played.shown, (std::vector<TUTO>{TUTO::AFFECT_CIV, TUTO::BUILD, TUTO::SURVIVE, TUTO::ACCELERATE}))
            << "the hints in their order";
        EXPECT_TRUE(played.everyoneWorked) << "AFFECT_CIV: every settler put to work";
        EXPECT_GE(played.farms, 1) << "BUILD: a farm";
        EXPECT_GE(played.houses, 1) << "BUILD: a house";
        EXPECT_GT(played.outcome.civs, played.civsAtStart) << "SURVIVE: settlers bought";
        EXPECT_TRUE(played.outcome.won) << played.outcome.goals << "on day " << played.outcome.days;
        EXPECT_GE(played.outcome.days * 10, limit) << "won too easily";
        std::cout << "tutorial by its hints, seed " << seed << ": " << played.outcome.goals << "on day "
                  << played.outcome.days << " of " << limit << "\n";
    }
}

}  // namespace
