/*
 * Checks the player profile: its defaults, resource bar order, best results per scenario, unlock
 * flags, and the achievement values that unlocks and victories feed. The fixture loads a scene
 * holding the lookups the profile needs, then puts a new profile into the singleton. Tests write
 * through profile methods or straight into its rows, and read the outcome back from the profile,
 * from AchievementManager or from the fake game services. Cases that must not add up build a local
 * PlayerInfo instead of using the shared one.
 */
#include "model/PlayerInfo.h"
#include "model/AchievementManager.h"
#include "model/ModelFixtures.h"
#include "support/FakeGameServices.h"

#include "data/GoogleSheetDatabase.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace {

using SCENARIO = Constants::SCENARIO_NAME;
using CIV = Constants::CIV_TYPES;
using RES = Constants::RESOURCE_TYPES;
using ACH = Constants::ACHIEVEMENTS;

// The data hub and the structure lookups, a fresh profile and a fresh achievement table.
class PlayerInfoTest : public ::testing::Test {
protected:
    // The order matters: the engine is reset before the scene is registered and loaded, and the
    // profile is replaced once the lookups exist. A failed assertion here makes GoogleTest skip
    // the test body, so no test runs without the database.
    void SetUp() override
    {
        engine::Engine::reset();
        engine::SceneManager::registerScene("Lookups", [](engine::Scene& pScene) {
            // Of the eight switches the first two are on, which keeps the scene down to the
            // managers these tests use.
            GameSceneManagers::addTo(pScene, {true, true, false, false, false, false, false, false});
        });
        engine::SceneManager::loadScene("Lookups");
        ASSERT_NE(GoogleSheetDatabase::Instance, nullptr);
        // Assigns into the existing object instead of making another one, so the reference held by
        // the fixture stays bound to the profile under test.
        PlayerInfo::Instance() = PlayerInfo();
        AchievementManager::reset();
    }
    void TearDown() override
    {
        // Leaves no achievement or scene behind for suites that run later in the same process. The
        // profile keeps what the test wrote; the next SetUp overwrites it.
        AchievementManager::reset();
        engine::Engine::reset();
    }

    // Bound when the fixture is constructed, before SetUp runs, so it must refer to an object that
    // SetUp changes in place.
    PlayerInfo& profile = PlayerInfo::Instance();
};

TEST_F(PlayerInfoTest, ANewProfileHasTheDefaults)
{
    const PlayerInfo fresh;
    EXPECT_TRUE(fresh.SoundOn());
    EXPECT_TRUE(fresh.MusicOn());
    EXPECT_EQ(fresh.TemperatureMode(), Constants::TEMPERATURE_MODE::CELSIUS);
    EXPECT_FALSE(fresh.IsLandscapeMode());
    EXPECT_FALSE(fresh.DecalTopUI());
    EXPECT_FALSE(fresh.logOnGooglePlay);
    EXPECT_EQ(fresh.Version(), 0.0f);
    // One sum stands for four checks: taking no count to be negative, zero means that each of them
    // is zero.
    EXPECT_EQ(fresh.getNbResourcesUnlocked() + fresh.getNbResearchUnlocked() + fresh.getNbStructuresUnlocked() +
                  fresh.getNbPlanetTypeDiscovered(),
              0);
    for (const ScenarioVictoryStat& stat : fresh.scenarioVictoryStats) {
        ASSERT_EQ(stat.score, 0);
        // -1 marks a scenario with no day count, which keeps it apart from a real number of days.
        ASSERT_EQ(stat.nbTurn, -1);
        // An unplayed scenario already reads CHICKEN, so the civilisation alone cannot tell
        // whether it was played.
        ASSERT_EQ(stat.civType, CIV::CHICKEN);
    }
    EXPECT_TRUE(fresh.isFirstPlayerGame());
}

