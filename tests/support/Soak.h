#pragma once
// A long run of the headless game: the scripted player plays a rotation of scenarios with seeded random moves mixed
// in, the driver's invariants are checked every day, and every so many days the game is saved, read back into a
// fresh world as the title's continue reads it, checked to write the same records again, and played on from
// there. A game that ends (won, lost, or at its day limit) or has run its share of days is followed by the next of
// the rotation. The size of
// every save is kept, with what the world held then.

#include "data/Constants.h"
#include "game/GameManager.h"
#include "game/save/SavedGame.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SimulatedDisk.h"
#include "support/GameDriver.h"
#include "support/RandomActions.h"
#include "support/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace driver {

class Soak {
public:
    using SCENARIO = Constants::SCENARIO_NAME;

    struct Settings {
        std::uint32_t seed = 1;
        int days = 1000;
        int saveEvery = 100;
        int movesPerDay = 1;
        // A game still open after this many days is left for the next of the rotation, as a player starts anew.
        int gameDays = 2500;
        // Long games first: the growth of one save over thousands of days is what the run is for.
        std::vector<SCENARIO> rotation = {
            SCENARIO::CLASSIC,           SCENARIO::BUILDER,      SCENARIO::CUSTOM, SCENARIO::MISSION_EXPLORER,
            SCENARIO::MISSION_TOTAL_WAR, SCENARIO::MISSION_ALLY, SCENARIO::RAPID,  SCENARIO::MISSION_SURVIVOR};
    };

    // One save: when it was made, how large it was and what the world held.
    struct Save {
        int day = 0;
        int gameDay = 0;
        SCENARIO scenario = SCENARIO::CLASSIC;
        std::size_t bytes = 0;
        // Each entry's bytes, in the order of TAGS: the solar system, the profile, the game record.
        std::array<std::size_t, 3> entryBytes{};
        int planets = 0;
        int slots = 0;
        int structures = 0;
        int civs = 0;
        int factions = 0;
        int asteroids = 0;
        // The things a save writes one record for: planets, slots, structures, civs, factions, asteroids.
        int records() const { return planets + slots + structures + civs + factions + asteroids; }
    };

    struct Report {
        int days = 0;
        int games = 0;
        int reloads = 0;
        std::vector<Save> saves;
        // Each fault in words, with the day it was seen; the run stops at the first.
        std::vector<std::string> faults;
        std::array<int, 12> movesTried{};
        std::array<int, 12> movesDone{};
    };

    explicit Soak(Settings pSettings) : settings(std::move(pSettings)), moves(settings.seed) {}

    Report run()
    {
        startGame();
        while (report.days < settings.days && report.faults.empty()) {
            // The careless player moves first each morning and answers the waiting offer on odd days; the
            // scripted player then plays its day, answering what is left.
            moves.play(settings.movesPerDay);
            if (report.days % 2 != 0) {
                moves.answerWaitingOffer();
            }
            player->playDay();
            if (!playADay()) {
                fault("the clock stopped");
                break;
            }
            ++report.days;
            if (const std::vector<std::string> broken = world->brokenInvariants(); !broken.empty()) {
                fault("an invariant broke: " + joined(broken));
                break;
            }
            if (ended()) {
                startGame();
                continue;
            }
            savePending = savePending || report.days % settings.saveEvery == 0;
            // A ship between planets cannot be saved: the save waits for a day it can.
            if (savePending && world->controller().canSave()) {
                savePending = false;
                saveAndReload();
            }
        }
        report.movesTried = moves.tried();
        report.movesDone = moves.done();
        return report;
    }

    static constexpr std::array<const char*, 3> TAGS = {"SolarSystem", "PlayerInfo", "GameInfo"};

private:
    // Tunable: a frame of a second of game time, whose timers catch up within it.
    static constexpr float FRAME_SECONDS = 1.0f;

    // A day of frames, as the game's own timers run it: the clock's ticks, the asteroids' drift and their bound
    // check, the food history. The map's marks follow each new day. False when the day does not come.
    bool playADay()
    {
        GameInfo& game = world->game();
        const auto target = game.nbDaysElapsed + 1;
        const int frames = world->controller().PeriodTime() / Constants::TICKS_PER_SECOND + 1;
        for (int frame = 0; frame < 2 * frames && game.nbDaysElapsed < target; ++frame) {
            engine::Engine::frame(FRAME_SECONDS);
            if (game.nbDaysElapsed >= target) {
                world->lookAround();
            }
        }
        return game.nbDaysElapsed >= target || ended();
    }

