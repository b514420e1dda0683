// The record codecs on their own: every record written, read back into a fresh object and written again gives
// the same bytes; the guards keep what an older record lacks; a slot's name chooses its structure's class.

#include "game/save/SaveRecordTools.h"
#include "game/save/SaveType_GameInfo.h"
#include "game/save/SaveType_PlayerInfo.h"
#include "game/save/SaveType_SolarSystem.h"
#include "game/save/SaveType_Structure.h"
#include "game/save/SaveType_Task.h"
#include "game/save/SavedGame.h"
#include "model/AnimalsStructure.h"
#include "model/BoardSignStructure.h"
#include "model/CapsuleStructure.h"
#include "model/ForestStructure.h"
#include "model/MountainStructure.h"
#include "platform/core/Log.h"
#include "support/GameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// A resource record as a later version might write it, with one more value.
struct NewerResource {
    Resource resource;
};
// Stands in for a codec that knows one value more than SaveType_Resource.
// ARecordOfANewerGameWithMoreValuesLoads writes a vector of these and reads the same bytes back as
// a vector of Resource.
template <>
struct engine::SaveType<NewerResource> {
    static void write(const NewerResource& pRecord, engine::SaveWriter& pWriter)
    {
        // The resource's own values go first, so a reader that knows just Resource finds them
        // where it expects them. The extra integer then sits at the end of the element, where it
        // has to be skipped.
        SaveType_Resource::write(pRecord.resource, pWriter);
        pWriter.write(std::int32_t{5});
    }
    // Left empty because no test reads a NewerResource back; the bytes are read as plain Resource
    // records.
    static void read(engine::SaveReader&, NewerResource&) {}
};

namespace {

using namespace savetest;
using driver::GameDriver;
using NAMES = Constants::STRUCTURE_NAMES;
using RES = Constants::RESOURCE_TYPES;

// Written, read into a fresh object, written again. A record holding seated civs is compared from its first
// reading on: its civs come back without their tasks until the planet's links are made again.
template <class T>
::testing::AssertionResult rewritesTheSame(const T& pRecord, bool pHoldsSeatedCivs = false)
{
    // Comparing bytes needs no equality operator on the record types, and it covers each value the
    // codec writes. It says nothing of fields the codec leaves out, which the tests on single
    // values below look at.
    std::string first = bytesOf(pRecord);
    auto fresh = std::make_unique<T>();
    if (!readInto(first, *fresh)) {
        return ::testing::AssertionFailure() << "the record does not read back";
    }
    // The first reading drops the tasks of seated civs, so a rewrite cannot match the bytes of the
    // live object. The rewrite of the first reading becomes the new reference, and a second
    // reading has to reproduce it. Records with seated civs must pass true here, or they fail on
    // the tasks alone.
    if (pHoldsSeatedCivs) {
        first = bytesOf(*fresh);
        // A new object again, so that nothing left from the first reading can hide a value the
        // second one fails to set.
        fresh = std::make_unique<T>();
        if (!readInto(first, *fresh)) {
            return ::testing::AssertionFailure() << "the record does not read back a second time";
        }
    }
    if (bytesOf(*fresh) != first) {
        return ::testing::AssertionFailure() << "the record read back writes other bytes";
    }
    return ::testing::AssertionSuccess();
}

// GoogleTest builds a new fixture for each test, so each one gets its own driver and generated
// game. That is why tests may shorten the game's arrays, remove its factions or overwrite its
// histories without putting them back.
class SaveRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests depend on this choice: ValuesComeBackThroughTheirSetters expects the scenario read
        // back to be BUILDER.
        play.generatedGame(Constants::SCENARIO_NAME::BUILDER, 12);
        // slotOf(NAMES::HOUSE) needs this house. A fatal failure in SetUp also keeps the test body
        // from running, so a missing house is reported here and not later as a puzzling record
        // error.
        ASSERT_TRUE(play.houseBuilt());
    }

    Planet& planet() { return play.firstPlanet(); }
    SolarSystem& system() { return *play.game().CurrentSolarSystem(); }
    // The first slot of the planet holding that structure.
    Slot& slotOf(NAMES pName)
    {
        // The name alone is not enough: the slot must also hold a structure, since callers want a
        // record with a structure in it.
        for (const auto& slot : planet().slots) {
            if (slot->hasStructure() && slot->structureName == pName) {
                return *slot;
            }
        }
        // ASSERT macros return without a value and cannot be used in a function returning a
        // reference. The failure is recorded without stopping, and the first slot is returned so
        // that the caller has a valid object; this needs a planet with at least one slot.
        ADD_FAILURE() << "no " << Constants::toName(pName) << " on the planet";
        return *planet().slots.front();
    }

    GameDriver play{11};
};

