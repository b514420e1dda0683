// How a planet comes into being: its temperature from the sun, its preset's wind, air and clouds, its ring of
// grounds, the first planet's landing slot, and the planets the player builds.

#include "SolarSystemFixture.h"

#include "data/ConstantsSO.h"
#include "data/PlanetMatriceSO.h"
#include "model/ArtificialStructure.h"
#include "platform/core/Log.h"
#include "support/FakeMap.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

using systemtest::SCENARIO;
using GROUND = Constants::GROUND_TYPE;
using NAMES = Constants::STRUCTURE_NAMES;
using SUN = Constants::SUN_TYPES;
using TAG = Constants::PLANET_TAGS;
using Preset = PlanetMatriceSO::PlanetMatriceStruct;

// Gives each test a new record holding an empty solar system. Tests then choose the sun and cut
// the presets down to one row, so that a planet's outcome hangs on the few figures they set.
class PlanetCreationTest : public systemtest::SolarSystemFixture {
protected:
    void SetUp() override
    {
        SolarSystemFixture::SetUp();
        GameInfo& record = GameInfo::create();
        record.setCurrentSolarSystem(std::make_unique<SolarSystem>());
        // Seeding comes last, so draws made during the setup cannot shift the ones a test makes.
        seed(11);
    }

    static SolarSystem& system() { return *game().CurrentSolarSystem(); }
    static void setSun(SUN pSun)
    {
        system().sunType = pSun;
        // The offset is stored apart from the sun's type, so the two are set together to stay in
        // step.
        system().temperatureModificator = SolarSystem::getTemperatureModificator(pSun);
    }
    // The presets hold this one row, drawn for every planet whatever its temperature.
    static void onlyPreset(Preset pPreset)
    {
        // The preset is a copy, so widening its range and setting its weight leaves the caller's
        // own unchanged. The range covers every temperature at which these tests generate planets.
        pPreset.minTemperature = 0;
        pPreset.maxTemperature = 100000;
        pPreset.weight = 1;
        ScriptableObjectManager::Instance->planetMatriceSo->listOfPLanetMatriceStruct = {pPreset};
    }
    static Preset withGrounds(std::initializer_list<std::pair<GROUND, int>> pWeights, bool pAtmosphere, int pWind = 20)
    {
        Preset preset;
        preset.name = "test";
        preset.athmosphere = pAtmosphere;
        preset.wind = pWind;
        preset.miniPlanetGraph = Constants::PLANET_MATRICE_TYPE::TEMPERATE;
        preset.graphicalPreset = Constants::PLANET_GRAPHICAL_PRESET::TEMPERATE;
        preset.mainResourcesType = {Constants::RESOURCE_TYPES::WOOD};
        for (const auto& [ground, weight] : pWeights) {
            // Weights are indexed by the ground's enum value. Grounds not listed keep a weight of
            // zero and are not drawn.
            preset.percentPerGroundType[static_cast<std::size_t>(ground)] = weight;
        }
        return preset;
    }
    // The caller owns the planet; the system does not hold it. A planet flagged as first also goes
    // through the search for a landing slot, which writes to the game record.
    static std::unique_ptr<Planet> generated(float pDistance, bool pFirst = false)
    {
        return std::make_unique<Planet>(system(), pDistance, 0.25f, pFirst);
    }
};

}  // namespace

