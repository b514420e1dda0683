/*
 * Checks that the achievement table, the player profile and the game services stay in step. The
 * table is a singleton made at the first Instance() call after reset(), and it takes its starting
 * values from the profile at that moment. Tests of that step therefore fill the profile first,
 * then create the fake services, then ask for the table. Progress passes through the table into
 * the profile, and completed achievements go on to the services. Signing in sends completed
 * achievements and best scores from the profile again, which repairs a services record that lost
 * them.
 */
#include "model/AchievementManager.h"
#include "model/PlayerInfo.h"
#include "support/FakeGameServices.h"

#include "data/GoogleSheetDatabase.h"
#include "game/GameSceneManagers.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"
#include "platform/services/LocalGameServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using ACH = Constants::ACHIEVEMENTS;
using SCENARIO = Constants::SCENARIO_NAME;

int id(ACH pAchievement)
{
    return static_cast<int>(pAchievement);
}

// The tables the achievements read (scenarios, structure rows), a fresh profile and no table made yet.
class AchievementManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        // The scene has to be registered under its name before loadScene can find it. Loading it
        // is what gives the thresholds counted from game data, such as the one for ALL_STRUCTURES,
        // some rows to count.
        engine::SceneManager::registerScene("Lookups", [](engine::Scene& pScene) {
            GameSceneManagers::addTo(pScene, {true, true, false, false, false, false, false, false});
        });
        engine::SceneManager::loadScene("Lookups");
        // Assigns into the existing singleton instead of replacing it, so the profile reference
        // bound when the fixture was constructed still points to the object under test.
        PlayerInfo::Instance() = PlayerInfo();
        // Drops a table left by an earlier test; it would carry values taken from another profile.
        AchievementManager::reset();
    }
    void TearDown() override
    {
        // The profile is left as it is here, since each test starts by assigning a fresh one.
        AchievementManager::reset();
        engine::Engine::reset();
    }

    PlayerInfo& profile = PlayerInfo::Instance();
};

TEST_F(AchievementManagerTest, TheSixteenRecordsHoldTheirThresholds)
{
    const struct {
        ACH achievement;
        int threshold;
        bool secret;
    } cases[] = {
        {ACH::COLONIZE_ONE_PLANET, 1, false},
        {ACH::ONE_CHALLENGE, 1, false},
        {ACH::ALL_RESOURCES, Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES, false},
        {ACH::ALL_RESEARCHS, 30, false},
        {ACH::ALL_STRUCTURES, profile.getNbArtificialStructures(), false},
        {ACH::ALL_PLANETS_TYPE, Constants::NUMBER_OF_PLANET_MATRICE_TYPE, false},
        {ACH::ALL_CHALLENGES_SCIENCE, 3, false},
        {ACH::ALL_CHALLENGES_ASCENSION, 3, false},
        {ACH::ALL_CHALLENGES_PRODUCTION, 3, false},
        {ACH::ALL_CHALLENGES_WAR, 3, false},
        {ACH::SCORE, 500000, false},
        {ACH::RANK_S, 13, false},
        {ACH::KILL_PINATOSAURE_WITH_CHICKEN, 1, true},
        {ACH::POOPSPLOSION, 1, true},
        {ACH::ALEXANDRIA, 1, true},
        {ACH::MAYA, 1, true},
    };
    // A new achievement without a row above fails here instead of going unchecked.
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(Constants::ACHIEVEMENTS_NUMBER));
    // The ALL_STRUCTURES row takes its expected threshold from the profile, so a count of zero
    // would mean the lookups were not loaded and the comparison proved little.
    ASSERT_GT(profile.getNbArtificialStructures(), 0);
    const AchievementManager& table = AchievementManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(Constants::toName(c.achievement));
        const Achievements& record = table.getAchievement(id(c.achievement));
        EXPECT_EQ(record.getId(), id(c.achievement));
        EXPECT_EQ(record.thresholdValue, c.threshold);
        EXPECT_EQ(record.isSecret, c.secret);
        EXPECT_FALSE(record.googlePlayId.empty());
    }
}

TEST_F(AchievementManagerTest, ProgressOnlyRisesAndOnlyACompletedOneIsReported)
{
    test::FakeGameServices services;
    AchievementManager& table = AchievementManager::Instance();
    const std::string identifier = table.getAchievement(id(ACH::ALL_CHALLENGES_WAR)).googlePlayId;

    // Each step starts from the state the previous one left, so the order matters. The reports
    // column is the running total, not the number sent by that step.
    const struct {
        int value;
        int current;
        int stored;
        std::size_t reports;
    } steps[] = {
        {2, 2, 2, 0},  // partial progress is never sent
        {1, 2, 2, 0},  // below: nothing
        {3, 3, 3, 1},  // complete: reported
        {3, 3, 3, 2},  // equal: taken and reported again
        {7, 3, 7, 3},  // above: the record holds the threshold, the profile the value
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.value);
        table.checkAndReplaceAchievement(ACH::ALL_CHALLENGES_WAR, s.value);
        EXPECT_EQ(table.getAchievement(id(ACH::ALL_CHALLENGES_WAR)).currentValue, s.current);
        EXPECT_EQ(profile.getAchievementValue(id(ACH::ALL_CHALLENGES_WAR)), s.stored);
        // Stops the test on a mismatch, so that back() after the loop is not called on an empty
        // list.
        ASSERT_EQ(services.achievements.size(), s.reports);
    }
    // The last step gave 7 against a threshold of 3, yet the report says 100 and not about 233:
    // replacing a value caps the percentage, while increasing one does not, as the next test
    // shows.
    EXPECT_EQ(services.achievements.back(), std::make_pair(identifier, 100.0));

    // A player not signed in is sent nothing.
    services.signedIn = false;
    table.checkAndReplaceAchievement(ACH::MAYA, 1);
    // Still the three reports from the loop. The profile takes the value all the same, so a later
    // sign-in can send it.
    EXPECT_EQ(services.achievements.size(), std::size_t{3});
    EXPECT_EQ(profile.getAchievementValue(id(ACH::MAYA)), 1);
}