TEST_F(SaveRecordsTest, EveryRecordOfAPlayedGameReadsBackToTheSameBytes)
{
    // The faction has to belong to the running game: a task's record finds its faction again by
    // species, so the Task case below would come back without one if no PANDA faction existed.
    Faction& faction = play.addFaction(Constants::CIV_TYPES::PANDA);
    faction.satisfaction = 23;
    faction.listOfActionAcquiered = {Constants::FACTION_ACTIONS(0), Constants::FACTION_ACTIONS(2)};
    // Gives the shared profile an unlocked structure and a best result, so that its record carries
    // more than default values.
    PlayerInfo::Instance().UnlockStructure(NAMES::HOUSE);
    PlayerInfo::Instance().UpdateHighscore(1200, 40, Constants::CIV_TYPES::OWL, Constants::SCENARIO_NAME::CLASSIC);
    InterestPoint debris;
    debris.asteroidType = Constants::ASTEROID_TYPES::PLANET;
    debris.resourceFromPlanet = Resource(RES::GOLD, 17);
    // 0.125 is exact in binary and -0.2 is not, so the byte comparison also covers a float that
    // had to be rounded.
    debris.moveVector = {0.125f, -0.2f};
    Task task(Constants::TASK_TYPES::SHIPPING, "task_faction_description", 30, 0, {Resource(RES::WOOD, 5)},
              std::make_shared<const std::vector<Resource>>(std::vector{Resource(RES::IRON, 3)}), &faction);
    Structure base;
    base.resourceProduceHistory = {Resource(RES::WOOD, 4)};
    base.setOldProductionTime(77);
    base.setIsConstruct(true);
    base.setNbHitBeforeBuildDone(3);
    NaturalStructure deposit(NAMES::NAT_VOLCANO);
    deposit.InitFromSave();
    deposit.listOfExternalResources = {Resource(RES::IRON, 30), Resource(RES::GOLD, 2)};
    deposit.level = 2;

    // Each check is stored as a function and not run here, so that it runs in the loop under its
    // own trace, after the two list checks below. The lambdas hold references to the locals above,
    // which must therefore outlive the loop.
    const struct {
        const char* record;
        std::function<::testing::AssertionResult()> check;
    } cases[] = {
        {"GameInfo", [&] { return rewritesTheSame(play.game()); }},
        {"PlayerInfo", [&] { return rewritesTheSame(PlayerInfo::Instance()); }},
        {"AllResources", [&] { return rewritesTheSame(play.game().allResources); }},
        {"SolarSystem", [&] { return rewritesTheSame(system(), true); }},
        {"Planet", [&] { return rewritesTheSame(planet(), true); }},
        {"Slot with the house", [&] { return rewritesTheSame(slotOf(NAMES::HOUSE), true); }},
        {"Slot with the ship", [&] { return rewritesTheSame(slotOf(NAMES::SHIP), true); }},
        {"Faction", [&] { return rewritesTheSame(faction); }},
        {"InterestPoint of planet debris", [&] { return rewritesTheSame(debris); }},
        {"InterestPoint of the system", [&] { return rewritesTheSame(*system().interestPoints.front()); }},
        {"SolarSystemBackgroundElement", [&] { return rewritesTheSame(system().solarSystemElement.front()); }},
        {"Task", [&] { return rewritesTheSame(task); }},
        {"Structure", [&] { return rewritesTheSame(base); }},
        {"NaturalStructure", [&] { return rewritesTheSame(deposit); }},
        {"ScenarioVictoryStat",
         [&] {
             return rewritesTheSame(ScenarioVictoryStat{1200, 40, Constants::CIV_TYPES::OWL});
         }},
    };
    // Two of the lambdas call front() on these lists, which is undefined on an empty one. The
    // calls happen when the loop runs them, so checking here is early enough.
    ASSERT_FALSE(system().interestPoints.empty());
    ASSERT_FALSE(system().solarSystemElement.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        // EXPECT and not ASSERT, so one record that fails does not keep the following ones from
        // being checked.
        EXPECT_TRUE(c.check());
    }
}