TEST_F(PlanetCreationTest, TheTemperatureFallsWithTheDistanceAndTheSunAddsItsOffset)
{
    // The expected figure is 288 divided by the distance, plus the sun's offset: -50 for the red
    // dwarf, +50 for the blue giant, +25 for the red giant. At 1.5 AU from a red giant, 192 + 25 =
    // 217. At 10 AU from a red dwarf the sum falls below zero and is raised to 0. Zero and
    // negative distances count as 0.1, hence 2880 before the offset.
    struct Case {
        const char* name;
        SUN sun;
        float distance;
        int kelvin;
    };
    const Case cases[] = {
        {"1 AU, yellow dwarf", SUN::YELLOW_DWARF, 1.0f, 288},
        {"2 AU, yellow dwarf", SUN::YELLOW_DWARF, 2.0f, 144},
        {"0.5 AU, yellow dwarf", SUN::YELLOW_DWARF, 0.5f, 576},
        {"1 AU, red dwarf", SUN::RED_DWARF, 1.0f, 238},
        {"1 AU, blue giant", SUN::GIANT_BLUE, 1.0f, 338},
        {"1 AU, red giant", SUN::GIANT_RED, 1.0f, 313},
        {"1.5 AU, red giant", SUN::GIANT_RED, 1.5f, 217},
        {"10 AU, red dwarf: below 0 reads 0", SUN::RED_DWARF, 10.0f, 0},
        // The sun distance is held to its minimum, never divided by.
        {"0 AU, yellow dwarf", SUN::YELLOW_DWARF, 0.0f, 2880},
        {"-1 AU, blue giant", SUN::GIANT_BLUE, -1.0f, 2930},
        {"a distance that is no number", SUN::YELLOW_DWARF, std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setSun(c.sun);
        Planet planet;
        planet.sunDistance = c.distance;
        EXPECT_EQ(planet.getIdealTemperature(), c.kelvin);
        // This call returns the same figure and also leaves it in the temperature field, which is
        // why the field is read after it.
        EXPECT_EQ(planet.calculateTemperature(), c.kelvin);
        EXPECT_EQ(planet.temperature, c.kelvin);
    }
    // 288 / 1.5833 is about 182 K and 288 / 0.7936 about 363 K, the same limits the loop below
    // tests against.
    EXPECT_NEAR(Planet::getMaxDistanceForAthmosphere(SUN::YELLOW_DWARF), 1.5833f, 1e-4f);
    EXPECT_NEAR(Planet::getMinDistanceForAthmosphere(SUN::YELLOW_DWARF), 0.7936f, 1e-4f);
    // The band the presets give air to lies between the two distances, for every sun.
    for (const SUN sun : {SUN::RED_DWARF, SUN::YELLOW_DWARF, SUN::GIANT_BLUE, SUN::GIANT_RED}) {
        // The two distance functions take the sun as an argument, but the temperature comes from
        // the current system's sun, so both must agree.
        setSun(sun);
        Planet inside;
        // The middle of the band avoids rounding at its edges. For the yellow dwarf it is about
        // 1.19 AU, or some 242 K.
        inside.sunDistance =
            (Planet::getMinDistanceForAthmosphere(sun) + Planet::getMaxDistanceForAthmosphere(sun)) / 2;
        EXPECT_GT(inside.getIdealTemperature(), 182);
        EXPECT_LT(inside.getIdealTemperature(), 363);
    }
}

TEST_F(PlanetCreationTest, WindAirAndCloudsFollowThePreset)
{
    // The wind is drawn from half the preset's figure up to one and a half times it, the top
    // excluded: 10 gives 5 to 14 and 40 gives 20 to 59. A preset of 1 leaves only 0 after
    // whole-number division.
    struct Case {
        const char* name;
        int wind;
        bool atmosphere;
        int windMin;
        int windMax;
    };
    const Case cases[] = {
        {"wind 10", 10, true, 5, 14},
        {"wind 40", 40, true, 20, 59},
        {"wind 1", 1, false, 0, 0},
        {"no wind, no air", 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onlyPreset(withGrounds({{GROUND::FERTILE, 60}, {GROUND::SWAMP, 40}}, c.atmosphere, c.wind));
        std::set<int> winds;
        // Many draws are needed because the test also expects both ends of the range to turn up.
        // The widest case has 40 possible speeds, and the fixed seed makes the result repeatable.
        for (int draw = 0; draw < 200; ++draw) {
            const auto planet = generated(1.0f);
            winds.insert(planet->windSpeed);
            EXPECT_EQ(planet->hasTag(TAG::WINDY), planet->windSpeed > 50);
            EXPECT_EQ(planet->hasTag(TAG::DEAD), !c.atmosphere);
            EXPECT_EQ(planet->hasAtmosphere(), c.atmosphere);
            int waters = 0;
            for (const auto& slot : planet->slots) {
                waters += slot->structureName == NAMES::NAT_WATER ? 1 : 0;
                // Without air, forests, water, food and animals must be absent from every slot, so
                // the water count stays at zero too.
                if (!c.atmosphere) {
                    EXPECT_NE(slot->structureName, NAMES::NAT_FOREST);
                    EXPECT_NE(slot->structureName, NAMES::NAT_WATER);
                    EXPECT_NE(slot->structureName, NAMES::NAT_FOOD);
                    EXPECT_NE(slot->structureName, NAMES::NAT_ANIMALS);
                }
            }
            if (c.atmosphere) {
                // One to four clouds come first, and each water slot adds one. Three water slots
                // therefore give at least 4 and at most 7, or MAX_CLOUDS if that is lower.
                EXPECT_GE(planet->NbClouds(), 1 + std::min(waters, 9));
                EXPECT_LE(planet->NbClouds(), std::min(4 + waters, Planet::MAX_CLOUDS));
            } else {
                EXPECT_EQ(planet->NbClouds(), 0);
            }
        }
        // The set is sorted, so its first and last entries are the weakest and strongest winds
        // drawn.
        EXPECT_EQ(*winds.begin(), c.windMin);
        EXPECT_EQ(*winds.rbegin(), c.windMax);
    }
}

TEST_F(PlanetCreationTest, TheRingHasItsSizeAndOnlyThePresetsGroundsInRuns)
{
    onlyPreset(withGrounds({{GROUND::FERTILE, 50}, {GROUND::ROCK, 50}}, true));
    int changes = 0;
    for (int draw = 0; draw < 100; ++draw) {
        const auto planet = generated(1.0f);
        // Stops the test on a wrong size before the slots are walked.
        ASSERT_EQ(planet->slots.size(), static_cast<std::size_t>(Planet::SLOT_COUNT));
        for (std::size_t index = 0; index < planet->slots.size(); ++index) {
            const Slot& slot = *planet->slots[index];
            EXPECT_EQ(slot.indexInPlanet, static_cast<int>(index));
            EXPECT_EQ(slot.parentPlanet, planet.get());
            EXPECT_TRUE(slot.ground_type == GROUND::FERTILE || slot.ground_type == GROUND::ROCK);
            EXPECT_FALSE(slot.isVisibleByPlayer);
            // Slot 0 has no earlier slot to compare with, and the seam between the last slot and
            // the first is not counted, so a ring of 24 slots offers 23 possible changes.
            if (index > 0 && slot.ground_type != planet->slots[index - 1]->ground_type) {
                ++changes;
            }
        }
        EXPECT_FALSE(planet->isInitialised);
        EXPECT_EQ(planet->Life(), planet->initLife);
        EXPECT_EQ(planet->temperature, 288);
    }
    // A change is drawn with 12.5 % and then 1.5 times as likely per slot kept, to an even draw of the two
    // grounds: grounds come in runs of a few slots, neither one ground for good nor a new one every slot.
    EXPECT_GT(changes, 100 * 23 / 12);
    // The 100 rings offer 2300 places for a change. The two bounds come to 191 and 766, which is
    // one change in every 3 to 12 slots.
    EXPECT_LT(changes, 100 * 23 / 3);
    // Weights that sum to nothing leave the whole ring on the first ground.
    onlyPreset(withGrounds({}, false));
    const auto bare = generated(1.0f);
    for (const auto& slot : bare->slots) {
        EXPECT_EQ(slot->ground_type, GROUND::FERTILE);
    }
}

TEST_F(PlanetCreationTest, TheFirstPlanetLandsLeftOfAForestAndIsColonised)
{
    onlyPreset(withGrounds({{GROUND::FERTILE, 50}, {GROUND::VOLCANIC, 50}}, true));
    for (int draw = 0; draw < 50; ++draw) {
        SCOPED_TRACE(draw);
        // Reset each round, so a slot left over from the previous planet cannot pass for this
        // one's landing.
        game().starshipSlotIndex = -1;
        const auto planet = generated(1.0f, true);
        EXPECT_TRUE(planet->isFirstPlanet);
        EXPECT_TRUE(planet->isColonized);
        const int landing = game().starshipSlotIndex;
        ASSERT_GE(landing, 0);
        ASSERT_LT(landing, Planet::SLOT_COUNT - 1) << "slot 23 has no right neighbour in the search";
        const Slot& slot = *planet->slots[static_cast<std::size_t>(landing)];
        EXPECT_NE(slot.ground_type, GROUND::VOLCANIC);
        EXPECT_FALSE(slot.hasStructure());
        // Reading the next slot is within the ring because the landing was just checked to lie
        // before the last slot.
        EXPECT_EQ(planet->slots[static_cast<std::size_t>(landing) + 1]->structureName, NAMES::NAT_FOREST);
        // The first forest with a good left neighbour: no earlier one would have done.
        for (int before = 1; before <= landing; ++before) {
            // Starts at 1 because slot 0 has no left neighbour in the search, and stops at the
            // landing itself, since the forest just after it is the one that was chosen.
            const bool forest = planet->slots[static_cast<std::size_t>(before)]->structureName == NAMES::NAT_FOREST;
            EXPECT_FALSE(forest &&
                         planet->slots[static_cast<std::size_t>(before) - 1]->ground_type != GROUND::VOLCANIC);
        }
        // The planet is destroyed at the end of this round, so the record's list of colonised
        // planets is emptied first and keeps no trace of it.
        game().colonizedPlanets.clear();
    }
}

// Grounds on which no forest grows, or only beside volcanic ground, would have the first planet drawn for ever:
// the draws are bounded and the ship lands on the first ground that is not volcanic.
TEST_F(PlanetCreationTest, AFirstPlanetWithoutAUsableForestEndsOnAGroundThatIsNotVolcanic)
{
    // Each row defeats the search in its own way. On the all-volcanic ring no slot qualifies as it
    // is, so the landing slot is expected to have become rock.
    struct Case {
        const char* name;
        Preset preset;
        GROUND landingGround;
    };
    const Case cases[] = {
        {"air but no forest can grow", withGrounds({{GROUND::ARTIFICIAL, 100}}, true), GROUND::ARTIFICIAL},
        {"all volcanic", withGrounds({{GROUND::VOLCANIC, 100}}, true), GROUND::ROCK},
        {"no air, no forest", withGrounds({{GROUND::SANDY, 100}}, false), GROUND::SANDY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onlyPreset(c.preset);
        game().starshipSlotIndex = -1;
        // The capture must be open before the planet is made, because the message is logged during
        // its construction.
        engine::LogCapture log;
        const auto planet = generated(1.0f, true);
        EXPECT_TRUE(log.contains("first planet"));
        const int landing = game().starshipSlotIndex;
        ASSERT_GE(landing, 0);
        // The last slot is allowed here, unlike in the normal search, because no forest is needed
        // to its right.
        ASSERT_LT(landing, Planet::SLOT_COUNT);
        const Slot& slot = *planet->slots[static_cast<std::size_t>(landing)];
        EXPECT_EQ(slot.ground_type, c.landingGround);
        EXPECT_FALSE(slot.hasStructure());
        EXPECT_TRUE(planet->isColonized);
        game().colonizedPlanets.clear();
    }
}

TEST_F(PlanetCreationTest, APlanetMadeWithoutTheDataHubStillHasADay)
{
    // Tears down the scene that the setup loaded, and the data hub with it. The check that follows
    // proves that the planet is really made without one.
    engine::Engine::reset();
    ASSERT_EQ(ScriptableObjectManager::Instance, nullptr);
    engine::LogCapture log;
    // Declared before the planet, which is built from a reference to it, so the system outlives
    // the planet.
    SolarSystem alone;
    Planet planet(alone, 1.0f, 0.5f, false);
    // With no tables to read, the period falls back to the default constant, which must be above
    // zero for the planet to have a day.
    EXPECT_EQ(planet.period, Constants::PLANET_DEFAULT_TIME_PERIOD);
    EXPECT_GT(planet.period, 0);
    EXPECT_EQ(planet.slots.size(), static_cast<std::size_t>(Planet::SLOT_COUNT));
    EXPECT_TRUE(log.contains("C'est NULL"));
}

TEST_F(PlanetCreationTest, AnArtificialPlanetIsWholeWhenItIsSavedAndSavedOnce)
{
    fakes::FakeMap map;
    map.sun = {0.0f, 0.0f, 0.0f};
    // Set before the planet is made, because its two settlers take the species of the player's
    // faction.
    game().playerFaction = Constants::CIV_TYPES::OWL;
    game().nbDaysElapsed = 3;
    GameManager& controller = *GameManager::Instance;
    // Saves are counted only as a difference, so the controller must first be in a state where
    // saving is allowed. Otherwise an unchanged count would say nothing about when the planet is
    // saved.
    controller.gameState = GameManager::GAME_STATE::PLAY;
    ASSERT_TRUE(controller.canSave());
    const int saves = controller.getNbSaves();

    // Left of the sun, 2 AU away: a quarter turn back from the top of the map, where the map draws it.
    Planet& planet = system().CreateArtificialPlanet({-60.0f, 0.0f, 0.0f});
    EXPECT_EQ(controller.getNbSaves(), saves + 1) << "one save, after the planet is whole; none while it is made";
    ASSERT_EQ(system().planets.size(), 1u);
    EXPECT_EQ(system().planets.back().get(), &planet);
    EXPECT_TRUE(game().isColonized(planet));
    EXPECT_EQ(planet.name, "Artificial planet");
    EXPECT_EQ(planet.miniPlanetGraphType, Constants::PLANET_MATRICE_TYPE::ARTIFICIAL);
    // The distance and the angle are worked out from the point given: 60 map units make 2 AU, so
    // 30 units are 1 AU. Converting them back must return the same point, as checked two lines
    // further on.
    EXPECT_NEAR(planet.sunDistance, 2.0f, 1e-5f);
    EXPECT_NEAR(planet.positionInSolarSystem, -0.25f, 1e-5f);
    EXPECT_NEAR(planet.getPositionInSolarSystem().x, -60.0f, 1e-3f);
    // Asserted, not merely expected, because the next check follows the slot's structure pointer.
    ASSERT_EQ(planet.slots[0]->structureName, NAMES::LUNAR_HOUSE);
    EXPECT_TRUE(planet.slots[0]->structure->IsConstruct());
    EXPECT_EQ(planet.slots[1]->structureName, NAMES::NAT_ENERGIC_CRISTAL);
    ASSERT_EQ(planet.listOfCiv.size(), 2u);
    for (const auto& civ : planet.listOfCiv) {
        EXPECT_EQ(civ->CivType(), Constants::CIV_TYPES::OWL);
    }
    // The record's own count must rise with the planet's list of two civs.
    EXPECT_EQ(game().nbCiv, 2);
    // Saving goes on as before once the planet is made.
    controller.Save();
    // Holding saves back while the planet is made must not outlast its creation, so one further
    // request adds exactly one save.
    EXPECT_EQ(controller.getNbSaves(), saves + 2);
}
