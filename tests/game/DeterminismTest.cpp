// A seeded year of the mid-game world with its factions must play exactly the game it played when the digest beside
// this file was recorded: an optimisation that changes any outcome fails here. Only a change of the rules
// themselves records the digest again (ORBOLITH_RECORD_DIGEST=1 writes it instead of comparing).

#include "support/GameDriver.h"
#include "support/WorldDigest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using driver::GameDriver;

constexpr std::uint32_t SEED = 24;
constexpr int PLANETS = 6;
constexpr int DAYS = 365;
// A short account every so many days, so that a difference shows the month it began in.
constexpr int CHECKPOINT_DAYS = 30;

std::filesystem::path digestFile()
{
    return std::filesystem::path(ORBOLITH_TEST_GAME_DIR) / "MidGameYear.digest.txt";
}

std::vector<std::string> linesOf(const std::string& pText)
{
    std::vector<std::string> lines;
    std::istringstream in(pText);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string playYear()
{
    GameDriver run(SEED);
    run.midGame(PLANETS);
    std::ostringstream text;
    for (int day = 1; day <= DAYS; ++day) {
        run.answerOffers();
        run.days(1);
        if (day % CHECKPOINT_DAYS == 0) {
            text << "checkpoint day " << run.game().nbDaysElapsed << " score " << run.game().getScore() << " civs "
                 << run.game().nbCiv << " stock";
            driver::appendResources(text, run.game().allResources.PrimaryResources());
            text << '\n';
        }
    }
    text << driver::worldDigest(run.game(), run.tasks());
    return text.str();
}

TEST(DeterminismTest, ASeededYearOfTheMidGameWorldPlaysTheRecordedGame)
{
    const std::string played = playYear();
    if (std::getenv("ORBOLITH_RECORD_DIGEST")) {
        std::ofstream(digestFile()) << played;
        GTEST_SKIP() << "recorded " << digestFile();
    }
    std::ifstream file(digestFile());
    ASSERT_TRUE(file) << "no digest at " << digestFile();
    std::ostringstream stored;
    stored << file.rdbuf();
    const std::vector<std::string> expected = linesOf(stored.str());
    const std::vector<std::string> actual = linesOf(played);
    for (std::size_t line = 0; line < std::min(expected.size(), actual.size()); ++line) {
        ASSERT_EQ(actual[line], expected[line]) << "first difference at line " << line + 1;
    }
    EXPECT_EQ(actual.size(), expected.size());
}

// The digest itself must tell games apart: another seed plays another year.
TEST(DeterminismTest, TheDigestTellsTwoSeedsApart)
{
    auto dayDigest = [](std::uint32_t pSeed) {
        GameDriver run(pSeed);
        run.midGame(2);
        run.days(20);
        return driver::worldDigest(run.game(), run.tasks());
    };
    EXPECT_EQ(dayDigest(3), dayDigest(3));
    EXPECT_NE(dayDigest(3), dayDigest(4));
}

}  // namespace
