// A whole game through the save file: written, read back into a fresh world and written again it gives the same
// bytes, and the loaded world plays on exactly as the original; a save file cut or damaged anywhere never loads
// a mixed world.

#include "game/SoundManager.h"
#include "game/save/SaveType_GameInfo.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "game/save/SaveType_SolarSystem.h"
#include "game/save/SavedGame.h"
#include "model/BoardSignStructure.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/io/SaveFile.h"
#include "platform/io/SaveWorker.h"
#include "platform/io/SimulatedDisk.h"
#include "platform/io/UserDir.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// A profile entry holding only its first three values: read into the live profile, it would have taken them
// and stopped half-way.
struct ProfileStart {};
template <>
struct engine::SaveType<ProfileStart> {
    static void write(const ProfileStart&, engine::SaveWriter& pWriter)
    {
        pWriter.write(2.0f);
        pWriter.write(true);
        pWriter.write(true);
    }
    static void read(engine::SaveReader&, ProfileStart&) {}
};

namespace {

using driver::GameDriver;
using NAMES = Constants::STRUCTURE_NAMES;
using RES = Constants::RESOURCE_TYPES;
using Status = engine::SaveFile::LoadStatus;

constexpr const char* TAGS[] = {"SolarSystem", "PlayerInfo", "GameInfo"};
constexpr std::uint32_t WORLD_SEED = 21;
constexpr std::uint32_t REPLAY_SEED = 4242;

std::string fileBytes()
{
    std::ifstream in(engine::UserDir::path(Constants::SAVE_FILENAME), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void putFile(const std::string& pBytes)
{
    std::ofstream out(engine::UserDir::path(Constants::SAVE_FILENAME), std::ios::binary | std::ios::trunc);
    out << pBytes;
}

std::vector<std::string> entries(engine::SaveFile& file)
{
    std::vector<std::string> all;
    for (const char* tag : TAGS) {
        std::string bytes;
        EXPECT_EQ(file.entry(tag, bytes), Status::LOADED) << tag;
        all.push_back(bytes);
    }
    return all;
}

std::vector<std::string> entries()
{
    engine::SaveFile file(Constants::SAVE_FILENAME);
    return entries(file);
}

std::string savetestBytes(const PlayerInfo& pProfile)
{
    engine::SaveWriter writer;
    engine::SaveType<PlayerInfo>::write(pProfile, writer);
    return writer.takeBytes();
}

Slot* revealedEmptySlot(Planet& pPlanet)
{
    for (const auto& slot : pPlanet.slots) {
        if (!slot->hasStructure() && slot->isVisibleByPlayer) {
            return slot.get();
        }
    }
    return nullptr;
}

// The totals a load recomputes on every planet, which the original gets at the save point too: a planet no
// one has touched since it was generated has not counted its deposits yet.
void recomputeTotals(GameDriver& pPlay)
{
    for (const auto& planet : pPlay.game().CurrentSolarSystem()->planets) {
        planet->UpdateMainResources();
    }
}

// The schedule as a controller made at load builds it: every worked structure from its last production, in
// slot order. The original gets the same at the save point, so both draw their randoms in one order.
void rebuildSchedule(GameDriver& pPlay)
{
    pPlay.controller().StartNewGame();
    for (const auto& planet : pPlay.game().CurrentSolarSystem()->planets) {
        for (const auto& slot : planet->slots) {
            if (slot->hasStructure() && !slot->listOfAffectedCiv.empty()) {
                pPlay.controller().AddStructureForProduction(*slot->structure);
            }
        }
    }
}

// What a game that plays on alike must agree on.
std::string stateOf(const GameInfo& pGame)
{
    std::ostringstream state;
    state << "day " << pGame.nbDaysElapsed << " time " << pGame.time << " score " << pGame.getScore() << " civs "
          << pGame.nbCiv << " ascension " << pGame.AscensionLevel() << "\nstock";
    for (const Resource& resource : pGame.allResources.PrimaryResources()) {
        state << ' ' << resource.Quantity();
    }
    const SolarSystem& system = *pGame.CurrentSolarSystem();
    for (const auto& faction : system.factions) {
        state << "\nfaction " << Constants::toName(faction->civType) << " xp " << faction->xp << " level "
              << faction->level << " techno " << faction->techno << " military " << faction->military << " life "
              << faction->life << " satisfaction " << faction->satisfaction << " population " << faction->population
              << " planets " << faction->listOfPlanets.size() << " actions " << faction->listOfActionAcquiered.size();
    }
    for (const auto& planet : system.planets) {
        state << "\nplanet " << planet->name << " humans " << planet->nbHuman << " life " << planet->Life()
              << " shield " << planet->ShieldValue() << " colonised " << planet->isColonized;
    }
    state << "\nasteroids " << system.interestPoints.size();
    return state.str();
}

class GameSaveTest : public ::testing::Test {
protected:
    // A played game with every kind of record the save must carry, at a point where it may be saved.
    void playToTheSavePoint(GameDriver& pPlay)
    {
        pPlay.generatedGame(Constants::SCENARIO_NAME::BUILDER, 100);
        GameInfo& game = pPlay.game();
        Planet& home = pPlay.firstPlanet();
        ASSERT_FALSE(game.CurrentSolarSystem()->factions.empty());
        ASSERT_FALSE(game.CurrentSolarSystem()->interestPoints.empty());
        const GoogleSheetDatabase& lookups = *GoogleSheetDatabase::Instance;

        // The starting ship has flown in and landed; a second one stands docked with goods aboard.
        Slot* dock = revealedEmptySlot(home);
        ASSERT_NE(dock, nullptr);
        auto ship = std::make_unique<StarshipStructure>(lookups.getStructure(NAMES::SHIP, 1), dock);
        ship->setIsConstruct(true);
        ship->addResource(Resource(RES::WOOD, 12));
        StarshipStructure& docked = *ship;
        dock->addStructure(std::move(ship));
        docked.Activate(true);

        Slot* board = revealedEmptySlot(home);
        ASSERT_NE(board, nullptr);
        auto sign = std::make_unique<BoardSignStructure>(lookups.getStructure(NAMES::SIGN_BOARD, 1), board);
        sign->setIsConstruct(true);
        sign->setEditFieldText("Nouvelle Terre <b>");
        board->addStructure(std::move(sign));

        for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
            game.allResources.getResource(static_cast<RES>(type))->setQuantity(50000);
        }
        ArtificialStructure* off = pPlay.buildOnEmptySlot(home, NAMES::BASIC_ENERGY);
        ASSERT_NE(off, nullptr);
        off->construct();
        off->Activate(false);

        // Tasks are not saved: no offer waits and none is accepted.
        pPlay.answerOffers();
        ASSERT_FALSE(pPlay.tasks().hasATaskToDisplayed());
        ASSERT_TRUE(pPlay.controller().canSave());
    }
};

TEST_F(GameSaveTest, ALoadedGameSavesTheSameBytesAndPlaysOnAsTheOriginal)
{
    std::string saved;
    std::vector<std::string> savedEntries;
    std::string original;
    {
        GameDriver play(WORLD_SEED);
        playToTheSavePoint(play);
        recomputeTotals(play);
        rebuildSchedule(play);
        const int saves = play.controller().getNbSaves();
        play.controller().Save();
        ASSERT_EQ(play.controller().getNbSaves(), saves + 1);
        // Read from the disk, once the worker has written it.
        engine::SaveWorker::shared().waitIdle();
        saved = fileBytes();
        savedEntries = entries();
        RecordProperty("late_game_save_bytes", static_cast<int>(saved.size()));

        engine::Random::seed(REPLAY_SEED);
        ListExtension::seed(static_cast<int>(REPLAY_SEED));
        for (int day = 0; day < 50; ++day) {
            play.answerOffers();
            play.days(1);
        }
        original = stateOf(play.game());
    }

    GameDriver play(WORLD_SEED);
    putFile(saved);
    engine::SaveFile file(Constants::SAVE_FILENAME);
    ASSERT_EQ(SavedGame::loadPlayerInfo(file), Status::LOADED);
    ASSERT_EQ(SavedGame::loadGame(file), Status::LOADED);
    ASSERT_NE(play.game().CurrentSolarSystem(), nullptr);
    play.controller().gameState = GameManager::GAME_STATE::PLAY;
    rebuildSchedule(play);
    EXPECT_TRUE(play.brokenInvariants().empty()) << ::testing::PrintToString(play.brokenInvariants());

    // What the world holds came back: the docked ship's goods, the switched-off plant, the sign's text.
    bool cargo = false;
    bool switchedOff = false;
    bool text = false;
    for (const auto& slot : play.firstPlanet().slots) {
        if (auto* ship = dynamic_cast<StarshipStructure*>(slot->structure.get())) {
            cargo = cargo || ship->getResourceInCargo(Resource(RES::WOOD, 0)).Quantity() == 12;
        } else if (auto* sign = dynamic_cast<BoardSignStructure*>(slot->structure.get())) {
            text = sign->EditFieldText() == "Nouvelle Terre <b>";
        } else if (slot->structureName == NAMES::BASIC_ENERGY) {
            switchedOff = switchedOff || !slot->structure->IsActive();
        }
    }
    EXPECT_TRUE(cargo);
    EXPECT_TRUE(switchedOff);
    EXPECT_TRUE(text);

    play.controller().Save();
    EXPECT_EQ(entries(), savedEntries) << "saved again, the loaded world writes the same records";

    engine::Random::seed(REPLAY_SEED);
    ListExtension::seed(static_cast<int>(REPLAY_SEED));
    for (int day = 0; day < 50; ++day) {
        play.answerOffers();
        play.days(1);
    }
    EXPECT_EQ(stateOf(play.game()), original);
}

// A cut damages the whole file; a flipped byte damages its entry alone, and the others still load, each whole.
TEST_F(GameSaveTest, ASaveFileCutOrDamagedAnywhereNeverLoadsAMixedWorld)
{
    GameDriver play(WORLD_SEED);
    play.generatedGame(Constants::SCENARIO_NAME::BUILDER, 2);
    test::SimulatedDisk written;
    engine::SaveFile writtenFile(Constants::SAVE_FILENAME, written);
    ASSERT_TRUE(GameManager::writeSave(writtenFile, play.game()));
    const std::string saved = written.files().at(writtenFile.path());
    const std::string profileSaved = savetestBytes(PlayerInfo::Instance());
    // The game as the intact file loads it, relinked.
    const auto bytesOfGame = [] {
        engine::SaveWriter game;
        engine::SaveType<GameInfo>::write(*GameInfo::Instance(), game);
        engine::SaveType<SolarSystem>::write(*GameInfo::Instance()->CurrentSolarSystem(), game);
        return game.takeBytes();
    };
    ASSERT_EQ(SavedGame::loadGame(writtenFile), Status::LOADED);
    const std::string gameSaved = bytesOfGame();

    play.newGame();
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.UpdateHighscore(321, Constants::CIV_TYPES::OWL, Constants::SCENARIO_NAME::RAPID);
    const PlayerInfo profileBefore = profile;
    const std::string profileBeforeBytes = savetestBytes(profile);
    engine::LogCapture quiet;
    const auto expectWholeOrNothing = [&](const std::string& pBytes, bool pCut) {
        test::SimulatedDisk disk;
        engine::SaveFile file(Constants::SAVE_FILENAME, disk);
        disk.putSynced(file.path(), pBytes);
        GameInfo* running = GameInfo::Instance();
        if (SavedGame::loadPlayerInfo(file) == Status::LOADED) {
            EXPECT_FALSE(pCut);
            EXPECT_EQ(savetestBytes(profile), profileSaved) << "a profile loads whole";
        } else {
            EXPECT_EQ(savetestBytes(profile), profileBeforeBytes) << "the profile is kept";
        }
        if (SavedGame::loadGame(file) == Status::LOADED) {
            EXPECT_FALSE(pCut);
            GameInfo& loaded = *GameInfo::Instance();
            ASSERT_NE(loaded.CurrentSolarSystem(), nullptr) << "a game loads with its system";
            EXPECT_EQ(bytesOfGame(), gameSaved) << "a game loads whole";
        } else {
            EXPECT_EQ(GameInfo::Instance(), running) << "the running game is kept";
        }
        profile = profileBefore;
    };
    for (std::size_t length = 0; length < saved.size(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        expectWholeOrNothing(saved.substr(0, length), true);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    for (std::size_t at = 0; at < saved.size(); ++at) {
        SCOPED_TRACE("byte flipped at " + std::to_string(at));
        std::string flipped = saved;
        flipped[at] = static_cast<char>(flipped[at] ^ 0x5A);
        expectWholeOrNothing(flipped, false);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

// The real game's save stopped at every step, by a failing step or by a power cut that loses what was not synced,
// over an older save of the same game: the file then loads the old save or the new one in full.
TEST_F(GameSaveTest, AGameSaveStoppedAtAnyStepLeavesTheOldOrTheNewSaveInFull)
{
    GameDriver play(WORLD_SEED);
    play.generatedGame(Constants::SCENARIO_NAME::BUILDER, 10);
    const std::string fileName = Constants::SAVE_FILENAME;
    test::SimulatedDisk older;
    {
        engine::SaveFile file(fileName, older);
        ASSERT_TRUE(GameManager::writeSave(file, play.game()));
        older.steps.clear();
    }
    const auto entriesOf = [&](test::SimulatedDisk& pDisk) {
        engine::SaveFile file(fileName, pDisk);
        std::vector<std::string> all;
        for (const char* tag : TAGS) {
            std::string bytes;
            all.push_back(file.entry(tag, bytes) == Status::LOADED ? bytes : std::string("missing"));
        }
        return all;
    };
    const std::vector<std::string> oldEntries = entriesOf(older);
    play.days(10);
    test::SimulatedDisk probe = older;
    engine::SaveFile probeFile(fileName, probe);
    ASSERT_TRUE(GameManager::writeSave(probeFile, play.game()));
    const std::vector<std::string> newEntries = entriesOf(probe);
    ASSERT_NE(oldEntries, newEntries);
    const std::vector<std::string> steps = probe.steps;

    // Whatever the disk holds loads whole, as one of the two saves, into a fresh world.
    const auto expectOldOrNew = [&](test::SimulatedDisk& pDisk) {
        for (test::SimulatedDisk state : pDisk.statesAfterCrash()) {
            engine::LogCapture log;
            const std::vector<std::string> held = entriesOf(state);
            EXPECT_TRUE(held == oldEntries || held == newEntries);
            engine::SaveFile file(fileName, state);
            auto record = std::make_unique<GameInfo>();
            EXPECT_EQ(file.loadInto("GameInfo", *record), Status::LOADED);
            auto system = std::make_unique<SolarSystem>();
            EXPECT_EQ(file.loadInto("SolarSystem", *system), Status::LOADED);
        }
    };
    // Here and now, and handed to the save worker as the game in play saves: a crash there stops the write alike.
    for (const bool offTheFrame : {false, true}) {
        SCOPED_TRACE(offTheFrame ? "on the save worker" : "here");
        const auto save = [&](engine::SaveFile& pFile) {
            engine::LogCapture log;
            (void)GameManager::writeSave(pFile, play.game(), offTheFrame);
            engine::SaveWorker::shared().waitIdle();
        };
        for (std::size_t at = 0; at < steps.size(); ++at) {
            SCOPED_TRACE("failing " + steps[at]);
            test::SimulatedDisk disk = older;
            disk.failAt = at;
            engine::SaveFile file(fileName, disk);
            save(file);
            expectOldOrNew(disk);
        }
        for (std::size_t at = 0; at < steps.size(); ++at) {
            SCOPED_TRACE("power cut before " + steps[at]);
            test::SimulatedDisk disk = older;
            disk.crashAt = at;
            engine::SaveFile file(fileName, disk);
            try {
                save(file);
            } catch (const test::SimulatedCrash&) {
            }
            expectOldOrNew(disk);
        }
    }
}

// A civ's task is what it shows doing: a switched-off building's civs wait, a mine dug out sets them idle. Read back,
// they go on showing that rather than the work their building would give, and the save is written the same again.
TEST_F(GameSaveTest, CivsComeBackFromASaveDoingWhatTheyWereDoing)
{
    using TASK = Constants::CIV_TASK;
    struct Case {
        const char* what;
        std::function<void(Slot&)> change;
        TASK shown;
    };
    const Case cases[] = {
        {"switched off", [](Slot& pSlot) { pSlot.structure->Activate(false); }, TASK::NONE},
        {"dug out", [](Slot& pSlot) { pSlot.listOfMinableRessources.clear(); }, TASK::IDLE},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        GameDriver play(WORLD_SEED);
        play.midGame(1, 0);
        Slot* mine = nullptr;
        for (const auto& slot : play.firstPlanet().slots) {
            if (slot->structureName == NAMES::BASIC_MINE && !slot->listOfAffectedCiv.empty()) {
                mine = slot.get();
                break;
            }
        }
        ASSERT_NE(mine, nullptr);
        play.days(1);
        ASSERT_TRUE(mine->structure->IsActive());
        each.change(*mine);
        play.days(2);
        const int index = mine->indexInPlanet;
        for (const Civ* civ : mine->listOfAffectedCiv) {
            ASSERT_EQ(civ->Task(), each.shown) << "before the save";
        }
        test::SimulatedDisk disk;
        engine::SaveFile file(Constants::SAVE_FILENAME, disk);
        ASSERT_TRUE(GameManager::writeSave(file, play.game()));
        const std::string saved = disk.files().at(file.path());

        ASSERT_EQ(SavedGame::loadGame(file), Status::LOADED);
        const Slot& loaded = play.slot(play.firstPlanet(), index);
        ASSERT_FALSE(loaded.listOfAffectedCiv.empty());
        for (const Civ* civ : loaded.listOfAffectedCiv) {
            EXPECT_EQ(civ->Task(), each.shown) << "read back";
        }
        test::SimulatedDisk again;
        engine::SaveFile rewritten(Constants::SAVE_FILENAME, again);
        ASSERT_TRUE(GameManager::writeSave(rewritten, play.game()));
        EXPECT_TRUE(again.files().at(rewritten.path()) == saved) << "written again, the same bytes";
    }
}

// A faction raises its planets' shields by buying them, not by building: read back, a planet keeps the shield its
// faction bought, and the next day's recharge leaves it whole.
TEST_F(GameSaveTest, AFactionPlanetKeepsItsBoughtShieldThroughASave)
{
    constexpr int BOUGHT = 150;
    GameDriver play(WORLD_SEED);
    play.midGame(1, 1);
    Planet& held = *play.game().CurrentSolarSystem()->factions.front()->listOfPlanets.front();
    const std::string name = held.name;
    held.setMaxShieldValue(BOUGHT);
    held.setShieldValue(BOUGHT);
    test::SimulatedDisk disk;
    engine::SaveFile file(Constants::SAVE_FILENAME, disk);
    ASSERT_TRUE(GameManager::writeSave(file, play.game()));

    ASSERT_EQ(SavedGame::loadGame(file), Status::LOADED);
    const Planet* loaded = nullptr;
    for (const auto& planet : play.game().CurrentSolarSystem()->planets) {
        loaded = planet->name == name ? planet.get() : loaded;
    }
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->MaxShieldValue(), BOUGHT);
    EXPECT_EQ(loaded->ShieldValue(), BOUGHT);
    play.controller().StartNewGame();
    play.controller().gameState = GameManager::GAME_STATE::PLAY;
    play.days(1);
    EXPECT_EQ(loaded->ShieldValue(), BOUGHT) << "the day's recharge holds it at its maximum";
}

// A shield stays up until its planet's next day when what held it is gone (its building lost, its faction gone):
// saved in between, it comes back up, the reloaded game writes the records it was read from, and the next day's
// recharge lowers it as it would have.
TEST_F(GameSaveTest, AShieldAboveItsFallenMaximumComesBackUpUntilTheNextDay)
{
    constexpr int HELD = 50;
    GameDriver play(WORLD_SEED);
    play.midGame(1, 1);
    const auto shieldOf = [&](const std::string& pName) {
        for (const auto& planet : play.game().CurrentSolarSystem()->planets) {
            if (planet->name == pName) {
                return std::pair{planet->ShieldValue(), planet->MaxShieldValue()};
            }
        }
        return std::pair{-1, -1};
    };
    Planet& home = play.firstPlanet();
    const std::string name = home.name;
    home.setMaxShieldValue(HELD);
    home.setShieldValue(HELD);
    home.UpdateMainResources();
    ASSERT_EQ(shieldOf(name), std::pair(HELD, 0)) << "the building's shield outlives its maximum until the day ends";
    test::SimulatedDisk disk;
    engine::SaveFile file(Constants::SAVE_FILENAME, disk);
    ASSERT_TRUE(GameManager::writeSave(file, play.game()));
    const std::vector<std::string> saved = entries(file);

    ASSERT_EQ(SavedGame::loadGame(file), Status::LOADED);
    EXPECT_EQ(shieldOf(name), std::pair(HELD, 0));
    test::SimulatedDisk again;
    engine::SaveFile rewritten(Constants::SAVE_FILENAME, again);
    ASSERT_TRUE(GameManager::writeSave(rewritten, play.game()));
    EXPECT_TRUE(entries(rewritten) == saved) << "saved again, the loaded world writes the same records";
    play.controller().StartNewGame();
    play.controller().gameState = GameManager::GAME_STATE::PLAY;
    play.days(1);
    EXPECT_EQ(shieldOf(name), std::pair(0, 0)) << "the next recharge holds it to its maximum";
}

// A planet shut down for lack of energy keeps running what was finished since (a finished building starts switched
// on): read back, it is still shut down with that building still on, rather than shut down again from the start.
TEST_F(GameSaveTest, AShutDownPlanetComesBackWithWhatWasFinishedSinceStillOn)
{
    GameDriver play(WORLD_SEED);
    play.midGame(1, 0);
    Planet& home = play.firstPlanet();
    for (const auto& slot : home.slots) {
        if (slot->hasStructure() && slot->structure->getEnergieProduce() > 0) {
            slot->removeStructure();
        }
    }
    home.UpdateMainResources();
    ASSERT_TRUE(home.isShutDown);
    ArtificialStructure* foundry = play.buildOnEmptySlot(home, NAMES::FOUNDRY);
    ASSERT_NE(foundry, nullptr);
    ASSERT_GT(foundry->getEnergieCost(), 0);
    foundry->construct();
    ASSERT_TRUE(foundry->IsActive());
    const int index = foundry->parentSlot->indexInPlanet;
    const int score = play.game().getScore();
    test::SimulatedDisk disk;
    engine::SaveFile file(Constants::SAVE_FILENAME, disk);
    ASSERT_TRUE(GameManager::writeSave(file, play.game()));
    const std::string saved = disk.files().at(file.path());

    ASSERT_EQ(SavedGame::loadGame(file), Status::LOADED);
    Planet& loaded = play.firstPlanet();
    EXPECT_TRUE(loaded.isShutDown);
    EXPECT_TRUE(play.slot(loaded, index).structure->IsActive());
    EXPECT_EQ(play.game().getScore(), score);
    test::SimulatedDisk again;
    engine::SaveFile rewritten(Constants::SAVE_FILENAME, again);
    ASSERT_TRUE(GameManager::writeSave(rewritten, play.game()));
    EXPECT_TRUE(again.files().at(rewritten.path()) == saved) << "written again, the same bytes";
}

TEST_F(GameSaveTest, AProfileThatFailsToLoadLeavesTheLiveOneWhole)
{
    GameDriver play(WORLD_SEED);
    SoundManager& sound = engine::SceneManager::activeScene()->createObject("Sound").addComponent<SoundManager>();
    ASSERT_EQ(SoundManager::Instance, &sound);
    PlayerInfo& live = PlayerInfo::Instance();
    live.UpdateHighscore(900, Constants::CIV_TYPES::OWL, Constants::SCENARIO_NAME::CLASSIC);
    live.setSoundOn(false);
    live.setMusicOn(false);
    engine::SaveFile file(Constants::SAVE_FILENAME);
    // Cut after its sound values, both on.
    ASSERT_TRUE(file.save("PlayerInfo", ProfileStart{}));
    engine::LogCapture quiet;
    EXPECT_EQ(SavedGame::loadPlayerInfo(file), Status::FAILED);
    EXPECT_FALSE(live.SoundOn()) << "the live profile is not touched";
    EXPECT_FALSE(sound.isSoundActive()) << "the options and the sound agree";
    EXPECT_FALSE(sound.isMusicActive());
    EXPECT_EQ(live.Version(), 0.0f);
    EXPECT_EQ(live.getScenarioScore(Constants::SCENARIO_NAME::CLASSIC), 900);
    EXPECT_EQ(&PlayerInfo::Instance(), &live);

    ASSERT_TRUE(file.save("PlayerInfo", PlayerInfo()));
    EXPECT_EQ(SavedGame::loadPlayerInfo(file), Status::LOADED);
    EXPECT_TRUE(live.SoundOn()) << "a whole profile replaces the live one in place";
    EXPECT_TRUE(sound.isSoundActive()) << "and the sound follows it";
    EXPECT_TRUE(sound.isMusicActive());
    EXPECT_EQ(live.getScenarioScore(Constants::SCENARIO_NAME::CLASSIC), 0);
}

}  // namespace