TEST_F(AchievementManagerTest, AnIncreaseReportsItsPercentBeforeTheClamp)
{
    test::FakeGameServices services;
    AchievementManager& table = AchievementManager::Instance();
    // 12 of 13 is one short of the threshold, so nothing is sent.
    table.increaseAndCheckAchievement(ACH::RANK_S, 12);
    EXPECT_TRUE(services.achievements.empty());
    table.increaseAndCheckAchievement(ACH::RANK_S, 14);
    ASSERT_EQ(services.achievements.size(), 1u);
    // The sum is 12 + 14 = 26, and 26 / 13 * 100 gives 200 percent. The tolerance allows for float
    // arithmetic in a value stored as double. Afterwards the record is held at 13 while the
    // profile keeps the full 26.
    EXPECT_NEAR(services.achievements[0].second, 26.0f / 13.0f * 100.0f, 1e-3);
    EXPECT_EQ(table.getAchievement(id(ACH::RANK_S)).currentValue, 13);
    EXPECT_EQ(profile.getAchievementValue(id(ACH::RANK_S)), 26);
}

TEST_F(AchievementManagerTest, TheTableCatchesUpWithTheProfileWhenItIsMade)
{
    // Three science challenges won, one ranked S; a builder's score; two resources and a planet type met.
    for (const SCENARIO won :
         {SCENARIO::MISSION_EXPLORER, SCENARIO::MISSION_PLANET_SCIENCE, SCENARIO::MISSION_RESEARCH}) {
        profile.scenarioVictoryStats[static_cast<std::size_t>(won)] = {500, 1000, Constants::CIV_TYPES::BEAR};
    }
    // Lowering the turn count on one of the three victories is what earns the S rank, so RANK_S is
    // expected to be 1 and not 3.
    profile.scenarioVictoryStats[static_cast<std::size_t>(SCENARIO::MISSION_RESEARCH)].nbTurn = 1;
    profile.scenarioVictoryStats[static_cast<std::size_t>(SCENARIO::BUILDER)].score = 7000;
    profile.resourceUnlocked[0] = profile.resourceUnlocked[1] = true;
    profile.planetTypeUnlocked[2] = true;
    test::FakeGameServices services;

    // First request since the reset, so the table is made here, with the profile filled and the
    // fake already there to receive the report.
    const AchievementManager& table = AchievementManager::Instance();
    const struct {
        ACH achievement;
        int value;
    } cases[] = {
        {ACH::ALL_CHALLENGES_SCIENCE, 3}, {ACH::ALL_CHALLENGES_WAR, 0}, {ACH::RANK_S, 1}, {ACH::SCORE, 7000},
        {ACH::ALL_RESOURCES, 2},          {ACH::ALL_PLANETS_TYPE, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Constants::toName(c.achievement));
        EXPECT_EQ(table.getAchievement(id(c.achievement)).currentValue, c.value);
    }
    // Only the science challenges reach their threshold, 3 of 3. The others stay short, for
    // example RANK_S at 1 of 13 and SCORE at 7000 of 500000. The assertion also guards the read of
    // element 0 below.
    ASSERT_EQ(services.achievements.size(), 1u) << "the completed science challenges are reported again";
    EXPECT_EQ(services.achievements[0].first, table.getAchievement(id(ACH::ALL_CHALLENGES_SCIENCE)).googlePlayId);
}

