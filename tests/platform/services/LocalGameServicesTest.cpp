/*
 * Exercises the game services record and the analytics log through their public calls, then checks
 * the answers given to callbacks, the values held and the bytes stored. Some tests use real files
 * under a temporary folder. Others pass in a simulated disk, which lists its steps and can be told
 * to fail at a chosen one. Both kinds look for files under the fixture's folder, so the user
 * directory has to be configured before a service or log is built. Reports must also follow a
 * sign-in to be kept.
 */
#include "platform/services/LocalGameServices.h"
#include "platform/services/AnalyticsLog.h"

#include "platform/core/Log.h"
#include "platform/io/SimulatedDisk.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

using engine::LocalGameServices;

class LocalGameServicesTest : public ::testing::Test {
protected:
    // The default file names are relative and the tests look for them under folder.path, so this
    // has to run before a test body builds a service.
    void SetUp() override { engine::UserDir::configure(folder.path, {}); }

    // A file that cannot be opened gives an empty string rather than an error, so a missing save
    // shows up later as a failed comparison or a JSON parse error.
    std::string read(const char* pFile) const
    {
        std::ifstream in(folder.path / pFile);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // An ofstream does not create directories, hence the call before it. The stream is a
    // temporary, closed at the end of its statement, so the text is on disk before a service reads
    // it.
    void write(const char* pFile, const std::string& pText) const
    {
        std::filesystem::create_directories((folder.path / pFile).parent_path());
        std::ofstream(folder.path / pFile) << pText;
    }

    // GoogleTest builds a new fixture object for each test, and members are built before SetUp
    // runs, so the path is ready when SetUp uses it.
    test::TempFolder folder{"services"};
};

TEST_F(LocalGameServicesTest, ASignedInPlayerKeepsTheBestOfWhatWasReported)
{
    LocalGameServices services;
    std::vector<bool> answers;
    // The answers are compared right after the reports, so this relies on the callback running
    // before the report returns.
    const auto answer = [&answers](bool pSucceeded) { answers.push_back(pSucceeded); };
    services.reportAchievementProgress("achievement_MAYA", 100, answer);
    services.reportScore("leaderboard_classic", 900, answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "nothing is kept before the sign-in";
    EXPECT_TRUE(services.holdings().achievements.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path / LocalGameServices::DEFAULT_FILE));

    // Sign-in answers through the same callback. The clear at the top of the loop below drops that
    // answer.
    services.signIn(answer);
    EXPECT_TRUE(services.isSignedIn());
    // Order matters, as each lower report has to follow the better one it must not replace: 40
    // after 100, then 300 after 900. The -5 is a first score, so it is kept although it is below
    // zero.
    const struct {
        const char* what;
        std::function<void()> report;
    } steps[] = {
        {"achievement", [&] { services.reportAchievementProgress("achievement_MAYA", 100, answer); }},
        {"lower progress", [&] { services.reportAchievementProgress("achievement_MAYA", 40, answer); }},
        {"progress past 100", [&] { services.reportAchievementProgress("achievement_SCORE", 250, answer); }},
        {"score", [&] { services.reportScore("leaderboard_classic", 900, answer); }},
        {"lower score", [&] { services.reportScore("leaderboard_classic", 300, answer); }},
        {"negative score", [&] { services.reportScore("leaderboard_rapid", -5, answer); }},
    };
    // A report that improves nothing still answers true, exactly once, because the record already
    // holds something at least as good.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        answers.clear();
        s.report();
        EXPECT_EQ(answers, std::vector<bool>{true});
    }
    answers.clear();
    // NaN compares false with every number, so a plain range check could let it through. Both it
    // and the empty identifier are refused even though the player is signed in.
    services.reportAchievementProgress("achievement_ONE", std::numeric_limits<double>::quiet_NaN(), answer);
    services.reportAchievementProgress("", 100, answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));

    // Another run reads back what this one kept.
    const LocalGameServices again;
    // Being signed in belongs to the running object and is not stored, while the holdings can be
    // read without signing in.
    EXPECT_FALSE(again.isSignedIn());
    // Whole maps are compared, so a refused identifier such as achievement_ONE would show as an
    // extra entry. The reported 250 was kept as 100.
    EXPECT_EQ(again.holdings().achievements,
              (std::map<std::string, double>{{"achievement_MAYA", 100}, {"achievement_SCORE", 100}}));
    EXPECT_EQ(again.holdings().leaderboards,
              (std::map<std::string, std::int64_t>{{"leaderboard_classic", 900}, {"leaderboard_rapid", -5}}));
    // The temporary file has to be gone once a save succeeds.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "Save/GameServices.json.tmp"));
}