TEST_F(SaveRecordsTest, TwoPlanetsOfOneFactionComeBackAsOneFactionListingBoth)
{
    // The game may already hold factions; without them, the count of exactly one after loading can
    // be checked.
    play.removeFactions();
    Faction& faction = play.addFaction(Constants::CIV_TYPES::PANDA);
    Planet& second = *system().planets.back();
    // Together with the planet the faction already has from addFaction, this makes the two planets
    // expected in listOfPlanets below.
    faction.addAPlanet(second);
    faction.xp = 345;
    const std::string bytes = bytesOf(system());

    auto read = std::make_unique<SolarSystem>();
    ASSERT_TRUE(readInto(bytes, *read));
    // Reading alone leaves each planet with its own copy of the faction in factionRead. This call
    // has to merge the copies into one faction of the system, point both planets at it and clear
    // factionRead.
    SavedGame::relink(play.game(), *read);
    ASSERT_EQ(read->factions.size(), 1u);
    const Faction& loaded = *read->factions.front();
    EXPECT_EQ(loaded.civType, Constants::CIV_TYPES::PANDA);
    // 345 was set before the bytes were taken, so finding it here shows that the merged faction
    // carries saved values and is not a new one of the same species.
    EXPECT_EQ(loaded.xp, 345);
    ASSERT_EQ(loaded.listOfPlanets.size(), 2u);
    for (const Planet* planet : loaded.listOfPlanets) {
        EXPECT_EQ(planet->faction, &loaded);
        EXPECT_EQ(planet->factionRead, nullptr) << "the planet's own copy is dropped";
    }
    EXPECT_EQ(loaded.listOfPlanets.back()->name, second.name);
}

TEST_F(SaveRecordsTest, ValuesComeBackThroughTheirSetters)
{
    // Two billion still fits a 32-bit integer, whose maximum is 2147483647, so the result below
    // comes from the quantity limit and not from an overflow.
    Resource beyond(RES::WOOD, 2000000000);
    Resource read;
    ASSERT_TRUE(readInto(bytesOf(beyond), read));
    EXPECT_EQ(read.Quantity(), Constants::RESSOURCE_QUANTITY_MAX);
    EXPECT_EQ(read.PrimaryType(), RES::WOOD);

    GameInfo record;
    ASSERT_TRUE(readInto(bytesOf(play.game()), record));
    // Fatal because the scenario is dereferenced just below. The name and the scenario object are
    // both checked: restoring the name must also leave the matching scenario set.
    ASSERT_NE(record.CurrentVictoryScenario(), nullptr);
    EXPECT_EQ(record.CurrentScenarioName(), Constants::SCENARIO_NAME::BUILDER);
    EXPECT_EQ(record.CurrentVictoryScenario()->name, Constants::SCENARIO_NAME::BUILDER);
    EXPECT_EQ(record.nbDaysElapsed, play.game().nbDaysElapsed);
    EXPECT_EQ(record.allResources.getResourceQuantity(RES::WOOD),
              play.game().allResources.getResourceQuantity(RES::WOOD));
    EXPECT_EQ(record.populationByCycle.size(), play.game().populationByCycle.size());

    // Civs come back without their task until the planet's links are made again.
    Civ worker(Constants::CIV_TYPES::OWL);
    worker.setProdTimeModifier(0.25f);
    Civ civ;
    ASSERT_TRUE(readInto(bytesOf(worker), civ));
    EXPECT_EQ(civ.CivType(), Constants::CIV_TYPES::OWL);
    EXPECT_FLOAT_EQ(civ.ProdTimeModifier(), 0.25f);
    EXPECT_EQ(civ.Task(), Constants::CIV_TASK::NONE);

    // A profile read over one that had other flags counts the flags it read.
    PlayerInfo stored;
    // The flags are set straight in the arrays, without going through an unlocking call. The
    // profile starts with flags 1 and 2 and reads 0, 40 and 98, so the right count is 3: not the 2
    // it had, nor the 5 that merging both sets would give.
    stored.resourceUnlocked[0] = stored.resourceUnlocked[40] = stored.resourceUnlocked[98] = true;
    PlayerInfo profile;
    profile.resourceUnlocked[1] = profile.resourceUnlocked[2] = true;
    ASSERT_TRUE(readInto(bytesOf(stored), profile));
    EXPECT_TRUE(profile.IsResourceUnlocked(40));
    EXPECT_FALSE(profile.IsResourceUnlocked(1));
    EXPECT_EQ(profile.getNbResourcesUnlocked(), 3);
}

