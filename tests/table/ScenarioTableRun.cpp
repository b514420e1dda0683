// The scenario table: the scripted player plays every scenario on five seeds, each to its yardstick, and the
// table prints the days the wins took (min / median / max over the seeds) as assets/data/README.md shows them.
// Not part of the test command (a minute of play); scripts/scenario_table.sh builds and runs it.
#include "support/GameDriver.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

using driver::GameDriver;
using driver::ScriptedPlayer;
using SCENARIO = Constants::SCENARIO_NAME;

constexpr int SEEDS = 5;

// SCENARIO_TABLE_SEEDS=N plays seeds 1 to N (to weigh a content change on more games than the table shows).
int seedCount()
{
    const char* count = std::getenv("SCENARIO_TABLE_SEEDS");
    return count && std::atoi(count) > 0 ? std::atoi(count) : SEEDS;
}

std::string dayFigures(std::vector<int> pDays)
{
    if (pDays.empty()) {
        return "-";
    }
    std::ranges::sort(pDays);
    const std::size_t size = pDays.size();
    const double median = size % 2 == 1 ? pDays[size / 2] : (pDays[size / 2 - 1] + pDays[size / 2]) / 2.0;
    std::string middle = std::to_string(median);
    middle.erase(middle.find_last_not_of('0') + 1);
    if (middle.back() == '.') {
        middle.pop_back();
    }
    return std::to_string(pDays.front()) + " / " + middle + " / " + std::to_string(pDays.back());
}

// Every scenario on every seed: no invariant breaks, and each game is won within its yardstick and not under a
// tenth of it (a survival game by lasting to its end with a colony left). The rows print whatever the outcome, so a
// miss shows where the game stood.
TEST(ScenarioTable, EveryScenarioIsWonOnFiveSeeds)
{
    std::cout << "| scenario | yardstick | won | days (min / median / max) | where the misses stood |\n"
              << "|---|---|---|---|---|\n";
    for (int index = 0; index < Constants::SCENARIO_NUMBER + 1; ++index) {
        const auto scenario = static_cast<SCENARIO>(index);
        // SCENARIO_TABLE_ONLY=NAME plays that scenario alone (to follow one game).
        const char* only = std::getenv("SCENARIO_TABLE_ONLY");
        if (only && std::string(only) != Constants::toName(scenario)) {
            continue;
        }
        int limit = 0;
        std::vector<int> wins;
        std::string misses;
        for (int seed = 1; seed <= seedCount(); ++seed) {
            // SCENARIO_TABLE_SEED=N plays that seed alone.
            const char* oneSeed = std::getenv("SCENARIO_TABLE_SEED");
            if (oneSeed && std::atoi(oneSeed) != seed) {
                continue;
            }
            GameDriver run(static_cast<std::uint32_t>(seed));
            ScriptedPlayer player(run);
            // The rule tables are loaded with the first game.
            limit = ScriptedPlayer::yardstick(scenario);
            const ScriptedPlayer::Outcome outcome = player.play(scenario, limit);
            std::cerr << ScriptedPlayer::row(scenario, seed, limit, outcome) << "\n";
            EXPECT_TRUE(outcome.broken.empty()) << Constants::toName(scenario) << " seed " << seed;
            EXPECT_TRUE(outcome.won || outcome.survived)
                << Constants::toName(scenario) << " seed " << seed << ": " << outcome.goals;
            EXPECT_GE(outcome.days * 10, limit) << Constants::toName(scenario) << " seed " << seed << " too easy";
            if (outcome.won || outcome.survived) {
                wins.push_back(outcome.days);
            } else {
                misses += "seed " + std::to_string(seed) + (outcome.lost ? " lost day " : " open day ") +
                          std::to_string(outcome.days) + ": " + outcome.goals + "; ";
            }
        }
        std::cout << "| `" << Constants::toName(scenario) << "` | " << limit << " | " << wins.size() << "/"
                  << seedCount() << " | " << dayFigures(wins) << " | " << misses << " |\n";
        if (scenario != SCENARIO::TUTORIAL) {
            continue;
        }
        // The tutorial again, played by its hints alone.
        std::vector<int> hinted;
        std::string hintMisses;
        for (int seed = 1; seed <= SEEDS; ++seed) {
            GameDriver run(static_cast<std::uint32_t>(seed));
            ScriptedPlayer player(run);
            const ScriptedPlayer::HintedGame played = player.playByHints(limit);
            EXPECT_TRUE(played.outcome.broken.empty()) << "tutorial by its hints, seed " << seed;
            EXPECT_TRUE(played.outcome.won) << "tutorial by its hints, seed " << seed << ": " << played.outcome.goals;
            EXPECT_GE(played.outcome.days * 10, limit) << "tutorial by its hints, seed " << seed << " too easy";
            if (played.outcome.won) {
                hinted.push_back(played.outcome.days);
            } else {
                hintMisses += "seed " + std::to_string(seed) + " open day " + std::to_string(played.outcome.days) +
                              ": " + played.outcome.goals + "; ";
            }
        }
        std::cout << "| `TUTORIAL` by its hints | " << limit << " | " << hinted.size() << "/" << SEEDS << " | "
                  << dayFigures(hinted) << " | " << hintMisses << " |\n";
    }
}

}  // namespace