    // A record's bytes either side of where two writes part, printable, so a fault names the field.
    static std::string around(const std::string& pRecord, std::ptrdiff_t pAt)
    {
        constexpr std::ptrdiff_t SPAN = 48;
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, pAt - SPAN);
        const std::ptrdiff_t to = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(pRecord.size()), pAt + SPAN);
        std::string text;
        for (std::ptrdiff_t index = from; index < to; ++index) {
            const auto byte = static_cast<unsigned char>(pRecord[static_cast<std::size_t>(index)]);
            text += byte >= 32 && byte < 127 ? std::string(1, static_cast<char>(byte)) : "\\x" + hex(byte);
        }
        return text;
    }

    static std::string hex(unsigned char pByte)
    {
        constexpr const char* DIGITS = "0123456789abcdef";
        return {DIGITS[pByte >> 4], DIGITS[pByte & 15]};
    }

    static std::string joined(const std::vector<std::string>& pLines)
    {
        std::string text;
        for (const std::string& line : pLines) {
            text += line + "; ";
        }
        return text;
    }

    std::string where() const
    {
        const GameInfo* game = GameInfo::Instance();
        return "soak day " + std::to_string(report.days) + ", " + std::string(Constants::toName(scenario)) + " day " +
               std::to_string(game ? game->nbDaysElapsed : -1);
    }
    void fault(const std::string& pText) { report.faults.push_back(where() + ": " + pText); }

    // A game the end screen would close: won, lost, or over at its day limit.
    bool ended() const
    {
        GameInfo& game = world->game();
        return game.gameover || game.hasReachedVictory() || player->lost() || game.nbDaysElapsed >= settings.gameDays;
    }

    std::uint32_t worldSeed() const
    {
        return settings.seed * 7919u + static_cast<std::uint32_t>(report.days) * 31u +
               static_cast<std::uint32_t>(report.games);
    }

    // A fresh world (the previous one gone first) and the players bound to it.
    void freshWorld()
    {
        player.reset();
        world.reset();
        world = std::make_unique<GameDriver>(worldSeed());
        player = std::make_unique<ScriptedPlayer>(*world);
        moves.rebind(*world);
    }

    void startGame()
    {
        scenario = settings.rotation[static_cast<std::size_t>(report.games) % settings.rotation.size()];
        ++report.games;
        freshWorld();
        world->newGame(scenario);
    }

    static std::vector<std::string> entries(engine::SaveFile& pFile)
    {
        std::vector<std::string> all;
        for (const char* tag : TAGS) {
            std::string bytes;
            all.push_back(pFile.entry(tag, bytes) == engine::SaveFile::LoadStatus::LOADED ? bytes : "missing");
        }
        return all;
    }

    Save measure(std::size_t pBytes) const
    {
        const GameInfo& game = world->game();
        const SolarSystem& system = *game.CurrentSolarSystem();
        Save save{report.days, static_cast<int>(game.nbDaysElapsed), scenario, pBytes};
        for (const auto& planet : system.planets) {
            ++save.planets;
            save.slots += static_cast<int>(planet->slots.size());
            save.civs += static_cast<int>(planet->listOfCiv.size());
            for (const auto& place : planet->slots) {
                save.structures += place->hasStructure() ? 1 : 0;
            }
        }
        save.factions = static_cast<int>(system.factions.size());
        save.asteroids = static_cast<int>(system.interestPoints.size());
        return save;
    }

    // Saved as the game saves, read into a fresh world as the title reads it, scheduled as the game scene's
    // controller schedules a read game, and written again: the records must come back the same.
    void saveAndReload()
    {
        // The totals a load computes again on every planet, which the saved world gets too.
        for (const auto& planet : world->game().CurrentSolarSystem()->planets) {
            planet->UpdateMainResources();
        }
        test::SimulatedDisk disk;
        engine::SaveFile file(Constants::SAVE_FILENAME, disk);
        if (!GameManager::writeSave(file, world->game())) {
            fault("the game could not be saved");
            return;
        }
        const std::size_t bytes = disk.files().at(file.path()).size();
        const std::vector<std::string> saved = entries(file);
        report.saves.push_back(measure(bytes));
        for (std::size_t index = 0; index < saved.size(); ++index) {
            report.saves.back().entryBytes[index] = saved[index].size();
        }
        const auto day = world->game().nbDaysElapsed;
        const auto time = world->game().time;

        freshWorld();
        using Status = engine::SaveFile::LoadStatus;
        engine::SaveFile read(Constants::SAVE_FILENAME, disk);
        if (SavedGame::loadPlayerInfo(read) != Status::LOADED || SavedGame::loadGame(read) != Status::LOADED) {
            fault("the save did not load");
            return;
        }
        GameInfo& game = world->game();
        if (!game.CurrentSolarSystem() || game.gameover || game.nbDaysElapsed != day || game.time != time) {
            fault("the loaded save is not the game in play");
            return;
        }
        ++report.reloads;
        GameManager& controller = world->controller();
        controller.StartNewGame();
        for (const auto& planet : game.CurrentSolarSystem()->planets) {
            for (const auto& place : planet->slots) {
                if (place->hasStructure() && !place->listOfAffectedCiv.empty()) {
                    controller.AddStructureForProduction(*place->structure);
                }
            }
        }
        controller.gameState = GameManager::GAME_STATE::PLAY;
        if (const std::vector<std::string> broken = world->brokenInvariants(); !broken.empty()) {
            fault("the loaded game breaks an invariant: " + joined(broken));
            return;
        }
        test::SimulatedDisk again;
        engine::SaveFile rewritten(Constants::SAVE_FILENAME, again);
        if (!GameManager::writeSave(rewritten, game) || entries(rewritten) != saved) {
            std::string differing;
            const std::vector<std::string> now = entries(rewritten);
            for (std::size_t index = 0; index < now.size(); ++index) {
                if (now[index] != saved[index]) {
                    const auto parted = std::ranges::mismatch(now[index], saved[index]).in1 - now[index].begin();
                    differing += std::string(TAGS[index]) + " (" + std::to_string(saved[index].size()) +
                                 " bytes read, " + std::to_string(now[index].size()) + " written, parting at " +
                                 std::to_string(parted) + ": read \"" + around(saved[index], parted) +
                                 "\", written \"" + around(now[index], parted) + "\") ";
                }
            }
            fault("the loaded game writes other records: " + differing);
        }
    }

    Settings settings;
    Report report;
    std::unique_ptr<GameDriver> world;
    std::unique_ptr<ScriptedPlayer> player;
    RandomActions moves;
    SCENARIO scenario = SCENARIO::CLASSIC;
    bool savePending = false;
};

}  // namespace driver
