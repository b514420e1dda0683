// The system of a new game: its planets at their distances and angles with their names, the decor, the rival
// factions on their planets and their leaving, and the travel prices between planets.

#include "SolarSystemFixture.h"

#include "GameRecordFixture.h"
#include "data/ConstantsSO.h"
#include "platform/core/Log.h"
#include "support/FakeHud.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <set>

namespace {

using recordtest::WithGameRecord;
using EV = EventManager::EVENT_TYPE;

// Works on an empty system assembled by hand instead of a generated one, so that the planets and
// factions in a test are exactly those it adds.
class SolarSystemFactions : public WithGameRecord {
protected:
    void SetUp() override
    {
        WithGameRecord::SetUp();
        game->setCurrentSolarSystem(std::make_unique<SolarSystem>());
        // A species the tests can recognise: the notice of a removed faction is expected to carry
        // it.
        game->playerFaction = Constants::CIV_TYPES::OWL;
        // Fetched after the system is handed over, since the game owns it from then on.
        system = game->CurrentSolarSystem();
    }
    Faction& addFaction(Planet& pPlanet)
    {
        // The list holds pointers to the factions, so a reference returned here stays good when
        // the list grows with the next one.
        system->factions.push_back(std::make_unique<Faction>());
        Faction& faction = *system->factions.back();
        faction.listOfPlanets.push_back(&pPlanet);
        // The tie is kept in three places: the faction's planet list, the planet's pointer and the
        // planet's flag. They have to agree, and a removal must undo the planet's two.
        pPlanet.faction = &faction;
        pPlanet.hasFaction = true;
        return faction;
    }

    SolarSystem* system = nullptr;
};

}  // namespace

TEST_F(SolarSystemFactions, ARemovedFactionLeavesTheListAndItsPlanetsAndThePlayerIsTold)
{
    Planet& held = system->addAPlanet(std::make_unique<Planet>("Held"));
    Planet& other = system->addAPlanet(std::make_unique<Planet>("Other"));
    Faction& leaving = addFaction(held);
    Faction& staying = addFaction(other);
    // Stands in for the display and collects the notices, so it has to exist before the removal
    // sends one.
    fakes::FakeHud hud;

    // The list was the faction's owner, so leaving must not be touched after this call; the checks
    // below go through the planets and the faction that stays.
    system->RemoveFaction(leaving);

    ASSERT_EQ(system->factions.size(), 1u);
    EXPECT_EQ(system->factions.front().get(), &staying);
    EXPECT_EQ(held.faction, nullptr);
    EXPECT_FALSE(held.hasFaction);
    EXPECT_EQ(other.faction, &staying);
    ASSERT_EQ(hud.notices.size(), 1u);
    EXPECT_EQ(hud.notices[0].eventType, EV::EVENT_FACTION_DESTROYED);
    EXPECT_TRUE(hud.notices[0].isAnAlert);
    EXPECT_EQ(hud.notices[0].civType, Constants::CIV_TYPES::OWL);
    EXPECT_EQ(hud.notices[0].planetName, "");
}

TEST_F(SolarSystemFactions, AFactionNotInTheListChangesNothingAndTellsNothing)
{
    Planet& held = system->addAPlanet(std::make_unique<Planet>("Held"));
    addFaction(held);
    // Never put into the system's list. Removal goes by identity, so a faction the system does not
    // hold must leave the list, the planet's tie and the notices alone.
    Faction stranger;
    fakes::FakeHud hud;
    system->RemoveFaction(stranger);
    EXPECT_EQ(system->factions.size(), 1u);
    EXPECT_NE(held.faction, nullptr);
    EXPECT_TRUE(hud.notices.empty());
}

