#include "platform/services/LocalGameServices.h"
#include "platform/services/AnalyticsLog.h"

#include "platform/core/Log.h"
#include "platform/io/SimulatedDisk.h"
#include "platform/io/TempFolder.h"
#include "platform/io/UserDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

namespace {

using engine::LocalGameServices;

class LocalGameServicesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::UserDir::configure(folder.path, {}); }

    std::string read(const char* pFile) const
    {
        std::ifstream in(folder.path / pFile);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const char* pFile, const std::string& pText) const
    {
        std::filesystem::create_directories((folder.path / pFile).parent_path());
        std::ofstream(folder.path / pFile) << pText;
    }

    test::TempFolder folder{"services"};
};

TEST_F(LocalGameServicesTest, ASignedInPlayerKeepsTheBestOfWhatWasReported)
{
    LocalGameServices services;
    std::vector<bool> answers;
    const auto answer = [&answers](bool pSucceeded) { answers.push_back(pSucceeded); };
    services.reportAchievementProgress("achievement_MAYA", 100, answer);
    services.reportScore("leaderboard_classic", 900, answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "nothing is kept before the sign-in";
    EXPECT_TRUE(services.holdings().achievements.empty());
    EXPECT_FALSE(std::filesystem::exists(folder.path / LocalGameServices::DEFAULT_FILE));

    services.signIn(answer);
    EXPECT_TRUE(services.isSignedIn());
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
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        answers.clear();
        s.report();
        EXPECT_EQ(answers, std::vector<bool>{true});
    }
    answers.clear();
    services.reportAchievementProgress("achievement_ONE", std::numeric_limits<double>::quiet_NaN(), answer);
    services.reportAchievementProgress("", 100, answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));

    // Another run reads back what this one kept.
    const LocalGameServices again;
    EXPECT_FALSE(again.isSignedIn());
    EXPECT_EQ(again.holdings().achievements,
              (std::map<std::string, double>{{"achievement_MAYA", 100}, {"achievement_SCORE", 100}}));
    EXPECT_EQ(again.holdings().leaderboards,
              (std::map<std::string, std::int64_t>{{"leaderboard_classic", 900}, {"leaderboard_rapid", -5}}));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "Save/GameServices.json.tmp"));
}

TEST_F(LocalGameServicesTest, AFileThatIsNotOursStartsEmptyAndIsReplacedAtTheNextChange)
{
    for (const std::string& text : {std::string("{not json"), std::string("[1, 2]"),
                                    std::string(R"({"achievements": {"a": "x"}, "leaderboards": {"b": 1e900}})")}) {
        SCOPED_TRACE(text);
        write(LocalGameServices::DEFAULT_FILE, text);
        engine::LogCapture log;
        LocalGameServices services;
        EXPECT_TRUE(services.holdings().achievements.empty());
        EXPECT_TRUE(services.holdings().leaderboards.empty());
        services.signIn({});
        services.reportScore("leaderboard_builder", 12, {});
        const auto stored = nlohmann::json::parse(read(LocalGameServices::DEFAULT_FILE));
        EXPECT_EQ(stored["leaderboards"]["leaderboard_builder"], 12);
    }
}

TEST_F(LocalGameServicesTest, OnlyAChangeOrAFailedWriteWritesTheFileAgain)
{
    test::SimulatedDisk disk;
    LocalGameServices services(LocalGameServices::DEFAULT_FILE, disk);
    services.signIn({});
    std::vector<bool> answers;
    const auto answer = [&answers](bool pSucceeded) { answers.push_back(pSucceeded); };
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
        const std::size_t before = disk.steps.size();
        answers.clear();
        s.report();
        EXPECT_EQ(disk.steps.size() > before, s.writes);
        EXPECT_EQ(answers, std::vector<bool>{true});
    }

    // A write that fails is told, and the same report tries again rather than claiming the file holds it.
    disk.failAt = disk.steps.size();
    answers.clear();
    {
        engine::LogCapture log;
        services.reportAchievementProgress("achievement_MAYA", 60, answer);
    }
    services.reportAchievementProgress("achievement_MAYA", 60, answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    const auto files = disk.files();
    const auto stored = files.find(folder.path / LocalGameServices::DEFAULT_FILE);
    ASSERT_NE(stored, files.end());
    EXPECT_EQ(nlohmann::json::parse(stored->second)["achievements"]["achievement_MAYA"], 60);
}

TEST_F(LocalGameServicesTest, TheViewsShowWhatIsHeld)
{
    LocalGameServices services;
    services.signIn({});
    services.reportScore("leaderboard_rapid", 40, {});
    std::vector<LocalGameServices::View> shown;
    services.showAchievements();
    services.setViewer([&](LocalGameServices::View pView, const LocalGameServices::Holdings& pHoldings) {
        shown.push_back(pView);
        EXPECT_EQ(pHoldings.leaderboards.at("leaderboard_rapid"), 40);
    });
    services.showLeaderboards();
    services.showAchievements();
    EXPECT_EQ(shown, (std::vector{LocalGameServices::View::LEADERBOARDS, LocalGameServices::View::ACHIEVEMENTS}));
}

TEST_F(LocalGameServicesTest, AnalyticsEventsAreLoggedOneLineEach)
{
    engine::AnalyticsLog log;
    EXPECT_TRUE(log.logEvent("New Game", {{"Animaux", "BEAR"}, {"Scenario", "BUILDER"}}));
    EXPECT_TRUE(log.logEvent("New Game", {{"Animaux", "OWL"}, {"Scenario", "RAPID"}}));
    std::istringstream lines(read(engine::AnalyticsLog::DEFAULT_FILE));
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) {
        events.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "New Game");
    EXPECT_EQ(events[0]["parameters"]["Animaux"], "BEAR");
    EXPECT_EQ(events[1]["parameters"]["Scenario"], "RAPID");
}

}  // namespace