TEST_F(SaveRecordsTest, AFactionIsRestoredAsPlainValuesWithTheSecondSatisfaction)
{
    Faction& ally = play.addFaction(Constants::CIV_TYPES::PANDA);
    // Maximum satisfaction makes the faction an ally. Restoring it must set the value without the
    // effects of becoming an ally in play, which the research count taken before the reading
    // checks.
    ally.satisfaction = Faction::SATISFACTION_MAX;
    ally.level = 4;
    ally.hasEncounterPlayer = true;
    const std::string bytes = bytesOf(ally);
    Faction read;
    // Has to be taken before readInto, since it is the reference for what loading may not change.
    const int researchesBefore = play.game().nbResearchAcquired;
    ASSERT_TRUE(readInto(bytes, read));
    EXPECT_EQ(read.Satisfaction(), Faction::SATISFACTION_MAX);
    EXPECT_EQ(read.getRelationship(), Faction::RELATIONSHIP::ALLY);
    EXPECT_EQ(read.level, 4);
    EXPECT_TRUE(read.hasEncounterPlayer);
    EXPECT_EQ(play.game().nbResearchAcquired, researchesBefore) << "an ally loaded grants nothing";

    // The first copy is read and then replaced by the second.
    engine::SaveWriter firstCopy;
    // Builds a record whose two satisfactions differ. Here -40 takes the place of value 0, and
    // firstValues with a count of 13 and a skip of 0 adds values 1 to 12 of the ally, the second
    // satisfaction among them. Reading must end on SATISFACTION_MAX; a reader that kept the first
    // copy would give -40.
    firstCopy.write(std::int32_t{-40});
    Faction copy;
    ASSERT_TRUE(readInto(firstCopy.bytes() + firstValues<SaveType_Faction>(ally, 13, 0), copy));
    EXPECT_EQ(copy.satisfaction, Faction::SATISFACTION_MAX);
}

