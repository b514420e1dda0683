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
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace apptest {

// The whole file as bytes ("" when it cannot be read), for comparing screenshots and reading recordings.
inline std::string readAll(const std::filesystem::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs pProgram with pArguments, its output written to pOut and pErr; pEnvironment ("NAME=value") replaces the
// test's own variables of those names.
inline RunResult runProgram(const std::filesystem::path& pProgram, std::vector<std::string> pArguments,
                            const std::filesystem::path& pOut, const std::filesystem::path& pErr,
                            std::vector<std::string> pEnvironment = {})
{
    pArguments.insert(pArguments.begin(), pProgram.string());
    std::vector<char*> argv;
    for (std::string& argument : pArguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const std::size_t given = pEnvironment.size();
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('=') + 1);
        bool replaced = false;
        for (std::size_t index = 0; index < given; ++index) {
            replaced = replaced || pEnvironment[index].starts_with(name);
        }
        if (!replaced) {
            pEnvironment.push_back(variable);
        }
    }
    std::vector<char*> envp;
    for (std::string& variable : pEnvironment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, pOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, pErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    RunResult result;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = readAll(pOut);
    result.err = readAll(pErr);
    return result;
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
