// The save target's seeds are real games: three scenarios played some days by the game driver and saved as the
// game saves them. ORBOLITH_WRITE_SAVE_SEEDS=1 writes them again (after a change to what a save holds).

#include "entries/ContinuedGame.h"
#include "entries/FuzzTargets.h"
#include "entries/SaveFileFuzz.h"

#include "data/Constants.h"
#include "game/save/SaveType_GameInfo.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "game/save/SaveType_SolarSystem.h"
#include "platform/core/Log.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SimulatedDisk.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using SCENARIO = Constants::SCENARIO_NAME;

const struct Seed {
    SCENARIO scenario;
    int days;
    const char* file;
} SEEDS[] = {
    {SCENARIO::BUILDER, 8, "builder-day-8"},
    {SCENARIO::CLASSIC, 5, "classic-day-5"},
    {SCENARIO::RAPID, 3, "rapid-day-3"},
};

const fs::path FOLDER = fs::path(ORBOLITH_FUZZ_FOLDER) / "corpus" / "save_file";

std::string savedGame(const Seed& pSeed)
{
    FuzzTargets::userDir();
    driver::GameDriver play(7);
    play.generatedGame(pSeed.scenario, pSeed.days);
    test::SimulatedDisk disk;
    engine::SaveFile file(Constants::SAVE_FILENAME, disk);
    EXPECT_TRUE(GameManager::writeSave(file, play.game()));
    return disk.files().at(file.path());
}

std::string readBytes(const fs::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(SaveSeedsTest, EachSeedIsASavedGameThatContinuesForADay)
{
    const bool write = std::getenv("ORBOLITH_WRITE_SAVE_SEEDS") != nullptr;
    for (const Seed& seed : SEEDS) {
        SCOPED_TRACE(seed.file);
        const fs::path framed = FOLDER / (std::string(seed.file) + "-entries");
        if (write) {
            const std::string saved = savedGame(seed);
            std::ofstream(FOLDER / seed.file, std::ios::binary) << saved;
            std::ofstream(framed, std::ios::binary) << SaveFileFuzz::framedEntries(saved);
        }
        const std::string bytes = readBytes(FOLDER / seed.file);
        ASSERT_FALSE(bytes.empty());
        engine::LogCapture quiet;
        const ContinuedGame::Outcome outcome = ContinuedGame::play(bytes);
        EXPECT_TRUE(outcome.continued);
        EXPECT_EQ(outcome.daysPlayed, 1);
        // Framed as the target's play inputs are, the same entries make the same file again.
        const std::string entries = readBytes(framed);
        EXPECT_EQ(entries, SaveFileFuzz::framedEntries(bytes));
    }
}
