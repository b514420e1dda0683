// The soak: a long headless run of the scripted player with random moves mixed in, saved and read back into a fresh
// world every hundred days. Every invariant holds every day, every read-back game writes the records it was read
// from and plays on, and the save's size follows what the world holds, never growing on its own. The test command
// runs 1,000 days; ORBOLITH_SOAK_DAYS sets another length (scripts/soak.sh runs 10,000 on the sanitizer build).

#include "support/Soak.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using driver::Soak;

// Tunable: the run's length in the test command.
constexpr int TEST_DAYS = 1000;
// Tunable: a save may take this many bytes for the profile and the game record, and this many for each thing the
// world holds (a planet, a slot, a structure, a civ, a faction, an asteroid); the soak's saves take 4.5 KB and 60
// to 90 bytes a thing. The game record alone (stock, research, the end screen's four histories of at most
// GameInfo::HISTORY_POINTS_MAX points) stays under its own bound however long the game.
constexpr std::size_t FIXED_BYTES = 8192;
constexpr std::size_t BYTES_PER_RECORD = 96;
constexpr std::size_t GAME_RECORD_BYTES = 24576;

int soakDays()
{
    const char* set = std::getenv("ORBOLITH_SOAK_DAYS");
    return set && std::atoi(set) > 0 ? std::atoi(set) : TEST_DAYS;
}

TEST(SoakTest, ThousandsOfDaysSavedAndReadBackKeepEveryInvariantAndABoundedSave)
{
    Soak::Settings settings;
    settings.days = soakDays();
    // The test command's run plays two games; the long run four of 2,500 days.
    settings.gameDays = settings.days <= TEST_DAYS ? TEST_DAYS / 2 : settings.gameDays;
    const Soak::Report report = Soak(settings).run();
    for (const std::string& fault : report.faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_EQ(report.days, settings.days);
    EXPECT_EQ(static_cast<std::size_t>(report.reloads), report.saves.size()) << "every save was read back";
    EXPECT_GE(static_cast<int>(report.saves.size()), settings.days / settings.saveEvery / 2);

    std::cout << "soak: " << report.days << " days, " << report.games << " games, " << report.reloads
              << " reloads\nsoak day, scenario, game day, save bytes, records (planets slots structures civs "
                 "factions asteroids), bytes a record\n";
    for (const Soak::Save& save : report.saves) {
        const std::size_t allowed = FIXED_BYTES + BYTES_PER_RECORD * static_cast<std::size_t>(save.records());
        EXPECT_LE(save.bytes, allowed) << "the save of soak day " << save.day << " outgrows its world";
        EXPECT_LE(save.entryBytes[2], GAME_RECORD_BYTES) << "the game record of soak day " << save.day;
        std::cout << "save " << save.day << ' ' << Constants::toName(save.scenario) << ' ' << save.gameDay << ' '
                  << save.bytes << ' ' << save.records() << " (" << save.planets << ' ' << save.slots << ' '
                  << save.structures << ' ' << save.civs << ' ' << save.factions << ' ' << save.asteroids << ") "
                  << save.bytes / static_cast<std::size_t>(std::max(1, save.records())) << "; entries";
        for (std::size_t index = 0; index < save.entryBytes.size(); ++index) {
            std::cout << ' ' << Soak::TAGS[index] << ' ' << save.entryBytes[index];
        }
        std::cout << '\n';
    }
    std::cout << "moves done / tried:";
    for (std::size_t index = 0; index < report.movesTried.size(); ++index) {
        std::cout << ' ' << driver::RandomActions::MOVE_NAMES[index] << ' ' << report.movesDone[index] << '/'
                  << report.movesTried[index];
    }
    std::cout << '\n';
    RecordProperty("days", report.days);
    RecordProperty("last_save_bytes", report.saves.empty() ? 0 : static_cast<int>(report.saves.back().bytes));
}

}  // namespace