TEST_F(AchievementManagerTest, AtSignInEveryCompletedAchievementIsReportedAgain)
{
    // Ids the table does not catch up at its making among them.
    for (const ACH done : {ACH::COLONIZE_ONE_PLANET, ACH::ONE_CHALLENGE, ACH::POOPSPLOSION, ACH::MAYA}) {
        profile.setAchievementValue(id(done), 1);
    }
    // 10 is far below the 500000 threshold, so SCORE must be missing from the reports.
    profile.setAchievementValue(id(ACH::SCORE), 10);
    test::FakeGameServices services(false);
    const AchievementManager& table = AchievementManager::Instance();
    EXPECT_TRUE(services.achievements.empty());

    // A refused sign-in must send nothing and leave the profile's flag off; the same call is then
    // repeated with success.
    services.signInSucceeds = false;
    AchievementManager::signIn(services);
    EXPECT_TRUE(services.achievements.empty());
    EXPECT_FALSE(profile.logOnGooglePlay);

    services.signInSucceeds = true;
    AchievementManager::signIn(services);
    EXPECT_TRUE(profile.logOnGooglePlay);
    std::vector<std::string> reported;
    for (const auto& [identifier, percent] : services.achievements) {
        EXPECT_EQ(percent, 100.0);
        reported.push_back(identifier);
    }
    std::vector<std::string> expected;
    for (const ACH done : {ACH::COLONIZE_ONE_PLANET, ACH::ONE_CHALLENGE, ACH::POOPSPLOSION, ACH::MAYA}) {
        expected.push_back(table.getAchievement(id(done)).googlePlayId);
    }
    // Compares two vectors, so the order of the reports is checked too, and an extra or doubled
    // report fails.
    EXPECT_EQ(reported, expected);
}

// A services record lost or set aside gets the profile's best scores back at the next sign-in.
TEST_F(AchievementManagerTest, AtSignInEveryBestScoreIsReportedAgain)
{
    profile.UpdateHighscore(900, Constants::CIV_TYPES::BEAR, SCENARIO::CLASSIC);
    profile.UpdateHighscore(40, Constants::CIV_TYPES::OWL, SCENARIO::RAPID);
    // Created after the scores are stored, so whatever it holds was sent by the sign-in.
    test::FakeGameServices services(false);
    AchievementManager::signIn(services);
    // RAPID comes before CLASSIC although it was stored second: the expected order is not the
    // order in which the scores were made.
    EXPECT_EQ(services.scores, (std::vector<std::pair<std::string, std::int64_t>>{
                                   {PlayerInfo::leaderboardId(SCENARIO::RAPID), 40},
                                   {PlayerInfo::leaderboardId(SCENARIO::CLASSIC), 900},
                               }));
}

// The desktop services' record damaged: set aside, and what the profile holds is kept again at the sign-in.
TEST_F(AchievementManagerTest, ADamagedServicesFileGetsTheProfilesScoresAndAchievementsBack)
{
    const test::TempFolder folder{"services"};
    // Points the user directory at the temporary folder, so the record is read and written there
    // and not in the real user's files.
    engine::UserDir::configure(folder.path, {});
    // An ofstream does not create missing directories, so without this the damaged file would not
    // be written.
    std::filesystem::create_directories(folder.path / "Save");
    // The text breaks off inside a string, so it cannot be parsed as JSON. The stream is a
    // temporary, closed at the end of the statement, so the file is complete on disk before the
    // services are created.
    std::ofstream(folder.path / engine::LocalGameServices::DEFAULT_FILE) << R"({"leaderboards": {"x": "torn)";
    profile.UpdateHighscore(900, Constants::CIV_TYPES::BEAR, SCENARIO::CLASSIC);
    profile.setAchievementValue(id(ACH::MAYA), 1);
    engine::LogCapture log;
    engine::LocalGameServices services;
    engine::GameServices::install(&services);
    AchievementManager::signIn(services);
    // The installed pointer refers to a local object, so it is cleared before that object goes out
    // of scope.
    engine::GameServices::install(nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder.path / "Save/GameServices.json.damaged"));
    // The whole map is compared, so the entry "x" from the damaged file must not survive beside
    // the restored score.
    EXPECT_EQ(services.holdings().leaderboards,
              (std::map<std::string, std::int64_t>{{PlayerInfo::leaderboardId(SCENARIO::CLASSIC), 900}}));
    EXPECT_EQ(services.holdings().achievements,
              (std::map<std::string, double>{
                  {AchievementManager::Instance().getAchievement(id(ACH::MAYA)).googlePlayId, 100.0}}));
}

// Does not use the fixture, because that would load the structure lookups; the resets are
// therefore done by hand. With no rows the count is 0, and a threshold of 0 would make a current
// value of 0 look complete.
TEST(AchievementManagerWithoutTables, AllStructuresNeverGetsAThresholdOfZero)
{
    // No structure lookups: no building row to count.
    engine::Engine::reset();
    PlayerInfo::Instance() = PlayerInfo();
    AchievementManager::reset();
    ASSERT_EQ(PlayerInfo::Instance().getNbArtificialStructures(), 0);
    test::FakeGameServices services;
    AchievementManager& table = AchievementManager::Instance();
    const Achievements& structures = table.getAchievement(id(ACH::ALL_STRUCTURES));
    EXPECT_GE(structures.thresholdValue, 1);
    EXPECT_FALSE(structures.isAchieved());
    table.reportAllAchieved();
    // A value equal to the current one is taken, as the repeated 3 in the progress test shows, so
    // 0 gets that far. Only the threshold of at least 1 keeps it from being reported.
    table.checkAndReplaceAchievement(ACH::ALL_STRUCTURES, 0);
    EXPECT_TRUE(services.achievements.empty()) << "nothing counted is nothing achieved";
    // Discards the table made without lookups, so its threshold does not reach the next test.
    AchievementManager::reset();
}

}  // namespace
