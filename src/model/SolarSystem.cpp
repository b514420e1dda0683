/*
 * Builds the star system from the scenario and afterwards answers questions about it: who owns a
 * planet, what the player sees, what a trip costs. Create draws the planets, then the asteroids
 * and decor that depend on the largest orbit; CreateFactions is a separate step that needs the
 * planets in place. The system owns planets and factions through unique pointers, while the two
 * refer to each other by raw pointer and id, so whatever frees a faction must first detach its
 * planets.
 */
#include "model/SolarSystem.h"

#include "data/AnimalsSO.h"
#include "data/ConstantsSO.h"
#include "data/ListExtension.h"
#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/NumberCast.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/InterestPoint.h"
#include "game/InterestPointManager.h"
#include "game/ScenarioManager.h"
#include "game/TaskManager.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <utility>

namespace {

using Element = Constants::SOLAR_SYSTEM_BACKRGOUND_ELEMENT;

// Null both without a game record and without a chosen scenario, so callers need a single test.
const Scenario* currentScenario()
{
    const GameInfo* game = GameInfo::Instance();
    return game ? game->CurrentVictoryScenario() : nullptr;
}

}  // namespace

SolarSystem::SolarSystem() = default;

SolarSystem::~SolarSystem()
{
    // The factions point at the planets and the planets back at them: neither may outlive the other half-way.
    for (const auto& planet : planets) {
        // Members die in reverse order of declaration, so the factions would go before the planets
        // anyway; clearing the links first keeps the planets' own destruction from meeting a freed
        // faction.
        planet->faction = nullptr;
        planet->factionId = 0;
    }
    factions.clear();
}

// Generation.

int SolarSystem::heldPlanetCount(int pAsked)
{
    // Create reads one angle per planet from a list of NUMBER_OF_PLANET_MAX entries, so a larger
    // count would read past its end. A count of 0 becomes 1.
    const int held = std::clamp(pAsked, 1, Constants::NUMBER_OF_PLANET_MAX);
    if (held != pAsked) {
        engine::Log::error("The scenario asks for " + std::to_string(pAsked) + " planets; the system holds " +
                           std::to_string(held) + " (1 to " + std::to_string(Constants::NUMBER_OF_PLANET_MAX) + ")");
    }
    return held;
}

void SolarSystem::Create()
{
    name = GENERATED_NAME;
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        engine::Log::error("A solar system is generated without a game record: it stays empty");
        return;
    }
    // These are plain pointers to planets, so they are dropped before the planets themselves are
    // freed below.
    game->colonizedPlanets.clear();
    const auto* hub = ScriptableObjectManager::Instance;
    // A game without a scenario takes the first of the table and keeps it, so later readers such
    // as CreateFactions see the same one.
    if (!game->CurrentVictoryScenario() && hub && hub->scenarioSo && !hub->scenarioSo->listOfScenarioStruct.empty()) {
        game->setCurrentVictoryScenario(hub->scenarioSo->listOfScenarioStruct.front());
    }
    // Default values serve when there is no table either. The object lives to the end of the
    // function because the reference below may be bound to it.
    const Scenario fallback;
    const Scenario& scenario = game->CurrentVictoryScenario() ? *game->CurrentVictoryScenario() : fallback;

    sunType = scenario.startingSunType;
    temperatureModificator = getTemperatureModificator(sunType);

    const int count = heldPlanetCount(scenario.startingNbPlanet);
    planets.clear();
    // A list of pairs rather than a map: the groups stay in order of first appearance, which fixes
    // the order of the suffix draws.
    std::vector<std::pair<std::string, std::vector<Planet*>>> namesakes;

    // Every planet takes its own angle: no two share an orbit's direction.
    std::vector<float> angles;
    for (int k = 0; k < Constants::NUMBER_OF_PLANET_MAX; ++k) {
        angles.push_back(static_cast<float>(k) / static_cast<float>(Constants::NUMBER_OF_PLANET_MAX));
    }
    // The whole set is shuffled even for a few planets, which would otherwise bunch together at
    // the low angles.
    ListExtension::Shuffle(angles);

    const float base = scenario.startingPlanetsDistanceBase;
    float firstDistance = scenario.startingPlanetSunDistance;
    // Written as a negation so that a distance that is not a number is caught as well.
    if (!(firstDistance >= Planet::MIN_SUN_DISTANCE)) {
        engine::Log::error("The scenario's first planet lies " + std::to_string(firstDistance) +
                           " AU from its sun; it is held to " + std::to_string(Planet::MIN_SUN_DISTANCE));
        firstDistance = Planet::MIN_SUN_DISTANCE;
    }
    distanceMax = 0;
    for (int index = 0; index < count; ++index) {
        float distance = firstDistance;
        if (index > 0) {
            const float spread = engine::Random::range(0.0f, ORBIT_SPREAD);
            // With a base of 1, the planet at index 2 lies between 2.3 and 2.4 AU. Neighbours
            // after the first stay at least the base minus ORBIT_SPREAD apart, so a base above 0.1
            // keeps them in order.
            distance = base * static_cast<float>(index) + ORBIT_OFFSET + spread;
        }
        auto made = std::make_unique<Planet>(*this, distance, angles[static_cast<std::size_t>(index)], index == 0);
        // The name depends on the picture set, which is known only once the planet is made.
        made->name = getPlanetNameFromType(made->graphicalPreset);
        distanceMax = std::max(distanceMax, distance);
        Planet& planet = addAPlanet(std::move(made));
        const auto group =
            std::ranges::find(namesakes, planet.name, &std::pair<std::string, std::vector<Planet*>>::first);
        if (group == namesakes.end()) {
            namesakes.push_back({planet.name, {&planet}});
        } else {
            group->second.push_back(&planet);
        }
    }
    // Waits for the last planet, since only then is it known which names are shared.
    addNameSuffixes(namesakes);

    factions.clear();
    const int asteroids = engine::Random::range(MIN_ASTEROIDS, ASTEROIDS_END);
    interestPoints.clear();
    for (int index = 0; index < asteroids; ++index) {
        auto point = std::make_unique<InterestPoint>();
        point->Init(*this);
        interestPoints.push_back(std::move(point));
    }
    if (InterestPointManager* manager = InterestPointManager::Instance) {
        manager->Init();
    } else {
        engine::Log::warning("A solar system is generated without the asteroid manager: its asteroids stay still");
    }
    createSolarSystemBackgroundElements(distanceMax);
    colorIndex = engine::Random::range(0, COLOR_THEMES);
}