TEST_F(PlayerInfoTest, TheResourceBarStartsFromItsBuiltInOrder)
{
    // The type is the index into the row and the cell is the value expected there; 33 and 35 are
    // indexes that get no cell, hence -1.
    const struct {
        int type;
        int cell;
    } cases[] = {
        {static_cast<int>(RES::ASCENSION), 4},
        {static_cast<int>(RES::FOOD), 6},
        {static_cast<int>(RES::DIAMOND), 26},
        {static_cast<int>(RES::RARE_GAS), 19},
        {static_cast<int>(RES::NETHERIUM), 30},
        {static_cast<int>(RES::EXPLOSIVE), 5},
        {static_cast<int>(RES::WOOD), 0},
        {static_cast<int>(RES::TREE_SEED), 32},
        {33, -1},
        {35, -1},
    };
    // Spoils the row first with a repeated value, so a slot that the initialisation skipped would
    // still read 3 and fail, including those expected at -1.
    profile.resourceTypeDisplayedIndex.fill(3);
    profile.initResourceTypeDisplayedIndex();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(profile.resourceTypeDisplayedIndex[static_cast<std::size_t>(c.type)], c.cell);
    }
    // The table samples some types; this check takes the whole row.
    EXPECT_TRUE(PlayerInfo::isValidResourceBarOrder(profile.resourceTypeDisplayedIndex));
}

TEST_F(PlayerInfoTest, AScenarioIsCompletedByAScoreAndForAChallengeByItsDays)
{
    // A mission needs both a score and a day count: 1200 with -1 fails, and so does 0 with 40
    // days. CLASSIC looks at the score alone, so 1200 with -1 is complete.
    const struct {
        SCENARIO scenario;
        int score;
        int nbTurn;
        bool completed;
    } cases[] = {
        {SCENARIO::MISSION_EXPLORER, 1200, -1, false},
        {SCENARIO::MISSION_EXPLORER, 1200, 40, true},
        {SCENARIO::MISSION_EXPLORER, 0, 40, false},
        {SCENARIO::CLASSIC, 1200, -1, true},
        {SCENARIO::CLASSIC, 0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Constants::toName(c.scenario));
        PlayerInfo fresh;
        // Written straight into the row, because combinations such as a score without days have to
        // be set up exactly as listed.
        fresh.scenarioVictoryStats[static_cast<std::size_t>(c.scenario)] = {c.score, c.nbTurn, CIV::BEAR};
        EXPECT_EQ(fresh.isScenarioCompleted(c.scenario), c.completed);
    }
    // A score in the tutorial is enough to end the first-game state; no other scenario has to be
    // played.
    profile.UpdateHighscore(300, CIV::BEAR, SCENARIO::TUTORIAL);
    EXPECT_FALSE(profile.isFirstPlayerGame());
}

TEST_F(PlayerInfoTest, ABestScoreIsReportedToARankedModesLeaderboardAndStored)
{
    test::FakeGameServices services;
    // Sets the score to beat, then drops the report it caused so that the checks below count later
    // reports alone.
    profile.UpdateHighscore(1000, CIV::BEAR, SCENARIO::CLASSIC);
    services.scores.clear();

    // 900 is below 1000: nothing is sent, and the civilisation stays that of the better game.
    profile.UpdateHighscore(900, CIV::OWL, SCENARIO::CLASSIC);
    EXPECT_TRUE(services.scores.empty());
    EXPECT_EQ(profile.getScenarioCivType(SCENARIO::CLASSIC), CIV::BEAR);

    profile.UpdateHighscore(1000, CIV::OWL, SCENARIO::CLASSIC);
    ASSERT_EQ(services.scores.size(), 1u);
    EXPECT_EQ(services.scores[0], std::make_pair(std::string("orbolith.leaderboard.classic"), std::int64_t{1000}));
    EXPECT_EQ(profile.getScenarioCivType(SCENARIO::CLASSIC), CIV::OWL) << "an equal score is stored again";

    const struct {
        SCENARIO scenario;
        std::string board;
    } boards[] = {
        {SCENARIO::RAPID, "orbolith.leaderboard.rapid"},
        {SCENARIO::BUILDER, "orbolith.leaderboard.builder"},
        {SCENARIO::TUTORIAL, ""},
        {SCENARIO::MISSION_HUNT, ""},
    };
    for (const auto& c : boards) {
        SCOPED_TRACE(Constants::toName(c.scenario));
        // Emptied on each turn of the loop, or the size check would also count the report of the
        // previous mode.
        services.scores.clear();
        profile.UpdateHighscore(50, CIV::BEAR, c.scenario);
        // The score is stored for each mode in the table, ranked or not: TUTORIAL and MISSION_HUNT
        // keep their 50 too, yet send nothing.
        EXPECT_EQ(profile.getScenarioScore(c.scenario), 50);
        if (c.board.empty()) {
            EXPECT_TRUE(services.scores.empty());
        } else {
            ASSERT_EQ(services.scores.size(), 1u);
            EXPECT_EQ(services.scores[0].first, c.board);
        }
    }
}