namespace {

using systemtest::SCENARIO;
using CIV = Constants::CIV_TYPES;
using RES = Constants::RESOURCE_TYPES;
using Element = Constants::SOLAR_SYSTEM_BACKRGOUND_ELEMENT;

class SolarSystemTest : public systemtest::SolarSystemFixture {
protected:
    // A new game of a copy of that scenario changed by pChange.
    template <class Change>
    static SolarSystem& newSystemWith(SCENARIO pScenario, std::uint32_t pSeed, Change pChange)
    {
        // Seeded before the game is created, in the same order as newSystem, so that a test's seed
        // decides the whole system.
        seed(pSeed);
        auto scenario =
            std::make_shared<Scenario>(*ScriptableObjectManager::Instance->scenarioSo->getScenario(pScenario));
        // Applied before the game starts, as the system is generated from these values during
        // StartNewGame.
        pChange(*scenario);
        GameInfo& record = GameInfo::create();
        record.StartNewGame(scenario);
        return *record.CurrentSolarSystem();
    }
    static std::unique_ptr<Faction> factionOf(CIV pSpecies)
    {
        // Only the species is filled in, which is what the comparison between factions needs; the
        // rest of the row keeps its defaults.
        AnimalsSO::AnimalStruct row;
        row.civType = pSpecies;
        return std::make_unique<Faction>(row, 0);
    }
};

}  // namespace

TEST_F(SolarSystemTest, PlanetsLieOnTheirOrbitsWithAnAngleEachAndTheFirstOneFirst)
{
    SolarSystem& system = newSystem(SCENARIO::CLASSIC, 5);
    const Scenario& scenario = *game().CurrentVictoryScenario();
    ASSERT_EQ(static_cast<int>(system.planets.size()), scenario.startingNbPlanet);
    EXPECT_EQ(system.name, "tmp");
    EXPECT_EQ(system.sunType, scenario.startingSunType);
    std::set<float> angles;
    float farthest = 0;
    for (std::size_t index = 0; index < system.planets.size(); ++index) {
        SCOPED_TRACE(index);
        const Planet& planet = *system.planets[index];
        EXPECT_EQ(planet.isFirstPlanet, index == 0);
        if (index == 0) {
            EXPECT_FLOAT_EQ(planet.sunDistance, scenario.startingPlanetSunDistance);
        } else {
            // Each further planet lies one base distance farther out, plus 0.3 and a random part
            // of up to 0.1. With a base of 1, planet 2 would lie between 2.3 and 2.4 AU. The small
            // extra in the upper check allows for float rounding.
            const float base = scenario.startingPlanetsDistanceBase * static_cast<float>(index) + 0.3f;
            EXPECT_GE(planet.sunDistance, base);
            EXPECT_LE(planet.sunDistance, base + 0.1f + 1e-5f);
        }
        // k / 40 of a turn, each angle once.
        const float steps = planet.positionInSolarSystem * Constants::NUMBER_OF_PLANET_MAX;
        EXPECT_FLOAT_EQ(steps, std::round(steps));
        // insert reports false for a value already in the set, so two planets at one angle fail
        // here.
        EXPECT_TRUE(angles.insert(planet.positionInSolarSystem).second);
        farthest = std::max(farthest, planet.sunDistance);
    }
    // The reach of the system is the distance of its farthest planet, found here by walking all of
    // them.
    EXPECT_FLOAT_EQ(system.distanceMax, farthest);
    // The first planet already counts as colonised when the game starts, and no other does.
    EXPECT_EQ(game().colonizedPlanets, std::vector<Planet*>{system.planets.front().get()});
    EXPECT_GE(system.interestPoints.size(), 5u);
    EXPECT_LE(system.interestPoints.size(), 14u);
    EXPECT_GE(system.colorIndex, 0);
    EXPECT_LE(system.colorIndex, 2);
    EXPECT_TRUE(system.factions.empty()) << "the factions come with the first planet's set-up";
}

TEST_F(SolarSystemTest, AOnePlanetSystemHasOnlyItsFirstPlanetAndNoSuffix)
{
    SolarSystem& system = newSystemWith(SCENARIO::TUTORIAL, 3, [](Scenario& pScenario) {
        pScenario.startingNbPlanet = 1;
        pScenario.startingPlanetSunDistance = 1.2f;
    });
    ASSERT_EQ(system.planets.size(), 1u);
    EXPECT_TRUE(system.planets.front()->isFirstPlanet);
    EXPECT_FLOAT_EQ(system.distanceMax, 1.2f);
    // A suffix is joined to the name by a space, so a name without one carries no suffix.
    EXPECT_EQ(system.planets.front()->name.find(' '), std::string::npos) << system.planets.front()->name;
    // 12 star fields and 1 nebula for a reach of 1.2 AU.
    EXPECT_EQ(system.solarSystemElement.size(), 13u);
}

