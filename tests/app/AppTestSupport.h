#pragma once
// Small helpers the game's run and replay tests share.

#include "app/ProfileVersion.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "model/PlayerInfo.h"
#include "platform/io/AppInfo.h"
#include "platform/io/SaveWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace apptest {

// The whole file as bytes ("" when it cannot be read), for comparing screenshots and reading recordings.
inline std::string readAll(const std::filesystem::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A profile a player has built up: best results, the tutorial done, resources unlocked, achievements under way,
// options changed; at the application's version, as the title leaves it.
inline PlayerInfo storedProfile()
{
    PlayerInfo profile;
    profile.UpdateHighscore(800, Constants::CIV_TYPES::BEAR, Constants::SCENARIO_NAME::TUTORIAL);
    profile.UpdateHighscore(5400, Constants::CIV_TYPES::OWL, Constants::SCENARIO_NAME::CLASSIC);
    profile.UpdateHighscore(3100, 42, Constants::CIV_TYPES::MOLE, Constants::SCENARIO_NAME::MISSION_POPULATION);
    for (const auto type :
         {Constants::RESOURCE_TYPES::WOOD, Constants::RESOURCE_TYPES::STEEL, Constants::RESOURCE_TYPES::COMPUTER}) {
        profile.resourceUnlocked[static_cast<std::size_t>(type)] = true;
    }
    profile.achievementsValue[static_cast<std::size_t>(Constants::ACHIEVEMENTS::ONE_CHALLENGE)] = 1;
    profile.soundOn = false;
    profile.musicOn = false;
    profile.temperatureMode = Constants::TEMPERATURE_MODE::FAHRENHEIT;
    profile.decalTopUI = true;
    profile.setVersion(app::ProfileVersion::fromAppVersion(engine::AppInfo::version()));
    return profile;
}

inline std::string profileBytes(const PlayerInfo& pProfile)
{
    engine::SaveWriter writer;
    engine::SaveType<PlayerInfo>::write(pProfile, writer);
    return writer.takeBytes();
}

// What a game may add to a profile it started with leaves every stored value there: the best results, the
// unlocked resources, the achievements' progress and the options.
inline ::testing::AssertionResult keepsProfile(const PlayerInfo& pNow, const PlayerInfo& pStored)
{
    for (std::size_t i = 0; i < pStored.scenarioVictoryStats.size(); ++i) {
        if (pNow.scenarioVictoryStats[i].score < pStored.scenarioVictoryStats[i].score) {
            return ::testing::AssertionFailure() << "the best score of scenario " << i << " is lost";
        }
    }
    for (std::size_t i = 0; i < pStored.resourceUnlocked.size(); ++i) {
        if (pStored.resourceUnlocked[i] && !pNow.resourceUnlocked[i]) {
            return ::testing::AssertionFailure() << "resource " << i << " is locked again";
        }
    }
    for (std::size_t i = 0; i < pStored.achievementsValue.size(); ++i) {
        if (pNow.achievementsValue[i] < pStored.achievementsValue[i]) {
            return ::testing::AssertionFailure() << "achievement " << i << " went back";
        }
    }
    if (pNow.isFirstPlayerGame() || pNow.SoundOn() != pStored.SoundOn() || pNow.MusicOn() != pStored.MusicOn() ||
        pNow.TemperatureMode() != pStored.TemperatureMode() || pNow.DecalTopUI() != pStored.DecalTopUI()) {
        return ::testing::AssertionFailure() << "the finished tutorial or the options are lost";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace apptest