void SolarSystem::addNameSuffixes(const std::vector<std::pair<std::string, std::vector<Planet*>>>& pNamesakes)
{
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    for (const auto& [shared, group] : pNamesakes) {
        // A name borne by one planet stays plain and uses up no random draw.
        if (group.size() < 2) {
            continue;
        }
        // One family per group, numbered from 1. Three namesakes with family 2 get the texts for
        // (2, 1), (2, 2) and (2, 3).
        const int family = engine::Random::range(0, LocalisationKeys::PLANET_NAME_SUFFIX_FAMILIES) + 1;
        for (std::size_t k = 0; k < group.size(); ++k) {
            group[k]->name =
                shared + " " + texts.getString(LocalisationKeys::planetNameSuffix(family, static_cast<int>(k) + 1));
        }
    }
}

void SolarSystem::createSolarSystemBackgroundElements(float pDistanceMax)
{
    solarSystemElement.clear();
    // Decor fills a square centred on the origin, reaching this far each way. A largest distance
    // of 5.35 AU gives 53 star fields and 5 nebulae, the fractions being dropped.
    const float half = pDistanceMax * Constants::ASTRONOMIC_UNIT_TO_SCREEN;
    const int stars = NumberCast::truncate(pDistanceMax * STARS_PER_AU);
    for (int index = 0; index < stars; ++index) {
        // Each draw goes into its own variable: C++ leaves the evaluation order of function
        // arguments open, and the same seed must give the same decor.
        const float x = engine::Random::range(-half, half);
        const float y = engine::Random::range(-half, half);
        // The kind is drawn by its number, with 1 added because the end is excluded. Enumerators
        // placed between these two would be drawn as stars too.
        const auto kind = static_cast<Element>(
            engine::Random::range(static_cast<int>(Element::STARS_BLUE), static_cast<int>(Element::STARS_YELLOW) + 1));
        solarSystemElement.emplace_back(engine::Vec2{x, y}, 0.0f, kind);
    }
    const int nebulae = NumberCast::truncate(pDistanceMax * NEBULAE_PER_AU);
    for (int index = 0; index < nebulae; ++index) {
        const float x = engine::Random::range(-half, half);
        const float y = engine::Random::range(-half, half);
        const auto rotation = static_cast<float>(engine::Random::range(0, 360));
        const auto kind = static_cast<Element>(engine::Random::range(static_cast<int>(Element::NEBULA_LARGE_1),
                                                                     static_cast<int>(Element::NEBULA_SMALL) + 1));
        solarSystemElement.emplace_back(engine::Vec2{x, y}, rotation, kind);
    }
}