TEST_F(LocalGameServicesTest, AFileThatFailsItsReadIsSetAsideAndTheRecordStartsEmpty)
{
    // One text is broken JSON. The others parse but have the wrong shape: an array at the top,
    // text where a number belongs, and an array where an object belongs. The "12" shows that
    // numeric text is not converted.
    const char* const texts[] = {
        "{not json",
        "[1, 2]",
        R"({"achievements": {"a": "x"}})",
        R"({"achievements": [1], "leaderboards": {}})",
        R"({"leaderboards": {"b": "12"}})",
    };
    const auto damaged = folder.path / "Save/GameServices.json.damaged";
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Removes the copy set aside in the previous round, so that finding one below proves this
        // round made it.
        std::filesystem::remove(damaged);
        // Also replaces the valid record that the previous round stored at this path.
        write(LocalGameServices::DEFAULT_FILE, text);
        // The capture has to exist before the service, because the message is expected from
        // loading the file.
        engine::LogCapture log;
        LocalGameServices services;
        EXPECT_TRUE(services.holdings().achievements.empty());
        EXPECT_TRUE(services.holdings().leaderboards.empty());
        EXPECT_TRUE(log.contains("set aside"));
        EXPECT_EQ(read("Save/GameServices.json.damaged"), text) << "the player's file is kept as it was";
        // After the damaged file is moved away the service must still be able to save at the usual
        // path. Empty callbacks are accepted here.
        services.signIn({});
        services.reportScore("leaderboard_builder", 12, {});
        const auto stored = nlohmann::json::parse(read(LocalGameServices::DEFAULT_FILE));
        EXPECT_EQ(stored["leaderboards"]["leaderboard_builder"], 12);
    }
}

TEST_F(LocalGameServicesTest, NumbersPastTheirRangeAreClampedNeverWrapped)
{
    // The numbers reach the reader in different forms: 9223372036854775808 is one past the signed
    // maximum but fits an unsigned 64-bit integer, while 1e30 and -1e30 are floating point.
    // Converting any of these straight to a signed integer would not give a meaningful score.
    write(LocalGameServices::DEFAULT_FILE, R"({
        "achievements": {"over": 250, "under": -3, "half": 50.5},
        "leaderboards": {"past_int64": 9223372036854775808, "past_uint64": 1e30, "far_below": -1e30,
                         "max": 9223372036854775807, "below": -9223372036854775808, "fraction": 12.75}})");
    const LocalGameServices services;
    using Limits = std::numeric_limits<std::int64_t>;
    // Progress is held to 0..100, so 250 becomes 100 and -3 becomes 0, while 50.5 keeps its
    // fraction.
    EXPECT_EQ(services.holdings().achievements,
              (std::map<std::string, double>{{"half", 50.5}, {"over", 100}, {"under", 0}}));
    // The two exact limits pass unchanged and values beyond them stop at the nearer limit. A
    // fraction is cut, not rounded: 12.75 gives 12.
    EXPECT_EQ(services.holdings().leaderboards, (std::map<std::string, std::int64_t>{{"below", Limits::min()},
                                                                                     {"far_below", Limits::min()},
                                                                                     {"fraction", 12},
                                                                                     {"max", Limits::max()},
                                                                                     {"past_int64", Limits::max()},
                                                                                     {"past_uint64", Limits::max()}}));
}

