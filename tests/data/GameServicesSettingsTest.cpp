/*
 * Checks the identifiers for achievements, leaderboards and the games list host, which
 * GameServicesSettings keeps in static state. The shipped file must give distinct identifiers, and
 * a file with a bad row must be refused with one error and no change to what was loaded. An
 * accepted file replaces the host setting for the whole process, so the last test loads the
 * shipped file again before it ends.
 */
#include "data/GameServicesSettings.h"

#include "data/SheetRows.h"
#include "platform/core/Log.h"
#include "platform/io/Assets.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using ACH = Constants::ACHIEVEMENTS;
using SCENARIO = Constants::SCENARIO_NAME;

TEST(GameServicesSettingsTest, TheShippedFileNamesEveryAchievementAndRankedModeApart)
{
    // A set drops duplicates, so its final size equals the number of insertions only if no two
    // identifiers are the same, even between an achievement and a leaderboard.
    std::set<std::string> identifiers;
    for (int id = 0; id < Constants::ACHIEVEMENTS_NUMBER; ++id) {
        const std::string identifier = GameServicesSettings::achievementId(static_cast<ACH>(id));
        // rfind with position 0 can match only at the start, so this is a prefix test; a result of
        // 0 means the prefix is there.
        EXPECT_EQ(identifier.rfind("orbolith.achievement.", 0), 0u) << identifier;
        identifiers.insert(identifier);
    }
    for (const SCENARIO ranked : {SCENARIO::RAPID, SCENARIO::CLASSIC, SCENARIO::BUILDER}) {
        identifiers.insert(GameServicesSettings::leaderboardId(ranked));
    }
    // The 3 stands for the ranked modes in the loop above. Unranked modes give an empty identifier
    // instead of an error.
    EXPECT_EQ(identifiers.size(), static_cast<std::size_t>(Constants::ACHIEVEMENTS_NUMBER + 3));
    EXPECT_TRUE(GameServicesSettings::leaderboardId(SCENARIO::TUTORIAL).empty());
    EXPECT_TRUE(GameServicesSettings::leaderboardId(SCENARIO::MISSION_HUNT).empty());
}

TEST(GameServicesSettingsTest, AFileWithABadRowIsRefusedWhole)
{
    const std::string before = GameServicesSettings::achievementId(ACH::MAYA);
    // Each case has one fault. In "given twice" both rows would be valid alone, and only the
    // repeated name makes the file bad.
    const struct {
        const char* fault;
        nlohmann::json rows;
    } cases[] = {
        {"not rows", nlohmann::json::object()},
        {"no identifier", nlohmann::json::parse(R"([{"Kind": "ACHIEVEMENT", "Name": "MAYA"}])")},
        {"empty identifier", nlohmann::json::parse(R"([{"Kind": "ACHIEVEMENT", "Name": "MAYA", "Identifier": ""}])")},
        {"unknown achievement",
         nlohmann::json::parse(R"([{"Kind": "ACHIEVEMENT", "Name": "INCA", "Identifier": "x"}])")},
        {"no leaderboard",
         nlohmann::json::parse(R"([{"Kind": "LEADERBOARD", "Name": "TUTORIAL", "Identifier": "x"}])")},
        {"unknown kind", nlohmann::json::parse(R"([{"Kind": "TROPHY", "Name": "MAYA", "Identifier": "x"}])")},
        {"given twice", nlohmann::json::parse(R"([{"Kind": "ACHIEVEMENT", "Name": "MAYA", "Identifier": "x"},
                                                  {"Kind": "ACHIEVEMENT", "Name": "MAYA", "Identifier": "y"}])")},
        {"a games list without its host",
         nlohmann::json::parse(R"([{"Kind": "GAMES_LIST", "Name": "ADDRESS", "Identifier": "x"}])")},
        {"a host that is more than a host",
         nlohmann::json::parse(R"([{"Kind": "GAMES_LIST", "Name": "HOST", "Identifier": "evil.test/x?y="}])")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A new capture for each case keeps the count of errors from adding up over the loop.
        engine::LogCapture log;
        EXPECT_FALSE(GameServicesSettings::load(c.rows, "test"));
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
        EXPECT_EQ(GameServicesSettings::achievementId(ACH::MAYA), before);
    }
}

TEST(GameServicesSettingsTest, TheGamesListHostIsAShippedSettingThatAFileReplaces)
{
    const std::string shipped = GameServicesSettings::gamesListHost();
    EXPECT_FALSE(shipped.empty());
    EXPECT_EQ(shipped.find_first_of("/?#@ "), std::string::npos) << shipped;
    ASSERT_TRUE(GameServicesSettings::load(
        nlohmann::json::parse(R"([{"Kind": "GAMES_LIST", "Name": "HOST", "Identifier": "127.0.0.1:8080"}])"), "test"));
    EXPECT_EQ(GameServicesSettings::gamesListHost(), "127.0.0.1:8080");
    // An empty array is a valid file. It leaves no host rather than keeping the previous one, so
    // loading replaces this setting and does not merge.
    ASSERT_TRUE(GameServicesSettings::load(nlohmann::json::array(), "test"));
    EXPECT_TRUE(GameServicesSettings::gamesListHost().empty());
    // The shipped settings again, for the tests that follow.
    const auto file = engine::Assets::path("data/" + std::string(GameServicesSettings::FILE) + ".json");
    const auto rows = SheetRows::load(file);
    // The check of `rows` comes first so that it is dereferenced only when the file could be read.
    ASSERT_TRUE(rows && GameServicesSettings::load(*rows, file.string()));
    EXPECT_EQ(GameServicesSettings::gamesListHost(), shipped);
}

}  // namespace