// The pointer must not be null. The returned reference stays valid as the list grows, because only
// the owning pointers move, not the planets.
Planet& SolarSystem::addAPlanet(std::unique_ptr<Planet> pPlanet)
{
    planets.push_back(std::move(pPlanet));
    return *planets.back();
}

Planet& SolarSystem::CreateArtificialPlanet(engine::Vec3 pPosition)
{
    Planet* added = nullptr;
    {
        // The new residents would each save the game: one save, once the planet is whole, is enough.
        const GameManager::SavingSuspended whole;
        auto made = std::make_unique<Planet>();
        made->createNewArtificialPlanet(pPosition);
        made->name = LocalisationDatabase::Instance().getString("PLANET_TYPE_ARTIFICIAL");
        added = &addAPlanet(std::move(made));
        if (GameInfo* game = GameInfo::Instance()) {
            game->addAColonizedPlanet(*added);
        }
    }
    // The block above has ended and the suspension with it, so this save goes through.
    if (GameManager* controller = GameManager::Instance) {
        controller->Save();
    }
    return *added;
}

std::string SolarSystem::getPlanetNameFromType(Constants::PLANET_GRAPHICAL_PRESET pPreset)
{
    // Numbers run from 1 to PLANET_NAMES_PER_FAMILY inclusive. The same one may come up twice,
    // which addNameSuffixes settles for generated planets.
    const int number = engine::Random::range(1, LocalisationKeys::PLANET_NAMES_PER_FAMILY + 1);
    return LocalisationDatabase::Instance().getString(LocalisationKeys::planetName(pPreset, number));
}

float SolarSystem::getTemperatureModificator(Constants::SUN_TYPES pSun)
{
    switch (pSun) {
    case Constants::SUN_TYPES::RED_DWARF:
        return RED_DWARF_OFFSET;
    case Constants::SUN_TYPES::GIANT_BLUE:
        return GIANT_BLUE_OFFSET;
    case Constants::SUN_TYPES::GIANT_RED:
        return GIANT_RED_OFFSET;
    default:
        return 0;
    }
}

// Factions.

void SolarSystem::CreateFactions()
{
    // Planets let go of their factions before the list is cleared, or they would point at freed
    // ones.
    for (const auto& planet : planets) {
        planet->removeFaction(planet->faction);
    }
    factions.clear();
    // The index counts attempts, not successes: a faction that cannot be made is skipped and the
    // loop goes on, so the indices handed out may have gaps.
    for (int index = 0; const Scenario* scenario = currentScenario(); ++index) {
        if (index >= scenario->startingFactionIANumber) {
            break;
        }
        if (auto faction = createFaction(index)) {
            AddAFaction(std::move(faction));
        }
    }
}

std::unique_ptr<Faction> SolarSystem::createFaction(int pIndex)
{
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return nullptr;
    }
    const Constants::CIV_TYPES species = game->getRandomAvailableCivTypeForFaction();
    if (species == Constants::CIV_TYPES::NONE) {
        return nullptr;
    }
    const auto* hub = ScriptableObjectManager::Instance;
    AnimalsSO::AnimalStruct row;
    if (hub && hub->animalsSo) {
        row = hub->animalsSo->getAnimalStruct(species);
    }
    // Set by hand so that the species holds even without an animal table; AddAFaction tells
    // factions apart by it.
    row.civType = species;
    auto faction = std::make_unique<Faction>(row, pIndex);
    Planet* planet = getAPlanetForFaction();
    if (!planet) {
        // The faction made above is freed on return, before it was tied to any planet.
        return nullptr;
    }
    // The planet is taken before the next faction looks for one. factionOf finds this owner only
    // after AddAFaction has listed it.
    faction->addAPlanet(*planet);
    return faction;
}