TEST_F(PlayerInfoTest, AVictoryKeepsTheBestScoreAndTheFewestDaysApart)
{
    profile.scenarioVictoryStats[static_cast<std::size_t>(SCENARIO::MISSION_HUNT)] = {1000, 40, CIV::BEAR};
    // 800 does not beat 1000, but 35 days beat 40. The score stays, the days change, and the
    // civilisation follows because one of the two records improved. The row can therefore pair one
    // game's score with another game's days.
    profile.UpdateHighscore(800, 35, CIV::OWL, SCENARIO::MISSION_HUNT);
    EXPECT_EQ(profile.getScenarioScore(SCENARIO::MISSION_HUNT), 1000);
    EXPECT_EQ(profile.getScenarioTurn(SCENARIO::MISSION_HUNT), 35);
    EXPECT_EQ(profile.getScenarioCivType(SCENARIO::MISSION_HUNT), CIV::OWL);

    // The reverse case: 1200 beats 1000 while 50 days lose to 35, and the civilisation changes
    // again.
    profile.UpdateHighscore(1200, 50, CIV::PIG, SCENARIO::MISSION_HUNT);
    EXPECT_EQ(profile.getScenarioScore(SCENARIO::MISSION_HUNT), 1200);
    EXPECT_EQ(profile.getScenarioTurn(SCENARIO::MISSION_HUNT), 35) << "more days never replace fewer";
    EXPECT_EQ(profile.getScenarioCivType(SCENARIO::MISSION_HUNT), CIV::PIG);

    // The builder's victory reports its score to the SCORE achievement.
    profile.UpdateHighscore(4000, 20, CIV::PIG, SCENARIO::BUILDER);
    EXPECT_EQ(profile.getAchievementValue(static_cast<int>(ACH::SCORE)), 4000);
}

// The resource count is kept as the flags are written: flags at the edges of each group of eight, in the last
// partial group, and every flag at once.
TEST_F(PlayerInfoTest, TheUnlockedResourceCountSeesEveryFlag)
{
    // The indexes in a case are distinct, so the size of the list is also the expected count.
    struct Case {
        const char* name;
        std::vector<int> set;
    };
    // Filled with 0, 1, 2 and so on up to the last index. Twelve groups of eight end at index 95,
    // so 96 to 98 fall in the partial group.
    std::vector<int> every(PlayerInfo::RESOURCE_UNLOCKED_LENGTH);
    std::iota(every.begin(), every.end(), 0);
    const Case cases[] = {
        {"none", {}},
        {"first", {0}},
        {"edges of a group", {7, 8, 15, 16}},
        {"one in each group", {3, 11, 19, 27, 35, 43, 51, 59, 67, 75, 83, 91}},
        {"last full group", {88, 95}},
        {"tail", {96, 97, 98}},
        {"all", every},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // A new profile per case, or flags from earlier cases would be counted again.
        PlayerInfo fresh;
        for (const int index : entry.set) {
            fresh.resourceUnlocked[static_cast<std::size_t>(index)] = true;
        }
        EXPECT_EQ(fresh.getNbResourcesUnlocked(), static_cast<int>(entry.set.size()));
    }
}