// Each step up to the rename failing in turn: the old file stays whole, no temporary file is left, and the
// log says why.
TEST_F(LocalGameServicesTest, AFailedWriteLeavesNoTemporaryFileAndSaysWhy)
{
    // The stored best is 3, so the later report of 9 is an improvement and forces a write.
    const std::string old = R"({"achievements": {}, "leaderboards": {"leaderboard_rapid": 3}})";
    for (std::size_t failing = 0; failing < 4; ++failing) {
        SCOPED_TRACE(failing);
        test::SimulatedDisk disk;
        const auto path = folder.path / LocalGameServices::DEFAULT_FILE;
        // The old record is put on the disk before the service is built, so that the service loads
        // it.
        disk.putSynced(path, old);
        LocalGameServices services(LocalGameServices::DEFAULT_FILE, disk);
        services.signIn({});
        // The position is counted from the steps already taken, so loading and signing in do not
        // shift it. With 2 steps recorded, the four rounds would fail at positions 2, 3, 4 and 5.
        disk.failAt = disk.steps.size() + failing;
        engine::LogCapture log;
        // Starts as true so that a callback that is not called fails the check as well.
        bool answer = true;
        services.reportScore("leaderboard_rapid", 9, [&answer](bool pSucceeded) { answer = pSucceeded; });
        EXPECT_FALSE(answer) << disk.steps.back();
        EXPECT_TRUE(log.contains(std::make_error_code(std::errc::io_error).message())) << disk.steps.back();
        const auto files = disk.files();
        EXPECT_FALSE(files.contains(folder.path / "Save/GameServices.json.tmp")) << disk.steps.back();
        // The old text is compared byte for byte, so even rewriting the same values in another
        // layout would fail.
        EXPECT_EQ(files.at(path), old);
    }
}