Planet* SolarSystem::getAPlanetForFaction() const
{
    std::vector<Planet*> candidates;
    const auto collect = [this, &candidates](bool pNeedsAtmosphere) {
        for (const auto& planet : planets) {
            if (!planet->hasFaction && !planet->isFirstPlanet && (!pNeedsAtmosphere || planet->hasAtmosphere())) {
                candidates.push_back(planet.get());
            }
        }
    };
    // The second pass runs only when the first found nothing, so no planet is listed twice. If one
    // free planet out of four has air, it is the certain choice.
    collect(true);
    if (candidates.empty()) {
        collect(false);
    }
    if (candidates.empty()) {
        engine::Log::warning("Attention pas de planet pour cette faction");
        return nullptr;
    }
    return candidates[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
}

Faction& SolarSystem::AddAFaction(std::unique_ptr<Faction> pFaction)
{
    const auto held =
        std::ranges::find_if(factions, [&pFaction](const auto& pHeld) { return pHeld->civType == pFaction->civType; });
    if (held != factions.end()) {
        // Callers must go on with the returned reference, as the faction they passed is destroyed
        // here.
        return **held;
    }
    factions.push_back(std::move(pFaction));
    return *factions.back();
}

void SolarSystem::RemoveFaction(Faction& pFaction)
{
    if (TaskManager* tasks = TaskManager::Instance) {
        tasks->removeAllTaskForThisFaction(pFaction);
    }
    const auto found =
        std::ranges::find_if(factions, [&pFaction](const auto& pHeld) { return pHeld.get() == &pFaction; });
    if (found == factions.end()) {
        return;
    }
    // No planet may point at a faction that is gone, nor one the controller keeps after its destruction.
    for (const auto& planet : planets) {
        if (planet->faction == &pFaction) {
            planet->removeFaction(&pFaction);
        }
    }
    if (GameManager* controller = GameManager::Instance) {
        controller->releaseRemovedPlanetsOf(pFaction);
    }
    // Frees the faction, so pFaction must not be used below. The iterator was found earlier:
    // nothing called in between may add to or remove from the list.
    factions.erase(found);
    const GameInfo* game = GameInfo::Instance();
    EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_FACTION_DESTROYED, nullptr,
                           game ? game->playerFaction : Constants::CIV_TYPES::NONE, true);
    ScenarioManager::checkDestructor();
}

Faction* SolarSystem::findFaction(std::uint32_t pId) const
{
    const auto found = std::ranges::find_if(factions, [pId](const auto& pHeld) { return pHeld->Id() == pId; });
    return found == factions.end() ? nullptr : found->get();
}

Faction* SolarSystem::factionOf(const Planet& pPlanet) const
{
    // The flag is tested first, so an id left on a planet without a faction is not looked up.
    return pPlanet.hasFaction ? findFaction(pPlanet.factionId) : nullptr;
}

Faction* SolarSystem::currentFactionOf(const Planet& pPlanet)
{
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    return system ? system->factionOf(pPlanet) : nullptr;
}

// Distances and travel.

float SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(engine::Vec3 pPosition1, engine::Vec3 pPosition2)
{
    const engine::Vec3 between{pPosition1.x - pPosition2.x, pPosition1.y - pPosition2.y, pPosition1.z - pPosition2.z};
    // Undoes the scaling from AU to map units: were one AU 100 units, points 250 apart would be
    // 2.5 AU from each other.
    return between.length() / Constants::ASTRONOMIC_UNIT_TO_SCREEN;
}

bool SolarSystem::isElementVisibleByPlayer(engine::Vec3 pPosition) const
{
    // The limit itself counts as seen. One planet in range is enough, so the search stops at the
    // first; without a game record only allied planets are tried.
    const auto within = [pPosition](const Planet& pFrom, float pRange) {
        return GetDistanceAstronomicDistanceBetweenTwoElement(pPosition, pFrom.getPositionInSolarSystem()) <= pRange;
    };
    if (const GameInfo* game = GameInfo::Instance()) {
        for (const Planet* colony : game->colonizedPlanets) {
            if (colony && within(*colony, colony->getRangeWithBonnus())) {
                return true;
            }
        }
    }
    for (const auto& faction : factions) {
        if (faction->getRelationship() != Faction::RELATIONSHIP::ALLY) {
            continue;
        }
        for (const Planet* planet : faction->listOfPlanets) {
            if (planet && within(*planet, planet->getFactionRange(faction->level))) {
                return true;
            }
        }
    }
    return false;
}

Resource SolarSystem::getPriceForTravelToPlanet(float pDistance, int pShipLevel)
{
    const ConstantsSO& constants = tunableConstants();
    const float cost =
        static_cast<float>(constants.TRAVEL_COST_PER_CIV) * pDistance + static_cast<float>(constants.TRAVEL_COST_BASE);
    // At 20 per AU and a base of 50, a trip of 3.72 AU costs 124.4, cut to 124 oil, or 1 uranium
    // for a higher ship.
    const int whole = NumberCast::truncate(cost);
    if (pShipLevel <= 1) {
        return Resource(Constants::RESOURCE_TYPES::OIL, whole);
    }
    // A hundred oil's worth of fuel is one uranium; a short trip still burns one.
    return Resource(Constants::RESOURCE_TYPES::URANIUM, whole < 100 ? 1 : whole / 100);
}