// However a flag is written - set twice, cleared, copied from another flag, the whole row replaced, a profile
// copied, unlocked - the count is that of the flags set.
TEST_F(PlayerInfoTest, TheUnlockedResourceCountFollowsEveryWrite)
{
    // Counts the flags one by one through const access, giving a figure that does not depend on
    // the count the profile keeps.
    const auto counted = [](const PlayerInfo& pProfile) {
        int set = 0;
        for (std::size_t index = 0; index < pProfile.resourceUnlocked.size(); ++index) {
            set += std::as_const(pProfile.resourceUnlocked)[index] ? 1 : 0;
        }
        return set;
    };
    // The braces start each flag at false, so the three set on the next line are the whole content
    // and replacing a row must give 3.
    std::array<bool, PlayerInfo::RESOURCE_UNLOCKED_LENGTH> row{};
    row[2] = row[40] = row[98] = true;
    const struct {
        const char* name;
        std::function<void(PlayerInfo&)> write;
        int expected;
    } cases[] = {
        {"one flag set twice",
         [](PlayerInfo& pProfile) { pProfile.resourceUnlocked[4] = pProfile.resourceUnlocked[4] = true; }, 1},
        {"set then cleared",
         [](PlayerInfo& pProfile) {
             // Two flags set and one cleared leave 1. Clearing flag 6, which was never set, must
             // not lower the count to 0.
             pProfile.resourceUnlocked[4] = true;
             pProfile.resourceUnlocked[5] = true;
             pProfile.resourceUnlocked[4] = false;
             pProfile.resourceUnlocked[6] = false;
         },
         1},
        {"copied from another flag, not bound to it",
         [](PlayerInfo& pProfile) {
             // Flag 1 takes the value of flag 0 at that moment. Clearing flag 0 afterwards must
             // leave flag 1 set, so the count is 1.
             pProfile.resourceUnlocked[0] = true;
             pProfile.resourceUnlocked[1] = pProfile.resourceUnlocked[0];
             pProfile.resourceUnlocked[0] = false;
         },
         1},
        {"the whole row replaced",
         [&row](PlayerInfo& pProfile) {
             // Flag 7 is not in the new row. The count must drop it and become 3, not 4.
             pProfile.resourceUnlocked[7] = true;
             pProfile.resourceUnlocked = row;
         },
         3},
        {"a profile copied",
         [&row](PlayerInfo& pProfile) {
             // Assigning a profile has to carry the count along with the flags, or the copy would
             // hold three flags and still report 0.
             PlayerInfo other;
             other.resourceUnlocked = row;
             pProfile = other;
         },
         3},
        {"unlocked through the profile, once and again",
         [](PlayerInfo& pProfile) {
             // The second WOOD changes nothing, so STONE brings the count to 2 and not 3.
             pProfile.UnlockResource(RES::WOOD);
             pProfile.UnlockResource(RES::WOOD);
             pProfile.UnlockResource(RES::STONE);
         },
         2},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Hides the fixture's member of the same name: each case writes to its own profile and
        // leaves the shared one alone.
        PlayerInfo profile;
        entry.write(profile);
        EXPECT_EQ(profile.getNbResourcesUnlocked(), entry.expected);
        // The fixed number catches a wrong set of flags, and the recount catches a kept count that
        // drifted from the flags.
        EXPECT_EQ(profile.getNbResourcesUnlocked(), counted(profile));
    }
}

TEST_F(PlayerInfoTest, UnlocksReportTheirCountsEachInItsOwnOrder)
{
    const auto value = [this](ACH pId) { return profile.getAchievementValue(static_cast<int>(pId)); };
    // Resources and researches report the count before the new one.
    profile.UnlockResource(RES::WOOD);
    EXPECT_EQ(AchievementManager::Instance().getAchievement(static_cast<int>(ACH::ALL_RESOURCES)).currentValue, 0);
    // WOOD reported 0 and STONE now reports 1, although two resources are unlocked. The research
    // pair below follows the same pattern.
    profile.UnlockResource(RES::STONE);
    EXPECT_EQ(value(ACH::ALL_RESOURCES), 1);
    profile.UnlockResearch(Constants::RESEARCH_TYPES(0));
    profile.UnlockResearch(Constants::RESEARCH_TYPES(1));
    EXPECT_EQ(value(ACH::ALL_RESEARCHS), 1);
    // Planet types report the count with the new one.
    profile.UnlockPlanetType(Constants::PLANET_MATRICE_TYPE::TEMPERATE);
    EXPECT_EQ(value(ACH::ALL_PLANETS_TYPE), 1);

    // A structure reports only once it was unlocked already: the count of unlocked building rows.
    profile.UnlockStructure(Constants::STRUCTURE_NAMES::HOUSE);
    EXPECT_EQ(value(ACH::ALL_STRUCTURES), 0);
    EXPECT_TRUE(profile.IsStructureUnlocked(Constants::STRUCTURE_NAMES::HOUSE));
    // The first call set the flag without reporting; this repeat is what sends the count.
    profile.UnlockStructure(Constants::STRUCTURE_NAMES::HOUSE);
    const int houseRows = profile.getNbArtificialStructuresBuild();
    EXPECT_GE(houseRows, 1);
    // HOUSE can own several rows in the data, so the test compares with the profile's own count.
    // It must stay below the total, as no other structure was unlocked.
    EXPECT_LT(houseRows, profile.getNbArtificialStructures());
    EXPECT_EQ(value(ACH::ALL_STRUCTURES), houseRows);
}

}  // namespace