TEST_F(SaveRecordsTest, TheGuardsKeepWhatAnOlderRecordLacks)
{
    GameInfo& game = play.game();
    // Each history gets entries, so an empty one after reading means that it was missing from the
    // record and not that the game had none.
    game.populationByCycle = {{1, 2}, {3, 4}};
    game.ascentionLevelByCycle = {{1, 1}};
    game.nbPlanetByCycle = {{1, 1}, {2, 2}};
    game.nbResearchByCycle = {{5, 1}};
    PlayerInfo& profile = PlayerInfo::Instance();
    profile.setIsLandscapeMode(true);
    profile.setDecalTopUI(true);
    // With a tag set on the live planet, hasOneTag() being false after reading shows that the tags
    // were really cut off.
    planet().planetTag = Constants::PLANET_TAGS(4);

    const std::string diagnostic = SaveType_GameInfo::SHORT_RECORD_DIAGNOSTIC;
    // Counts run from 0 in the order the codec visits values. In the game record the scenario name
    // is value 13 and the four histories are values 19 to 22, so 19 values stop before the
    // histories, 21 keep two of them and 23 reach the last. In the profile the orientation is
    // value 13 and the decal value 14. Adding or moving a value in a codec shifts these numbers.
    const struct {
        const char* record;
        std::function<std::string()> cut;
        // Returns void because the fatal ASSERT macros need it. Such a failure leaves just the
        // lambda, so the loop still goes on to count the diagnostics.
        std::function<void(std::string&)> readAndCheck;
        // How often the game record's own message is expected. It is logged once per short record,
        // even when four histories are missing, and not at all for the profile and the planet,
        // whose records may end early without it.
        int diagnostics;
    } cases[] = {
        {"game record ending after value 19", [&] { return firstValues<SaveType_GameInfo>(game, 19); },
         [&](std::string& pBytes) {
             GameInfo read;
             ASSERT_TRUE(readInto(pBytes, read));
             EXPECT_TRUE(read.populationByCycle.empty());
             EXPECT_TRUE(read.nbResearchByCycle.empty());
             EXPECT_EQ(read.bestScoreOfThisGame, game.bestScoreOfThisGame);
             EXPECT_EQ(read.pinatosaurusKilled, game.pinatosaurusKilled);
         },
         1},
        {"game record ending inside the histories, after two", [&] { return firstValues<SaveType_GameInfo>(game, 21); },
         [&](std::string& pBytes) {
             GameInfo read;
             ASSERT_TRUE(readInto(pBytes, read));
             EXPECT_EQ(read.populationByCycle, game.populationByCycle);
             EXPECT_EQ(read.ascentionLevelByCycle, game.ascentionLevelByCycle);
             EXPECT_TRUE(read.nbPlanetByCycle.empty());
             EXPECT_TRUE(read.nbResearchByCycle.empty());
         },
         1},
        {"game record without its scenario name", [&] { return firstValues<SaveType_GameInfo>(game, 23, 13); },
         [&](std::string& pBytes) {
             GameInfo read;
             ASSERT_TRUE(readInto(pBytes, read));
             EXPECT_EQ(read.CurrentScenarioName(), Constants::SCENARIO_NAME::TUTORIAL) << "kept as it was";
             // The value after the missing name now stands where the name should be. For it to be
             // read correctly, the failed attempt at the name must leave the reader at the
             // position where it began.
             EXPECT_EQ(read.gameover, game.gameover) << "the values after it are read";
             EXPECT_EQ(read.nbResearchByCycle, game.nbResearchByCycle);
         },
         1},
        {"profile ending after the best results", [&] { return firstValues<SaveType_PlayerInfo>(profile, 13); },
         [&](std::string& pBytes) {
             PlayerInfo read;
             // Set to true beforehand so that keeping the old value can be told from resetting it:
             // the record ends before the orientation, and true must survive.
             read.setIsLandscapeMode(true);
             ASSERT_TRUE(readInto(pBytes, read));
             EXPECT_TRUE(read.IsLandscapeMode());
             EXPECT_FALSE(read.DecalTopUI());
             EXPECT_EQ(read.scenarioVictoryStats[2].score, profile.scenarioVictoryStats[2].score);
         },
         0},
        {"profile ending after the orientation", [&] { return firstValues<SaveType_PlayerInfo>(profile, 14); },
         [&](std::string& pBytes) {
             PlayerInfo read;
             ASSERT_TRUE(readInto(pBytes, read));
             EXPECT_TRUE(read.IsLandscapeMode());
             EXPECT_FALSE(read.DecalTopUI());
         },
         0},
        // Without a faction a planet has 31 values before its tags.
        {"planet ending before its tags", [&] { return firstValues<SaveType_Planet>(planet(), 31); },
         [&](std::string& pBytes) {
             Planet read;
             ASSERT_TRUE(readInto(pBytes, read));
             EXPECT_FALSE(read.hasOneTag());
             EXPECT_EQ(read.name, planet().name);
             EXPECT_EQ(read.isInitialised, planet().isInitialised);
         },
         0},
        {"game record ending before an unguarded value", [&] { return firstValues<SaveType_GameInfo>(game, 12); },
         [&](std::string& pBytes) {
             GameInfo read;
             // Twelve values are 0 to 11, so the reading fails at value 12, which no guard covers.
             // The error then leaves the codec, and readInto turns it into false.
             EXPECT_FALSE(readInto(pBytes, read));
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        std::string bytes = c.cut();
        // Capture starts after the bytes are cut, so messages logged while writing are not
        // counted, and a new capture per case keeps the counts apart.
        engine::LogCapture log;
        c.readAndCheck(bytes);
        int logged = 0;
        for (const auto& entry : log.entries()) {
            // Other messages are ignored; the case fixes just the number of short-record
            // diagnostics.
            logged += entry.message == diagnostic ? 1 : 0;
        }
        EXPECT_EQ(logged, c.diagnostics);
    }
}

TEST_F(SaveRecordsTest, ARecordOfANewerGameWithMoreValuesLoads)
{
    // More values at the end of an entry are left unread.
    const std::string bytes = bytesOf(play.game());
    engine::SaveWriter later;
    later.write(std::int32_t{77});
    later.write(std::string("from a later version"));
    GameInfo read;
    ASSERT_TRUE(readInto(bytes + later.bytes(), read));
    // Writing the object again gives the original bytes, so the two appended values neither
    // changed a field nor were kept.
    EXPECT_EQ(bytesOf(read), bytes);

    // Inside a nested record they are skipped, and the values after the record read on.
    engine::SaveWriter nested;
    nested.write(std::vector<NewerResource>{{Resource(RES::IRON, 40)}, {Resource(RES::GOLD, 2)}});
    // Acts as a marker behind the vector. If the extra 5 at the end of each resource were not
    // skipped, the second resource and this flag would be read from the wrong position.
    nested.write(true);
    engine::SaveReader reader(nested.bytes());
    const auto resources = reader.read<std::vector<Resource>>();
    ASSERT_EQ(resources.size(), 2u);
    EXPECT_EQ(resources[0].Quantity(), 40);
    EXPECT_EQ(resources[1].PrimaryType(), RES::GOLD);
    EXPECT_TRUE(reader.read<bool>());
}

TEST_F(SaveRecordsTest, TheSlotsNameChoosesTheStructuresClassAndItIsRestoredFromTheTables)
{
    using Layout = SaveType_Slot::Layout;
    // Some lambdas return the pointer from dynamic_cast itself; std::function converts it to bool,
    // so null means that the structure is of another class.
    const struct {
        NAMES name;
        Layout layout;
        std::function<bool(const Structure&)> isOfClass;
    } cases[] = {
        {NAMES::NAT_FOREST, Layout::NATURAL,
         [](const Structure& s) { return dynamic_cast<const ForestStructure*>(&s); }},
        {NAMES::NAT_MOUNTAIN, Layout::NATURAL,
         [](const Structure& s) { return dynamic_cast<const MountainStructure*>(&s) != nullptr; }},
        {NAMES::NAT_VOLCANO, Layout::NATURAL,
         [](const Structure& s) { return dynamic_cast<const NaturalStructure*>(&s); }},
        {NAMES::NAT_ANIMALS, Layout::ANIMALS,
         [](const Structure& s) { return dynamic_cast<const AnimalsStructure*>(&s); }},
        {NAMES::NAT_CAPSULE, Layout::CAPSULE,
         [](const Structure& s) { return dynamic_cast<const CapsuleStructure*>(&s); }},
        {NAMES::SHIP, Layout::STARSHIP, [](const Structure& s) { return dynamic_cast<const StarshipStructure*>(&s); }},
        {NAMES::SIGN_BOARD, Layout::SIGN_BOARD,
         [](const Structure& s) { return dynamic_cast<const BoardSignStructure*>(&s); }},
        {NAMES::HOUSE, Layout::ARTIFICIAL,
         [](const Structure& s) {
             // dynamic_cast also succeeds for derived classes, so a match on ArtificialStructure
             // alone could not show that a house was not loaded as a ship or a sign.
             return dynamic_cast<const ArtificialStructure*>(&s) && !dynamic_cast<const StarshipStructure*>(&s) &&
                    !dynamic_cast<const BoardSignStructure*>(&s);
         }},
    };
    const GoogleSheetDatabase& lookups = *GoogleSheetDatabase::Instance;
    for (const auto& c : cases) {
        SCOPED_TRACE(Constants::toName(c.name));
        EXPECT_EQ(SaveType_Slot::layoutOf(c.name), c.layout);
        Slot slot;
        // The slot's name is set by hand because reading picks the class from it, not from the
        // structure.
        slot.structureName = c.name;
        if (c.layout == Layout::NATURAL || c.layout == Layout::ANIMALS || c.layout == Layout::CAPSULE) {
            auto deposit = NaturalStructure::createForSave(c.name);
            deposit->structureName = c.name;
            // Stores the opposite of the table's flag, with invented levels below. If the row says
            // true, the record is made from false, and getting true back proves that the value
            // came from the table.
            deposit->canRegen = !lookups.getNaturalStructure(c.name).canRegen;
            deposit->arrayOfLevel = {1, 2, 3, 4, 5, 6, 7};
            slot.structure = std::move(deposit);
        } else if (c.layout == Layout::STARSHIP) {
            slot.structure = std::make_unique<StarshipStructure>(lookups.getStructure(c.name, 1), nullptr);
        } else if (c.layout == Layout::SIGN_BOARD) {
            slot.structure = std::make_unique<BoardSignStructure>(lookups.getStructure(c.name, 1), nullptr);
        } else {
            slot.structure = std::make_unique<ArtificialStructure>(lookups.getStructure(c.name, 1), nullptr);
        }
        Slot read;
        ASSERT_TRUE(readInto(bytesOf(slot), read));
        ASSERT_NE(read.structure, nullptr);
        EXPECT_TRUE(c.isOfClass(*read.structure));
        EXPECT_EQ(read.structure->getName(), c.name);
        // Splits the cases by what was really built: natural structures are compared with their
        // own table row, the others with the level 1 row they were constructed from.
        if (auto* deposit = dynamic_cast<NaturalStructure*>(read.structure.get())) {
            EXPECT_EQ(deposit->canRegen, lookups.getNaturalStructure(c.name).canRegen) << "the row's flag wins";
            EXPECT_EQ(deposit->arrayOfLevel, lookups.getNaturalStructure(c.name).levels);
        } else {
            EXPECT_EQ(read.structure->getNbWorkerMax(), lookups.getStructure(c.name, 1).workerMax)
                << "the row is fetched again";
        }
    }
}

TEST_F(SaveRecordsTest, StructureRecordsKeepTheirOwnShapes)
{
    // The animals' last production is not saved; the capsule writes its species twice.
    AnimalsStructure animals;
    // Any time that is set would do: the codec leaves it out, so the object read back counts as
    // never having produced and reports the game's current time in place of 500.
    animals.setOldProductionTime(500);
    AnimalsStructure readAnimals;
    ASSERT_TRUE(readInto(bytesOf(animals), readAnimals));
    EXPECT_EQ(readAnimals.oldProductionTime(), play.game().time) << "never produced: reads the current time";

    CapsuleStructure capsule;
    capsule.setCivType(Constants::CIV_TYPES(5));
    // The records of 7 and 6 values share their first six, so cutting the shorter length off the
    // longer leaves the bytes of value 6 alone. In the same way, the whole record minus its first
    // 8 values leaves value 8. Both remainders must equal the species.
    const std::string seven = firstValues<SaveType_CapsuleStructure>(capsule, 7);
    const std::string six = firstValues<SaveType_CapsuleStructure>(capsule, 6);
    const std::string nine = bytesOf(capsule);
    const std::string eight = firstValues<SaveType_CapsuleStructure>(capsule, 8);
    engine::SaveWriter species;
    // Encoded by the same writer, so the comparison does not depend on how an enumeration is
    // stored.
    species.write(Constants::CIV_TYPES(5));
    EXPECT_EQ(seven.substr(six.size()), species.bytes());
    EXPECT_EQ(nine.substr(eight.size()), species.bytes());

    // A sign's text, the empty one included.
    const GoogleSheetDatabase& lookups = *GoogleSheetDatabase::Instance;
    for (const std::string text : {"Nouvelle Terre", ""}) {
        BoardSignStructure sign(lookups.getStructure(NAMES::SIGN_BOARD, 1), nullptr);
        sign.setEditFieldText(text);
        BoardSignStructure read;
        ASSERT_TRUE(readInto(bytesOf(sign), read));
        EXPECT_EQ(read.EditFieldText(), text);
    }
}

TEST_F(SaveRecordsTest, ASwitchedOffBuildingAndADockedShipsCargoSurviveTheSave)
{
    const GoogleSheetDatabase& lookups = *GoogleSheetDatabase::Instance;
    ArtificialStructure off(lookups.getStructure(NAMES::BASIC_MINE, 1), nullptr);
    off.Activate(false);
    ArtificialStructure readOff;
    ASSERT_TRUE(readInto(bytesOf(off), readOff));
    EXPECT_FALSE(readOff.IsActive());
    // A record written before the switch was saved (7 values) comes back switched on.
    ArtificialStructure older;
    // The switch is value 7, right after the seven kept here. Its absence leaves the new object's
    // own state, which is switched on, although the building written was off.
    ASSERT_TRUE(readInto(firstValues<SaveType_ArtificialStructure>(off, 7), older));
    EXPECT_TRUE(older.IsActive());

    StarshipStructure ship(lookups.getStructure(NAMES::SHIP, 1), nullptr);
    ship.addResource(Resource(RES::WOOD, 30));
    ship.addResource(Resource(RES::FOOD, 10));
    StarshipStructure readShip;
    ASSERT_TRUE(readInto(bytesOf(ship), readShip));
    ASSERT_EQ(readShip.ListOfResources().size(), 2u);
    // The Resource passed in serves as the key by its type; its quantity of 0 plays no part in the
    // 30 expected.
    EXPECT_EQ(readShip.getResourceInCargo(Resource(RES::WOOD, 0)).Quantity(), 30);
    EXPECT_EQ(readShip.getResourceInCargo(Resource(RES::FOOD, 0)).Quantity(), 10);
    StarshipStructure olderShip;
    // Six values end before the cargo, so the ship must load with an empty hold and not fail.
    ASSERT_TRUE(readInto(firstValues<SaveType_StarshipStructure>(ship, 6), olderShip));
    EXPECT_TRUE(olderShip.ListOfResources().empty());
}

TEST_F(SaveRecordsTest, ArraysOfAnOlderSaveArePaddedToTodaysEnumerations)
{
    GameInfo& game = play.game();
    // Shortens the live arrays to imitate a save made when the enumerations had fewer entries; the
    // codec then writes them at this length.
    game.researchAcquired.resize(5);
    game.researchParamOne.resize(5);
    std::vector<Resource> fewer(game.allResources.PrimaryResources().begin(),
                                game.allResources.PrimaryResources().begin() + 10);
    // The resources and their discovered flags are cut to the same 10 entries, since reading must
    // bring both back to equal lengths.
    game.allResources.setPrimaryResources(fewer);
    game.allResources.setResourcesDiscovered(std::vector<bool>(10, true));
    GameInfo read;
    ASSERT_TRUE(readInto(bytesOf(game), read));
    EXPECT_EQ(read.researchAcquired.size(), static_cast<std::size_t>(Constants::NUMBER_OF_RESEARCH_TYPES));
    EXPECT_EQ(read.researchParamOne.size(), static_cast<std::size_t>(Constants::NUMBER_OF_RESEARCH_TYPES));
    EXPECT_FALSE(read.hasAcquiredResearch(Constants::RESEARCH_TYPES(Constants::NUMBER_OF_RESEARCH_TYPES - 1)));
    const auto& resources = read.allResources.PrimaryResources();
    ASSERT_EQ(resources.size(), static_cast<std::size_t>(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES));
    // Padding has to give each added resource the type of its position, not a repeated default, so
    // the last one is TREE_SEED with quantity 0.
    EXPECT_EQ(resources.back().PrimaryType(), RES::TREE_SEED);
    EXPECT_EQ(resources.back().Quantity(), 0);
    EXPECT_EQ(read.allResources.ResourcesDiscovered().size(), resources.size());
    // All ten saved flags were true, so false here shows that added entries start undiscovered.
    EXPECT_FALSE(read.allResources.isDiscovered(RES::TREE_SEED));
    EXPECT_EQ(read.allResources.getResourceQuantity(RES::WOOD), fewer.front().Quantity());
}

TEST_F(SaveRecordsTest, AResourceBarOrderThatIsNotOneIsReplacedByTheBuiltInOrder)
{
    PlayerInfo defaults;
    // A newly constructed profile carries the built-in order, which is what a refused order must
    // be replaced by.
    const auto builtIn = defaults.resourceTypeDisplayedIndex;
    // An entry is indexed by type and holds a cell of the bar or -1. The cases fix the rule: cells
    // run from 0 to RESOURCE_BAR_LENGTH - 1, and no cell may be given twice. A refused order is
    // replaced as a whole, not repaired entry by entry, and logs one warning.
    const struct {
        const char* order;
        std::function<void(std::array<int, PlayerInfo::RESOURCE_BAR_LENGTH>&)> change;
        bool kept;
    } cases[] = {
        {"the built-in one", [](auto&) {}, true},
        {"two types swapped", [](auto& o) { std::swap(o[0], o[1]); }, true},
        {"every entry -1", [](auto& o) { o.fill(-1); }, true},
        {"a cell past the bar", [](auto& o) { o[2] = PlayerInfo::RESOURCE_BAR_LENGTH; }, false},
        {"a cell below -1", [](auto& o) { o[2] = -2; }, false},
        {"one cell twice", [](auto& o) { o[0] = o[1]; }, false},
        {"-1 on a type whose cell another shows", [](auto& o) { o[26] = -1; }, false},
        {"iron in a cell past the bar's, its own cell given to what lies past the types",
         [](auto& o) {
             // This number is also a valid index of the array, so it lies below
             // RESOURCE_BAR_LENGTH and passes the plain range check. The order must be refused all
             // the same, because a real type has been given a cell that lies past those of the
             // types.
             o[2] = Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES;
             o[Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES] = 2;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order);
        PlayerInfo profile;
        c.change(profile.resourceTypeDisplayedIndex);
        // Copied after the change, as the order expected back when it is kept.
        const auto saved = profile.resourceTypeDisplayedIndex;
        PlayerInfo read;
        // Filled with 7 so that the object starts with neither the saved nor the built-in order; a
        // codec that left the array untouched would fail in both kinds of case.
        read.resourceTypeDisplayedIndex.fill(7);
        engine::LogCapture log;
        ASSERT_TRUE(readInto(bytesOf(profile), read));
        EXPECT_EQ(read.resourceTypeDisplayedIndex, c.kept ? saved : builtIn);
        EXPECT_EQ(log.count(engine::LogLevel::Warning), c.kept ? 0u : 1u);
    }
}

TEST_F(SaveRecordsTest, ATaskFindsItsFactionAgainBySpecies)
{
    // The faction must be in the game before the task is read, because the record identifies it by
    // species and the reading looks it up there.
    Faction& faction = play.addFaction(Constants::CIV_TYPES::PANDA);
    Task task(Constants::TASK_TYPES::SHIPPING, "task_faction_description", 30, 0, {Resource(RES::WOOD, 5)},
              std::make_shared<const std::vector<Resource>>(std::vector{Resource(RES::IRON, 3)}), &faction);
    task.setPercent(40);
    Task read;
    ASSERT_TRUE(readInto(bytesOf(task), read));
    // Compares addresses: the task must point at the game's own faction, not at a copy with the
    // same species.
    EXPECT_EQ(read.getFaction(), &faction);
    EXPECT_FLOAT_EQ(read.Percent(), 40);
    EXPECT_EQ(read.endCycle, task.endCycle);
    ASSERT_EQ(read.RewardResources().size(), 1u);
    EXPECT_EQ(read.RewardResources().front().Quantity(), 3);
    ASSERT_EQ(read.resourcesThresholdValues.size(), 1u);

    // A task without faction or rewards. A PANDA faction still exists in the game at this point,
    // so getting null back shows that a missing faction is not matched to whichever one is there.
    Task orphan(Constants::TASK_TYPES::GIFT, "gift", 0, 5, {}, nullptr, nullptr);
    Task readOrphan;
    ASSERT_TRUE(readInto(bytesOf(orphan), readOrphan));
    EXPECT_EQ(readOrphan.getFaction(), nullptr);
    EXPECT_EQ(readOrphan.nbDaysToAdd, 5);
}

}  // namespace