TEST_F(LocalGameServicesTest, OnlyAChangeOrAFailedWriteWritesTheFileAgain)
{
    test::SimulatedDisk disk;
    LocalGameServices services(LocalGameServices::DEFAULT_FILE, disk);
    services.signIn({});
    std::vector<bool> answers;
    const auto answer = [&answers](bool pSucceeded) { answers.push_back(pSucceeded); };
    // Each entry builds on the record left by the ones before it, so their order is part of the
    // test. Progress of 0 for a new achievement still writes, because an identifier that is absent
    // differs from one held at 0.
    const struct {
        const char* what;
        std::function<void()> report;
        bool writes;
    } steps[] = {
        {"new achievement", [&] { services.reportAchievementProgress("achievement_MAYA", 40, answer); }, true},
        {"same progress", [&] { services.reportAchievementProgress("achievement_MAYA", 40, answer); }, false},
        {"lower progress", [&] { services.reportAchievementProgress("achievement_MAYA", 10, answer); }, false},
        {"new achievement at 0", [&] { services.reportAchievementProgress("achievement_ONE", 0, answer); }, true},
        {"new score", [&] { services.reportScore("leaderboard_classic", 900, answer); }, true},
        {"same score", [&] { services.reportScore("leaderboard_classic", 900, answer); }, false},
        {"better score", [&] { services.reportScore("leaderboard_classic", 901, answer); }, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // A save adds steps to the disk's list, so an unchanged length means the disk was not
        // touched.
        const std::size_t before = disk.steps.size();
        answers.clear();
        s.report();
        EXPECT_EQ(disk.steps.size() > before, s.writes);
        EXPECT_EQ(answers, std::vector<bool>{true});
    }

    // A write that fails is told, and the same report tries again rather than claiming the file holds it.
    disk.failAt = disk.steps.size();
    // The failure is set for the next step only. The first report of 60 improves on 40 but its
    // save fails, so it answers false. The second brings no better value, yet it must write again
    // and answer true.
    answers.clear();
    {
        engine::LogCapture log;
        services.reportAchievementProgress("achievement_MAYA", 60, answer);
    }
    services.reportAchievementProgress("achievement_MAYA", 60, answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    const auto files = disk.files();
    const auto stored = files.find(folder.path / LocalGameServices::DEFAULT_FILE);
    // Stops the test here if the file is absent, since the iterator is dereferenced next.
    ASSERT_NE(stored, files.end());
    EXPECT_EQ(nlohmann::json::parse(stored->second)["achievements"]["achievement_MAYA"], 60);
}

TEST_F(LocalGameServicesTest, TheViewsShowWhatIsHeld)
{
    LocalGameServices services;
    services.signIn({});
    services.reportScore("leaderboard_rapid", 40, {});
    std::vector<LocalGameServices::View> shown;
    // No viewer is set yet, so this call must do nothing. If it were remembered and replayed, an
    // extra entry would appear in the final comparison.
    services.showAchievements();
    services.setViewer([&](LocalGameServices::View pView, const LocalGameServices::Holdings& pHoldings) {
        shown.push_back(pView);
        EXPECT_EQ(pHoldings.leaderboards.at("leaderboard_rapid"), 40);
    });
    services.showLeaderboards();
    services.showAchievements();
    EXPECT_EQ(shown, (std::vector{LocalGameServices::View::LEADERBOARDS, LocalGameServices::View::ACHIEVEMENTS}));
}

TEST_F(LocalGameServicesTest, AnalyticsEventsAreAppendedOneLineEach)
{
    test::SimulatedDisk disk;
    const auto path = folder.path / engine::AnalyticsLog::DEFAULT_FILE;
    // A line cut short by a crash stays as it was and the next event starts a line of its own.
    disk.putSynced(path, R"({"event": "Old"})"
                         "\n"
                         R"({"event": "Cut)");
    engine::AnalyticsLog log(engine::AnalyticsLog::DEFAULT_FILE, disk);
    // The existing text has no newline at its end, so this event must add one before its own line
    // or it would be glued to the cut one.
    EXPECT_TRUE(log.logEvent("New Game", {{"Animaux", "BEAR"}, {"Scenario", "BUILDER"}}));
    EXPECT_TRUE(log.logEvent("New Game", {{"Animaux", "OWL"}, {"Scenario", "RAPID"}}));
    // Two events make exactly two appends, so the missing newline goes out together with the first
    // event rather than as an append of its own.
    EXPECT_EQ(std::count(disk.steps.begin(), disk.steps.end(), "append"), 2);
    EXPECT_EQ(std::count(disk.steps.begin(), disk.steps.end(), "write"), 0) << "the log is never rewritten";
    std::istringstream lines(disk.files().at(path));
    std::vector<std::string> kept;
    for (std::string line; std::getline(lines, line);) {
        kept.push_back(line);
    }
    // The whole line, the cut line and the two new ones make four. The indexing below needs them,
    // so a different count ends the test.
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[1], R"({"event": "Cut)");
    const auto second = nlohmann::json::parse(kept[2]);
    EXPECT_EQ(second["event"], "New Game");
    EXPECT_EQ(second["parameters"]["Animaux"], "BEAR");
    EXPECT_EQ(nlohmann::json::parse(kept[3])["parameters"]["Scenario"], "RAPID");
}

TEST_F(LocalGameServicesTest, TheAnalyticsLogIsCappedAndKeepsThePreviousOne)
{
    test::SimulatedDisk disk;
    // A line for one of these events takes about 43 bytes, so 40 events come to well over 1,600
    // bytes and pass the cap several times.
    constexpr std::size_t CAP = 300;
    engine::AnalyticsLog log(engine::AnalyticsLog::DEFAULT_FILE, disk, CAP);
    const auto path = folder.path / engine::AnalyticsLog::DEFAULT_FILE;
    auto previous = path;
    // Adding to a path with += extends the file name itself, whereas /= would make a child entry.
    previous += ".old";
    for (int event = 0; event < 40; ++event) {
        ASSERT_TRUE(log.logEvent("Day", {{"Number", std::to_string(event)}}));
        const auto files = disk.files();
        EXPECT_LE(files.at(path).size(), CAP);
        // The previous log exists only after the cap has been reached once, so the early rounds
        // have nothing to check here.
        if (files.contains(previous)) {
            EXPECT_LE(files.at(previous).size(), CAP);
        }
    }
    const auto files = disk.files();
    // The searched text has no spaces, so it depends on the log being written as compact JSON.
    EXPECT_NE(files.at(path).find(R"("Number":"39")"), std::string::npos) << "the newest event is kept";
    EXPECT_TRUE(files.contains(previous));

    // A failed append is told with its reason.
    disk.failAt = disk.steps.size() + 1;
    // The failure was set one step past the next, so the call below gets through its first step
    // and fails on its second.
    engine::LogCapture errors;
    EXPECT_FALSE(log.logEvent("Day", {}));
    EXPECT_TRUE(errors.contains(std::make_error_code(std::errc::io_error).message()));
}

}  // namespace