// A planet count the angles cannot serve, or no first planet at all, and a first planet in the sun.
TEST_F(SolarSystemTest, AScenarioOutsideTheLimitsIsHeldToThemWithAReport)
{
    struct Case {
        const char* name;
        int planets;
        float firstDistance;
        std::size_t generated;
        float heldDistance;
    };
    // Counts of 0 and -3 are raised to 1 and 55 is lowered to 40, the number of angles. In the
    // last case the count is fine and the distance is raised to the minimum.
    const Case cases[] = {
        {"no planet", 0, 1.0f, 1, 1.0f},
        {"a negative count", -3, 1.0f, 1, 1.0f},
        {"more than the angles", 55, 1.0f, 40, 1.0f},
        {"a first planet in the sun", 4, 0.0f, 4, Planet::MIN_SUN_DISTANCE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One capture per case, so that each scenario has to produce its own error and cannot pass
        // on that of the case before.
        engine::LogCapture log;
        SolarSystem& system = newSystemWith(SCENARIO::CLASSIC, 8, [&c](Scenario& pScenario) {
            pScenario.startingNbPlanet = c.planets;
            pScenario.startingPlanetSunDistance = c.firstDistance;
        });
        EXPECT_EQ(system.planets.size(), c.generated);
        EXPECT_FLOAT_EQ(system.planets.front()->sunDistance, c.heldDistance);
        EXPECT_GT(system.planets.front()->temperature, 0);
        EXPECT_GE(log.count(engine::LogLevel::Error), 1u);
        // Even a scenario asking for no planets must end with a first planet that the player
        // holds.
        EXPECT_TRUE(game().isColonized(*system.planets.front()));
    }
}

TEST_F(SolarSystemTest, NamesakesTakeTheSuffixesOfOneFamilySoNoFullNameRepeats)
{
    for (std::uint32_t run = 1; run <= 5; ++run) {
        SCOPED_TRACE(run);
        SolarSystem& system = newSystemWith(SCENARIO::CLASSIC, run, [](Scenario& pScenario) {
            // As many planets as the angles allow, which makes shared names likely enough to test
            // the suffixes.
            pScenario.startingNbPlanet = Constants::NUMBER_OF_PLANET_MAX;
        });
        std::set<std::string> names;
        std::map<std::string, std::vector<std::string>> suffixesByName;
        for (const auto& planet : system.planets) {
            EXPECT_TRUE(names.insert(planet->name).second) << planet->name << " twice";
            EXPECT_EQ(planet->name.find("PLANET_NAME"), std::string::npos) << planet->name;
            // Splits at the last space because the name itself may hold one: "Pale Harbour 2nd"
            // gives "Pale Harbour" and "2nd". Without a space rfind returns npos, and npos + 1
            // wraps to 0, so the whole name serves as both parts.
            const auto space = planet->name.rfind(' ');
            suffixesByName[planet->name.substr(0, space)].push_back(planet->name.substr(space + 1));
        }
        // "Pale Harbour 1st", "Pale Harbour 2nd" ...: one family, numbered in creation order.
        for (const auto& [shared, suffixes] : suffixesByName) {
            // Looks at the numbered families only. A name used once has nothing to compare, and a
            // suffix that does not start with a digit belongs to another family.
            if (suffixes.size() < 2 || suffixes.front().empty() || !std::isdigit(suffixes.front().front())) {
                continue;
            }
            // The first suffix tells the two numbered families apart: a bare "1" is family 1, and
            // something like "1st" is family 2.
            const bool plain = suffixes.front() == "1";
            for (std::size_t k = 0; k < suffixes.size(); ++k) {
                // k counts from 0 and suffixes from 1, so the first planet of a name must have
                // number 1. The lists were filled in creation order, which makes this a check of
                // that order too.
                EXPECT_EQ(suffixes[k], LocalisationDatabase::Instance().getString(
                                           LocalisationKeys::planetNameSuffix(plain ? 1 : 2, static_cast<int>(k) + 1)))
                    << shared;
            }
        }
    }
}

TEST_F(SolarSystemTest, TheDecorFillsTheMapsSquareWithStarsThenNebulae)
{
    SolarSystem& system = newSystem(SCENARIO::TUTORIAL, 4);
    // Replaces the decor made with the game. A reach of 2.55 AU gives ten star fields per AU, 25.5
    // cut to 25, and one nebula per AU, cut to 2: 27 in all.
    system.createSolarSystemBackgroundElements(2.55f);
    ASSERT_EQ(system.solarSystemElement.size(), 27u);
    for (std::size_t index = 0; index < system.solarSystemElement.size(); ++index) {
        const SolarSystemBackgroundElement& element = system.solarSystemElement[index];
        // The map has 30 units to an AU, so the square reaches 2.55 * 30 = 76.5 from the centre in
        // each direction.
        EXPECT_LE(std::abs(element.position.x), 76.5f);
        EXPECT_LE(std::abs(element.position.y), 76.5f);
        const int kind = static_cast<int>(element.elementType);
        // The first 25 are the star fields. Kinds are compared as numbers, so these checks depend
        // on the enum keeping stars before nebulae and each group together.
        if (index < 25) {
            EXPECT_LE(kind, static_cast<int>(Element::STARS_YELLOW));
            EXPECT_EQ(element.rotation, 0.0f);
        } else {
            EXPECT_GE(kind, static_cast<int>(Element::NEBULA_LARGE_1));
            EXPECT_LE(kind, static_cast<int>(Element::NEBULA_SMALL));
            EXPECT_GE(element.rotation, 0.0f);
            EXPECT_LE(element.rotation, 359.0f);
        }
    }
}

TEST_F(SolarSystemTest, EachFactionTakesAPlanetOfItsOwnWithAirFirst)
{
    SolarSystem& system = newSystem(SCENARIO::MISSION_TOTAL_WAR, 12);
    // Taken out of the pool before the factions are made, so no faction may come out as this
    // species.
    game().removeACivTypeAvailableForFaction(CIV::BEAR);
    system.CreateFactions();
    ASSERT_EQ(static_cast<int>(system.factions.size()), game().CurrentVictoryScenario()->startingFactionIANumber);
    std::set<CIV> species;
    std::set<const Planet*> held;
    int withAir = 0;
    for (const auto& planet : system.planets) {
        // The first planet is left out of the count because it is the player's and is never given
        // to a faction.
        withAir += !planet->isFirstPlanet && planet->hasAtmosphere() ? 1 : 0;
    }
    for (const auto& faction : system.factions) {
        EXPECT_TRUE(species.insert(faction->civType).second);
        EXPECT_NE(faction->civType, CIV::BEAR);
        ASSERT_EQ(faction->listOfPlanets.size(), 1u);
        const Planet& planet = *faction->listOfPlanets.front();
        EXPECT_TRUE(held.insert(&planet).second);
        EXPECT_FALSE(planet.isFirstPlanet);
        EXPECT_EQ(planet.faction, faction.get());
        EXPECT_TRUE(planet.hasFaction);
        // held has just grown by one, so its size is this faction's place in the order. With three
        // airy planets, the first three factions must sit on air and later ones may not.
        if (static_cast<int>(held.size()) <= withAir) {
            EXPECT_TRUE(planet.hasAtmosphere()) << "a planet with air goes first";
        }
    }
}

TEST_F(SolarSystemTest, FactionsRunOutOfPlanetsOrSpeciesAndTwoOfOneSpeciesAreOne)
{
    SolarSystem& system = newSystemWith(SCENARIO::TUTORIAL, 6, [](Scenario& pScenario) {
        // Three planets, one of them the player's, against five factions asked for: two get a
        // planet, and the shortage is logged.
        pScenario.startingNbPlanet = 3;
        pScenario.startingFactionIANumber = 5;
    });
    {
        engine::LogCapture log;
        system.CreateFactions();
        EXPECT_EQ(system.factions.size(), 2u) << "two planets besides the first";
        EXPECT_TRUE(log.contains("Attention pas de planet pour cette faction"));
    }
    // Without air anywhere, any free planet but the first.
    for (const auto& planet : system.planets) {
        // Removes the air from every planet, so the preference for air finds nothing and the
        // choice has to fall back to the other free planets.
        planet->planetCycle = Constants::PLANET_CYCLE::NONE;
    }
    // Creating factions starts over: the count is 2 again and not 4, which also means the planets
    // were released first.
    system.CreateFactions();
    EXPECT_EQ(system.factions.size(), 2u);
    // An empty pool makes none.
    game().listOfCivTypesAvailableForFaction.clear();
    system.CreateFactions();
    EXPECT_TRUE(system.factions.empty());
    for (const auto& planet : system.planets) {
        EXPECT_FALSE(planet->hasFaction) << "a new set of factions starts from free planets";
    }

    Faction& owls = system.AddAFaction(factionOf(CIV::OWL));
    // A second faction of a species already present is not added. The existing one is returned, so
    // callers must go on with the returned reference and not with the object they passed in.
    EXPECT_EQ(&system.AddAFaction(factionOf(CIV::OWL)), &owls);
    EXPECT_NE(&system.AddAFaction(factionOf(CIV::LION)), &owls);
    EXPECT_EQ(system.factions.size(), 2u);
}

TEST_F(SolarSystemTest, TravelPricesFollowTheDistanceAndTheShipsLevel)
{
    ConstantsSO& constants = *ScriptableObjectManager::Instance->constantsSo;
    // Fixed here so that the expected prices below follow from these two numbers and not from the
    // loaded table.
    constants.TRAVEL_COST_PER_CIV = 10;
    constants.TRAVEL_COST_BASE = 5;
    struct Case {
        float distance;
        int level;
        RES type;
        int quantity;
    };
    // Up to level 1 the price is in oil: 5 + 10 * 2.0 = 25, and 5 + 7.5 is cut to 12. From level 2
    // it is a hundredth of that in uranium, cut down but at least 1: 19.4 AU costs 199 oil, so 1;
    // 19.5 AU costs 200, so 2; 29.5 AU costs 300, so 3.
    const Case cases[] = {
        {2.0f, 1, RES::OIL, 25},
        {0.0f, 1, RES::OIL, 5},
        {0.75f, 0, RES::OIL, 12},
        {2.0f, 2, RES::URANIUM, 1},
        {9.4f, 3, RES::URANIUM, 1},
        {19.4f, 2, RES::URANIUM, 1},
        {19.5f, 2, RES::URANIUM, 2},
        {24.5f, 2, RES::URANIUM, 2},
        {29.5f, 2, RES::URANIUM, 3},
        // Past what a quantity can hold, the price holds at its limit instead of wrapping.
        {1e30f, 1, RES::OIL, std::numeric_limits<int>::max()},
        {1e30f, 2, RES::URANIUM, std::numeric_limits<int>::max() / 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " AU at level " + std::to_string(c.level));
        const Resource price = SolarSystem::getPriceForTravelToPlanet(c.distance, c.level);
        EXPECT_EQ(price.PrimaryType(), c.type);
        EXPECT_EQ(price.Quantity(), c.quantity);
    }
    // Map positions are divided by 30 to get AU, so 30 units make 1. In the second pair the
    // offsets are 90 and 60 units, or 3 and 2 AU, and the root of 9 + 4 is 3.6055512.
    EXPECT_FLOAT_EQ(SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement({0, 30, 0}, {0, 0, 0}), 1.0f);
    EXPECT_FLOAT_EQ(SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement({-45, 60, 0}, {45, 0, 0}), 3.6055512f);
}
