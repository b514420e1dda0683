/*
 * Generates a planet and runs it from day to day. Generation turns distance into temperature,
 * temperature into a preset, and the preset into a ring of slots, with a landing place sought on a
 * first planet. Afterwards the totals are rebuilt from the slots' structures, and the energy
 * balance found there switches powered structures off or on, which rebuilds the totals again. The
 * planet owns its civs and its slots; the free list and the seats hold plain pointers, so a civ
 * must leave them before it is destroyed. The daily step settles deaths, regrowth and shield
 * charge in that order.
 */
#include "model/Planet.h"

#include "data/BiomeSO.h"
#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "data/NumberCast.h"
#include "data/ResourcesRepartitionDataBase.h"
#include "data/ScriptableObjectManager.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "game/ScenarioManager.h"
#include "game/ScoreManager.h"
#include "model/ArtificialStructure.h"
#include "model/DelegatesAndEvents.h"
#include "model/EventManager.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/NaturalStructure.h"
#include "model/SolarSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "ports/HudPort.h"
#include "ports/MapPort.h"
#include "ports/PlanetScenePort.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Name = Constants::STRUCTURE_NAMES;
using Tag = Constants::PLANET_TAGS;
using RES = Constants::RESOURCE_TYPES;

// Null means the planet is not on screen or there is no scene, so callers need one test before
// they touch the view.
PlanetScenePort* sceneShowing(const Planet& pPlanet)
{
    return PlanetScenePort::current() && PlanetScenePort::isDisplayedOnScreen(pPlanet) ? PlanetScenePort::current()
                                                                                       : nullptr;
}

// Anything that stands on a slot and is no deposit is a building of the player.
bool isBuilding(const Structure& pStructure)
{
    return !pStructure.isNatural();
}

// The deposit standing on the slot, or null.
NaturalStructure* depositOf(const Slot& pSlot)
{
    // The static_cast holds as long as isNatural is true just for NaturalStructure and the classes
    // derived from it; another class answering true would be read as the wrong type.
    return pSlot.hasStructure() && pSlot.structure->isNatural() ? static_cast<NaturalStructure*>(pSlot.structure.get())
                                                                : nullptr;
}

}  // namespace

// Builds a bare ring of SLOT_COUNT slots without drawing a preset, a temperature or a landing
// place; the other constructor goes through the full generation.
Planet::Planet(std::string pName) : name(std::move(pName))
{
    period = tunableConstants().PLANET_DEFAULT_TIME_PERIOD;
    range = tunableConstants().PLANET_RANGE;
    slots.reserve(SLOT_COUNT);
    for (int index = 0; index < SLOT_COUNT; ++index) {
        slots.push_back(std::make_unique<Slot>(this, static_cast<std::int16_t>(index)));
    }
}

Planet::Planet(SolarSystem& /*pSystem*/, float pDistanceFromSun, float pRotation, bool pIsFirstPlanet)
{
    positionInSolarSystem = pRotation;
    isVisibleByPlayer = false;
    range = tunableConstants().PLANET_RANGE;
    // The size passed is the member's own initial value, which drawPlanet then stores back into
    // it.
    createNewPlanet(pDistanceFromSun, size, pIsFirstPlanet, false);
    historicResources.clear();
}

// Generation.

void Planet::createNewPlanet(float pDistanceFromSun, int pSize, bool pIsFirstPlanet, bool pIsArtificial)
{
    // This draw counts as the first, which is why the loop below starts at 1 and a first planet is
    // drawn at most MAX_FIRST_PLANET_DRAWS times in all.
    bool forestMet = drawPlanet(pDistanceFromSun, pSize, pIsFirstPlanet, pIsArtificial);
    if (!pIsFirstPlanet) {
        return;
    }
    // Drawn again while the ring gave the starting ship no landing slot and a forest could still give one; the
    // bound keeps a preset that can grow no forest from drawing for ever.
    for (int draws = 1; !landingFound && hasAtmosphere() && draws < MAX_FIRST_PLANET_DRAWS; ++draws) {
        forestMet = drawPlanet(pDistanceFromSun, pSize, true, false);
    }
    if (!landingFound) {
        engine::Log::warning(std::string("The first planet ") +
                             (forestMet ? "has forests only beside volcanic ground" : "has no forest") +
                             ": its starting ship lands on the first ground that is not volcanic");
        chooseFallbackLanding();
    }
}

// Can run several times on the same planet, so it resets the state of an earlier draw before using
// it. The result tells whether a forest was met during the landing search, which lets the caller
// word its warning; it is false for a planet that is not the first.
bool Planet::drawPlanet(float pDistanceFromSun, int pSize, bool pIsFirstPlanet, bool pIsArtificial)
{
    isVisibleByPlayer = false;
    wasDiscoverByPlayer = false;
    // Cleared directly and not through RemoveTag, so no score is taken off and no tag display is
    // refreshed here.
    planetTag = static_cast<Tag>(0);
    isFirstPlanet = pIsFirstPlanet;
    // The free list holds pointers to civs that listOfCiv owns, so it is emptied before they are
    // destroyed.
    listOfFreeCiv.clear();
    listOfCiv.clear();
    // The shipped day length stands in without a data hub, so a planet never gets a period of 0.
    period = std::max(1, tunableConstants().PLANET_DEFAULT_TIME_PERIOD);
    listOfCivTypesAvailables.clear();
    sunDistance = pDistanceFromSun;
    size = pSize;
    life = initLife;
    // A first planet drawn again starts from no clouds, whatever its earlier draw had.
    nbClouds = 0;
    landingFound = false;
    // Needs sunDistance, set just above, and must come before the preset is chosen, since the
    // temperature selects it.
    calculateTemperature();

    const auto* hub = ScriptableObjectManager::Instance;
    const PlanetMatriceSO* presets = hub ? hub->planetMatriceSo.get() : nullptr;
    // Without presets this stays at its defaults, and the planet is still completed from them.
    PlanetMatriceSO::PlanetMatriceStruct preset;
    if (!presets) {
        engine::Log::error("C'est NULL: a planet is made without the planet presets");
    } else if (pIsArtificial) {
        preset = presets->getPlanetMatriceStruct(Constants::PLANET_MATRICE_TYPE::ARTIFICIAL);
    } else {
        const GameInfo* game = GameInfo::Instance();
        const Scenario* scenario = game ? game->CurrentVictoryScenario() : nullptr;
        // A scenario can impose its preset on the first planet alone; a type of NONE leaves the
        // choice to the temperature.
        if (pIsFirstPlanet && scenario && scenario->startingPlanetMatriceType != Constants::PLANET_MATRICE_TYPE::NONE) {
            preset = presets->getPlanetMatriceStruct(scenario->startingPlanetMatriceType);
        } else {
            preset = presets->getPlanetMatriceStruct(static_cast<float>(temperature), pIsFirstPlanet);
        }
    }
    miniPlanetGraphType = preset.miniPlanetGraph;
    graphicalPreset = preset.graphicalPreset;

    const int wind = preset.wind;
    // Spreads the wind by half on either side. A preset wind of 10 draws from 5 to 14, as the
    // upper bound of 15 is left out.
    windSpeed = engine::Random::range(wind / 2, wind + wind / 2);
    if (windSpeed > WINDY_SPEED) {
        AddTag(Tag::WINDY);
    }
    if (preset.athmosphere) {
        planetCycle = Constants::PLANET_CYCLE::WATER;
        // The bound is one more than the maximum because the draw leaves it out, so an atmosphere
        // starts with at least one cloud and at most MAX_FIRST_CLOUDS.
        nbClouds = engine::Random::range(1, MAX_FIRST_CLOUDS + 1);
    } else {
        planetCycle = Constants::PLANET_CYCLE::NONE;
        AddTag(Tag::DEAD);
    }

    const bool forestMet = drawRing(preset.percentPerGroundType, pSize, pIsFirstPlanet);
    // The start buildings stand on slots 0 and 1, so the ring must exist first.
    if (pIsArtificial) {
        placeArtificialStart();
    }
    checkTag(Tag::POLLUTED);
    // Counts structures on the slots, so it comes after both the ring and the artificial start.
    UpdateStructureTag();
    return forestMet;
}

// Lays the ground in runs: each slot takes the current ground, then a roll decides whether a new
// one is drawn for the next slot. On a first planet the same pass looks for a landing place just
// before a forest. The result is whether such a forest was met, even if its neighbour was refused.
bool Planet::drawRing(const std::vector<int>& pGroundWeights, int pSize, bool pIsFirstPlanet)
{
    float sum = 0;
    for (const int weight : pGroundWeights) {
        // Negative weights count as 0, here and in the chance below, so they cannot shrink the sum
        // or push a chance above its ceiling.
        sum += static_cast<float>(std::max(weight, 0));
    }
    // The chance of a new ground after the next slot: small for a heavy ground, growing while it lasts.
    const auto changeChance = [&pGroundWeights, sum](int pGround) {
        const auto index = static_cast<std::size_t>(pGround);
        const float weight = index < pGroundWeights.size() ? static_cast<float>(std::max(pGroundWeights[index], 0)) : 0;
        // With weights 30 and 10, the first ground starts at a quarter of GROUND_CHANGE_PERCENT
        // and the second at three quarters, so the heavier ground forms longer runs. A sum of 0
        // takes the full percentage instead of dividing by it.
        return sum > 0 ? (1.0f - weight / sum) * GROUND_CHANGE_PERCENT : GROUND_CHANGE_PERCENT;
    };
    // Weights that sum to nothing leave every slot on the first ground.
    int ground = std::max(TextUtilsPG::getRandomIndex(pGroundWeights), 0);
    float change = changeChance(ground);
    bool forestMet = false;
    slots.clear();
    slots.reserve(static_cast<std::size_t>(std::max(pSize, 0)));
    for (int index = 0; index < pSize; ++index) {
        slots.push_back(std::make_unique<Slot>(this, static_cast<std::int16_t>(index),
                                               static_cast<Constants::GROUND_TYPE>(ground)));
        // The roll goes from 0 to 99 and the test includes equality, so even a chance of 0 changes
        // on a roll of 0. The new draw may give the same ground again, which also resets the
        // chance.
        if (static_cast<float>(engine::Random::range(0, 100)) <= change) {
            ground = std::max(TextUtilsPG::getRandomIndex(pGroundWeights), 0);
            change = changeChance(ground);
        } else {
            // Without a change the chance is multiplied, so it keeps building up until a roll
            // succeeds.
            change *= GROUND_CHANGE_GROWTH;
        }
        // Slot 0 is passed over because the ship lands on the slot before the forest, and that one
        // would have index -1. Once a landing is found, the rest of the ring is laid without
        // searching.
        if (!pIsFirstPlanet || index < 1 || landingFound) {
            continue;
        }
        if (GameInfo* game = GameInfo::Instance()) {
            game->addAColonizedPlanet(*this);
        }
        if (slots[static_cast<std::size_t>(index)]->structureName == Name::NAT_FOREST) {
            forestMet = true;
            // A refusal lets the search go on. With forests at 4 and 7 and volcanic ground at 3,
            // slot 3 is refused and slot 6 is tried next.
            landingFound = acceptLanding(index - 1);
        }
    }
    return forestMet;
}

// Makes a slot the ship's landing place unless its ground is volcanic, in which case nothing is
// changed. What stood there is removed and the index is recorded in the game. pIndex must lie
// within the ring, as it is not checked.
bool Planet::acceptLanding(int pIndex)
{
    Slot& candidate = *slots[static_cast<std::size_t>(pIndex)];
    if (candidate.ground_type == Constants::GROUND_TYPE::VOLCANIC) {
        return false;
    }
    if (candidate.hasStructure()) {
        candidate.removeStructure();
    }
    if (GameInfo* game = GameInfo::Instance()) {
        game->starshipSlotIndex = pIndex;
    }
    return true;
}

void Planet::chooseFallbackLanding()
{
    // An empty ring has no slot to fall back on, and front() below needs at least one.
    if (slots.empty()) {
        return;
    }
    const auto ground = std::ranges::find_if(
        slots, [](const auto& pSlot) { return pSlot->ground_type != Constants::GROUND_TYPE::VOLCANIC; });
    Slot& landing = ground != slots.end() ? **ground : *slots.front();
    // A ring all of volcanic ground gets one slot of rock, so that the ship is not in danger where it stands.
    if (landing.ground_type == Constants::GROUND_TYPE::VOLCANIC) {
        // Must come before acceptLanding, which refuses volcanic ground and would then record no
        // landing slot.
        landing.ground_type = Constants::GROUND_TYPE::ROCK;
    }
    acceptLanding(landing.indexInPlanet);
    if (GameInfo* game = GameInfo::Instance()) {
        game->addAColonizedPlanet(*this);
    }
}

// Gives an artificial planet a built lunar house, an energy crystal beside it and two residents.
// It does nothing at all on a ring of fewer than two slots.
void Planet::placeArtificialStart()
{
    if (slots.size() < 2) {
        return;
    }
    if (const GoogleSheetDatabase* lookups = GoogleSheetDatabase::Instance) {
        Slot& home = *slots[0];
        auto house = std::make_unique<ArtificialStructure>(lookups->getStructure(Name::LUNAR_HOUSE, 1), &home);
        // The reference is taken before ownership moves to the slot, so the house can be
        // constructed once it is in place.
        ArtificialStructure& built = *house;
        home.addStructure(std::move(house));
        built.construct();
    } else {
        engine::Log::error("An artificial planet is made without the structure lookups: no lunar house");
    }
    slots[1]->addNaturalStructure(Name::NAT_ENERGIC_CRISTAL, true);
    const GameInfo* game = GameInfo::Instance();
    // The species must be available before the residents are made, because addAResident draws from
    // that set. Without a game, NONE is refused and the draw uses its fallback species.
    addAnAvailableCivType(game ? game->playerFaction : Constants::CIV_TYPES::NONE);
    addAResident();
    addAResident();
}

void Planet::createNewArtificialPlanet(engine::Vec3 pPosition)
{
    const MapPort* map = MapPort::current();
    const engine::Vec3 sun = map && map->hasSolarSystemView() ? map->sunPosition() : engine::Vec3{};
    const float distance = SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(pPosition, sun);
    // Stores the direction as a fraction of a turn. A position on the positive x axis gives 90
    // degrees, so 0.25, and getPositionInSolarSystem turns 0.25 back into that same axis. Angles
    // on the other side are negative, down to -0.5.
    positionInSolarSystem = AngleBetweenVector2({pPosition.x, pPosition.y}, {0.0f, 1.0f}) / 360.0f;
    createNewPlanet(distance, SLOT_COUNT, false, true);
}

int Planet::calculateTemperature()
{
    temperature = getIdealTemperature();
    if (PlanetScenePort* scene = sceneShowing(*this)) {
        scene->checkClouds();
    }
    return temperature;
}

int Planet::getIdealTemperature() const
{
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    const float offset = system ? system->temperatureModificator : 0.0f;
    // A distance of 0 would divide by nothing; anything this close is as hot as the minimum gives.
    const float distance = std::max(sunDistance, MIN_SUN_DISTANCE);
    // The heat falls in proportion to distance: at 2 it is half of what it is at 1, before the
    // star's offset and the constant 0.1 are added.
    const float kelvin = offset + (1.0f / distance * TEMPERATURE_AT_1_AU + 0.1f);
    // A strongly negative offset could go below absolute zero, so the result stops at 0 kelvin.
    return kelvin < 0 ? 0 : NumberCast::truncate(kelvin);
}

// Solves the formula of getIdealTemperature for distance. The coldest temperature that still
// allows an atmosphere gives the farthest orbit. The two must change together, including the 0.1,
// and the bound must exceed the star's modifier plus 0.1 or the division gives no usable distance.
float Planet::getMaxDistanceForAthmosphere(Constants::SUN_TYPES pSun)
{
    return TEMPERATURE_AT_1_AU / (ATMOSPHERE_MIN_TEMPERATURE - SolarSystem::getTemperatureModificator(pSun) - 0.1f);
}

// The same inversion with the hottest allowed temperature, which gives the nearest orbit.
float Planet::getMinDistanceForAthmosphere(Constants::SUN_TYPES pSun)
{
    return TEMPERATURE_AT_1_AU / (ATMOSPHERE_MAX_TEMPERATURE - SolarSystem::getTemperatureModificator(pSun) - 0.1f);
}

// Returns the signed angle in degrees from the first vector to the second, positive when
// counterclockwise: from (1, 0) to (0, 1) it is 90, the other way round -90. A zero-length vector
// has no direction and gives 0.
float Planet::AngleBetweenVector2(engine::Vec2 pVec1, engine::Vec2 pVec2)
{
    const float lengths = pVec1.length() * pVec2.length();
    if (lengths <= 0) {
        return 0;
    }
    // Rounding can push the quotient slightly past 1 or -1, where acos returns no number, so it is
    // clamped first.
    const float cosine = std::clamp(engine::dot(pVec1, pVec2) / lengths, -1.0f, 1.0f);
    const float angle = RadianToDegree(std::acos(cosine));
    // The first vector turned a quarter counterclockwise; the sign of its dot product tells on
    // which side the second one lies.
    const engine::Vec2 normal{-pVec1.y, pVec1.x};
    return engine::dot(normal, pVec2) < 0 ? -angle : angle;
}

Planet::~Planet()
{
    // The slots' structures and lists point at the civs: they go first.
    slots.clear();
}

// Properties.

void Planet::setLife(int pValue)
{
    const int before = life;
    life = std::min(pValue, initLife);
    if (before > 0 && life <= 0) {
        killPlanet();
    }
}

void Planet::setShieldValue(int pValue)
{
    // The inner max keeps the upper bound at 0 or more, since std::clamp needs its bounds in order
    // even if the maximum is negative.
    shieldValue = std::clamp(pValue, 0, std::max(maxShieldValue, 0));
}

// Sets the shield without the upper limit, so a value above the present maxShieldValue stays until
// one of the other two setters cuts it.
void Planet::restoreShieldValue(int pValue)
{
    shieldValue = std::max(pValue, 0);
}

void Planet::setMaxShieldValue(int pValue)
{
    maxShieldValue = pValue;
    if (shieldValue > maxShieldValue) {
        shieldValue = std::max(maxShieldValue, 0);
    }
}

void Planet::setNbClouds(int pValue)
{
    nbClouds = std::clamp(pValue, 0, MAX_CLOUDS);
}

void Planet::setNbHumanCapacity(int pValue)
{
    const int before = nbHumanCapacity;
    nbHumanCapacity = pValue;
    // Listeners are told of a real change alone, after the new value is in place.
    if (before != nbHumanCapacity) {
        DelegatesAndEvents::CivCapacityChanged(*this);
    }
}

// Totals and energy.

void Planet::UpdateMainResources()
{
    const int capacityBefore = nbHumanCapacity;
    nbHumanCapacity = 0;
    if (capacityBefore != 0) {
        DelegatesAndEvents::CivCapacityChanged(*this);
    }
    // A faction's planet holds the shield its faction bought; the player's buildings make the others'.
    const bool boughtShield = hasFaction;
    if (!boughtShield) {
        // Written directly because setMaxShieldValue would cut the shield's charge to 0 while the
        // maximum is being summed again. The charge is held to the new maximum the next time
        // setShieldValue runs.
        maxShieldValue = 0;
    }
    nbAscentionBonusPerTurn = 0;
    nbPollution = 0;
    nbEnergie = 0;
    nbEnergieCapacity = 0;
    nbPollutionReduce = 0;
    // With FORGE_UPDATE the base is 0 and each slot's ground adds its own regrowth in the loop;
    // otherwise one fixed amount serves the whole planet.
    nbRegenNatural = Constants::FORGE_UPDATE ? 0 : tunableConstants().REGEN_PER_LEVEL;
    const auto* hub = ScriptableObjectManager::Instance;
    for (const auto& slot : slots) {
        if (Constants::FORGE_UPDATE && hub && hub->biomeSo) {
            nbRegenNatural =
                NumberCast::add(nbRegenNatural, hub->biomeSo->getBiomeStruct(slot->ground_type).regenValue);
        }
        // An unfinished structure adds nothing to any total, its energy cost included.
        if (!slot->hasStructure() || !slot->structure->IsConstruct()) {
            continue;
        }
        const Structure& structure = *slot->structure;
        if (structure.IsActive()) {
            addHumainCapacity(structure.getHumanCapacity());
            nbEnergieCapacity = NumberCast::add(nbEnergieCapacity, structure.getEnergieProduce());
            nbPollution = NumberCast::add(nbPollution, structure.getPolutionProduce());
            nbPollutionReduce = NumberCast::add(nbPollutionReduce, structure.getPolutionReduce());
            nbRegenNatural = NumberCast::add(nbRegenNatural, structure.getRegen());
            nbAscentionBonusPerTurn += structure.getAscentionBonus();
            if (!boughtShield) {
                maxShieldValue = NumberCast::add(maxShieldValue, structure.getShield());
            }
        }
        // Counted for switched-off structures too. During a shutdown the demand must stay at its
        // full value, or the planet would seem to need nothing and switch itself on again at once.
        nbEnergie = NumberCast::add(nbEnergie, structure.getEnergieCost());
    }
    // Comes after the loop because it compares the finished totals. It may lead back into this
    // method once it has switched something.
    decideShutDown();
    refreshHomeMenu();
}

// Compares energy with demand and switches the powered structures when the balance tips. With 10
// produced, a demand of 12 shuts the planet down, and it starts again once the demand is 10 or
// less. Without available species the shutdown happens but no event is sent.
void Planet::decideShutDown()
{
    const int produced = getNbEnergieCapacityWithBonus();
    if (!isShutDown) {
        if (produced >= nbEnergie) {
            return;
        }
        // Set before the switching, which rebuilds the totals and comes back here. With the flag
        // already up, the inner call cannot start a second shutdown or send the event twice.
        isShutDown = true;
        ActivateAllStructureWithEnergy(false);
        if (!listOfCivTypesAvailables.empty()) {
            EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_SHUTDOWN, this, nullptr,
                                   *listOfCivTypesAvailables.begin(), false, {""});
        }
        return;
    }
    // A planet with nothing to power and nothing powering it stays as it is.
    if (produced >= nbEnergie && (produced != 0 || nbEnergie != 0)) {
        ActivateAllStructureWithEnergy(true);
        // Cleared after the switching. The inner call made by the rebuilt totals may reach this
        // line first; it ends there because its own pass finds nothing left to switch on.
        isShutDown = false;
    }
}

// Reconnects slots, structures and civs with their parents, seats the civs again and adds up their
// food and ascension. It expects a civ to be either seated or free: one found in both lists would
// be added twice.
void Planet::UpdateDependencies()
{
    for (const auto& slot : slots) {
        slot->parentPlanet = this;
        if (slot->structure) {
            slot->structure->parentSlot = slot.get();
        }
        // A copy, so the loop stays valid if seating a civ alters the slot's own list.
        const std::vector<Civ*> seated = slot->listOfAffectedCiv;
        for (Civ* civ : seated) {
            // Seating gives the structure's work; the civ keeps what it was doing (idle, or waiting at a
            // switched-off building) until its next production says otherwise.
            const Constants::CIV_TASK doing = civ->Task();
            civ->setParentSlot(slot.get());
            AddFoodEatenPerCycle(civ->getFoodEaten());
            AddAscentionPerPeriod(civ->getAscentionSpeed());
            civ->affect(*slot);
            civ->setTaskAsSaved(doing);
        }
    }
    for (const Civ* civ : listOfFreeCiv) {
        AddFoodEatenPerCycle(civ->getFoodEaten());
        AddAscentionPerPeriod(civ->getAscentionSpeed());
    }
    // Structures need their parent slot again before the totals are asked of them, so this comes
    // last.
    UpdateMainResources();
}

// Switches finished structures that cost energy and leaves the rest alone, so a power source
// without a cost keeps running through a shutdown. Without that, a planet could never regain the
// energy to restart.
void Planet::ActivateAllStructureWithEnergy(bool pValue)
{
    bool changed = false;
    for (const auto& slot : slots) {
        if (!slot->hasStructure()) {
            continue;
        }
        Structure& structure = *slot->structure;
        if (structure.IsActive() == pValue || !structure.IsConstruct() || structure.getEnergieCost() <= 0) {
            continue;
        }
        structure.Activate(pValue);
        if (!pValue) {
            structure.DisplayBubble(Constants::BUBBLE_INFO_STATES::NO_MORE_ENERGY, nullptr);
        }
        changed = true;
    }
    // Rebuilding after a real change alone is what ends the chain between this method,
    // UpdateMainResources and decideShutDown.
    if (changed) {
        UpdateMainResources();
    }
}

int Planet::getNbEnergieCapacityWithBonus() const
{
    const GameInfo* game = GameInfo::Instance();
    return game ? game->getEnergieWithResearchBonus(nbEnergieCapacity) : nbEnergieCapacity;
}

int Planet::getNbHumanCapacityWithBonus() const
{
    const GameInfo* game = GameInfo::Instance();
    return game ? game->getNbWorkerWithResearchBonus(nbHumanCapacity) : nbHumanCapacity;
}

int Planet::getNbPollutionWithBonus() const
{
    if (!hasAtmosphere()) {
        return 0;
    }
    // Can be negative when the structures clean more than they pollute; callers that want
    // pollution alone test for a value above 0.
    const int pollution = nbPollution - nbPollutionReduce;
    const GameInfo* game = GameInfo::Instance();
    return game ? game->getPollutionWithResearchBonus(pollution) : pollution;
}

int Planet::getNaturalRegenWithBonus() const
{
    const int pollution = getNbPollutionWithBonus();
    // Pollution takes away regrowth, but a surplus of cleaning adds none: with a regrowth of 10, a
    // pollution of 4 leaves 6 and one of -4 leaves 10. Pollution above the regrowth gives a
    // negative result.
    return pollution > 0 ? nbRegenNatural - pollution : nbRegenNatural;
}

int Planet::getAscentionPerPeriod() const
{
    const GameInfo* game = GameInfo::Instance();
    const int ascension = game ? game->getAscentionWithResearch(ascentionPerPeriod) : ascentionPerPeriod;
    const int pollution = getNbPollutionWithBonus();
    const float a = static_cast<float>(ascension);
    // Each bonus point adds 1 percent and each point of pollution takes 5. An ascension of 50 with
    // a bonus of 10 and a pollution of 1 gives 52.5, cut to 52. With no bonus, more than 20
    // pollution turns the result negative.
    const float share =
        nbAscentionBonusPerTurn * 0.01f - (pollution >= 1 ? static_cast<float>(pollution) * 0.05f : 0.0f);
    return NumberCast::truncate(a + a * share);
}

bool Planet::HasEnoughEnergy() const
{
    return getNbEnergieCapacityWithBonus() >= nbEnergie;
}

// The structure's own output helps to pay for it: with a capacity of 10 and a demand of 9, one
// that gives 2 and costs 3 passes, as 12 covers 12. That output is added without the research
// bonus.
bool Planet::HasEnoughEnergieForStructure(const Structure& pStructure) const
{
    return getNbEnergieCapacityWithBonus() + pStructure.getEnergieProduce() >= nbEnergie + pStructure.getEnergieCost();
}

bool Planet::HasEnoughEnergieForStructure(const StructureSO::ArtificialStructureStruct& pRow) const
{
    return getNbEnergieCapacityWithBonus() + pRow.energieProduct >= pRow.energieNeeded + nbEnergie;
}

// Switches on at most one structure per call, the first in slot order that the energy allows. The
// result tells whether one was found.
bool Planet::checkStructuresWithEnergie()
{
    for (const auto& slot : slots) {
        if (slot->hasStructure() && !slot->structure->IsActive() && HasEnoughEnergieForStructure(*slot->structure)) {
            slot->structure->Activate(true);
            return true;
        }
    }
    return false;
}

void Planet::addHumainCapacity(int pValue)
{
    nbHumanCapacity = NumberCast::add(nbHumanCapacity, pValue);
    // The sum is complete before listeners are told, and a structure without housing causes no
    // event.
    if (pValue != 0) {
        DelegatesAndEvents::CivCapacityChanged(*this);
    }
}

void Planet::UpdateAllProductionTime()
{
    for (const auto& slot : slots) {
        if (slot->hasStructure()) {
            slot->structure->UpdateProductionTime();
        }
    }
}

// Life, destruction and danger.

void Planet::killPlanet()
{
    // The controller keeps the planet alive after taking it out of the system: this call is still on it.
    if (GameManager* controller = GameManager::Instance) {
        controller->RemovePlanet(*this);
    }
    // Sent after the removal, and also when there is no controller to do it.
    DelegatesAndEvents::PlanetDestroyed(*this);
}

// The shield absorbs damage first, and the rest reduces life and ruins slots. A shield of 30 hit
// by 50 drops to 0 and lets 20 through. A dead planet takes no more damage.
void Planet::takeDamage(int pDamage)
{
    if (isDead()) {
        return;
    }
    int remainder = pDamage;
    if (shieldValue > 0) {
        const int before = shieldValue;
        // May go below 0 here; the setter stops it at 0, which is why the remainder is worked out
        // from the value before.
        setShieldValue(before - pDamage);
        remainder = pDamage - before;
    }
    if (remainder <= 0) {
        return;
    }
    const int before = life;
    // The life one slot stands for. A size of 0, or a life smaller than the size, gives no step,
    // and the division below is then skipped.
    const int step = size > 0 ? initLife / size : 0;
    // The random index is drawn from size, so the ring must really have that many slots.
    if (step > 0 && static_cast<int>(slots.size()) == size) {
        // Counts the steps crossed, not the damage divided by the step. With a step of 10, falling
        // from 95 to 75 crosses from 9 to 7 and ruins 2 slots; falling from 95 to 91 ruins none.
        const int ruined = before / step - (before - remainder) / step;
        for (int i = 0; i < ruined; ++i) {
            // Each draw is independent, so the same slot can be hit twice and fewer different
            // slots ruined.
            slots[static_cast<std::size_t>(engine::Random::range(0, size))]->DestroySlot();
        }
    }
    // The planet-destroyed event may take the planet out of the system.
    setLife(before - remainder);
}

bool Planet::IsInDanger() const
{
    const GameInfo* game = GameInfo::Instance();
    // Starvation belongs to this planet and is refreshed by the daily step; the day limit comes
    // from the game, so it applies to all planets together.
    return starvation || (game && game->nbDaysElapsed >= game->initDays);
}

void Planet::removeFaction(Faction* /*pFaction*/)
{
    faction = nullptr;
    // From the next UpdateMainResources on, the shield maximum is summed from the buildings again.
    hasFaction = false;
    factionId = 0;
}

template <class Test>
int Planet::countActive(Test pTest) const
{
    // Goes slot by slot, so the test is given a structure that exists and is active. Whether it is
    // finished is not asked here.
    return static_cast<int>(std::ranges::count_if(slots, [&pTest](const std::unique_ptr<Slot>& pSlot) {
        return pSlot->hasStructure() && pSlot->structure->IsActive() && pTest(*pSlot->structure);
    }));
}

bool Planet::canAttack() const
{
    return countActive([](const Structure& pStructure) {
               const Name structure = pStructure.getName();
               return structure == Name::CANON || structure == Name::MISSILE || structure == Name::LASER;
           }) > 0;
}

int Planet::MilitaryPower() const
{
    // A faction's military value replaces the sum over the buildings; the two are not added.
    if (faction) {
        return faction->military;
    }
    int power = 0;
    for (const auto& slot : slots) {
        if (slot->hasStructure() && slot->structure->IsActive()) {
            power += slot->structure->getAttackCapacity();
        }
    }
    return power;
}

int Planet::getNumberOfStructure(Constants::STRUCTURE_NAMES pName) const
{
    return countActive([pName](const Structure& pStructure) { return pStructure.getName() == pName; });
}

int Planet::getNumberOfStructure(Constants::STRUCTURE_NAMES pName, int pLevel) const
{
    return countActive([pName, pLevel](const Structure& pStructure) {
        // The level is a minimum: asking for level 2 also counts a building of level 3.
        return pStructure.getName() == pName && pStructure.getLevel() >= pLevel;
    });
}

int Planet::getNumberOfArtificialStructure() const
{
    return countActive(isBuilding);
}

// Range, position, temperature, slots and history.

float Planet::getRangeWithBonnus() const
{
    const GameInfo* game = GameInfo::Instance();
    const int level = game ? game->AscensionLevel() : 1;
    const float seen = range * static_cast<float>(level);
    // The fixed base is added after the research bonus, so research does not enlarge it.
    return (game ? game->getPlanetRangeWithBonus(seen) : seen) + tunableConstants().PLANET_RANGE_REAL_BASE;
}

float Planet::getPreviousRangeWithBonnus() const
{
    const GameInfo* game = GameInfo::Instance();
    // One ascension level below the current one. At level 1, or without a game, the factor is 0
    // and the planet's own range drops out.
    const int level = (game ? game->AscensionLevel() : 1) - 1;
    const float seen = range * static_cast<float>(level);
    return (game ? game->getPlanetRangeWithBonus(seen) : seen) + tunableConstants().PLANET_RANGE_REAL_BASE;
}

float Planet::getFactionRange(int pLevel) const
{
    return static_cast<float>(pLevel) * range + tunableConstants().PLANET_RANGE_REAL_BASE;
}

engine::Vec3 Planet::getPositionInSolarSystem() const
{
    const float radius = sunDistance * Constants::ASTRONOMIC_UNIT_TO_SCREEN;
    // The fraction of a turn starts at the positive y axis and goes towards positive x: 0 gives
    // (0, radius) and 0.25 gives (radius, 0). This is why sine serves x and cosine y.
    const float angle = 2.0f * std::numbers::pi_v<float> * positionInSolarSystem;
    return {radius * std::sin(angle), radius * std::cos(angle), 0.0f};
}

// Converts the stored kelvin and cuts the decimals without rounding: 288 K shows as 14 in Celsius
// and 58 in Fahrenheit.
std::string Planet::getTemperature(Constants::TEMPERATURE_MODE pMode) const
{
    const float kelvin = static_cast<float>(temperature);
    switch (pMode) {
    case Constants::TEMPERATURE_MODE::CELSIUS:
        return std::to_string(NumberCast::truncate(kelvin - 273.15f)) +
               LocalisationDatabase::Instance().getString("celsius_short");
    case Constants::TEMPERATURE_MODE::FAHRENHEIT:
        return std::to_string(NumberCast::truncate(kelvin * 1.8f - 459.67f)) +
               LocalisationDatabase::Instance().getString("fahrenheit_short");
    default:
        return std::to_string(temperature) + LocalisationDatabase::Instance().getString("kelvin_short");
    }
}

// The ring is closed: among 12 slots, the left neighbour of 0 is 11 and the right neighbour of 11
// is 0. Both methods need a ring that is not empty.
Slot& Planet::getSlotLeft(const Slot& pSlot) const
{
    const int count = static_cast<int>(slots.size());
    return *slots[static_cast<std::size_t>(pSlot.indexInPlanet == 0 ? count - 1 : pSlot.indexInPlanet - 1)];
}

Slot& Planet::getSlotRight(const Slot& pSlot) const
{
    const int count = static_cast<int>(slots.size());
    return *slots[static_cast<std::size_t>(pSlot.indexInPlanet >= count - 1 ? 0 : pSlot.indexInPlanet + 1)];
}

int Planet::getNumberOfSlotsDiscover() const
{
    return static_cast<int>(std::ranges::count_if(slots, [](const auto& pSlot) { return pSlot->isVisibleByPlayer; }));
}

void Planet::CheckDiscoverAllSlots()
{
    for (const auto& slot : slots) {
        // The player's own buildings reveal their slot; the other slots keep their state, and the
        // loop below sends both kinds to the scene.
        if (slot->hasArtificialStructure()) {
            slot->DiscoverSlot();
        }
    }
    if (PlanetScenePort* scene = sceneShowing(*this)) {
        for (const auto& slot : slots) {
            scene->setVisibleByPlayer(slot->indexInPlanet, slot->isVisibleByPlayer);
        }
    }
}

std::vector<Resource>* Planet::getExternalResources(Slot& pSlot) const
{
    auto* deposit = depositOf(pSlot);
    // Points into the deposit's own list, so changes reach the deposit and the pointer ends with
    // it. Null means that no deposit stands on the slot.
    return deposit ? &deposit->listOfExternalResources : nullptr;
}

// Matches each wanted resource with what the ground holds, in the order of pExtractable. No list
// at all gives nullopt, while a missing type gives an empty entry at its place. Wanting 5 wood and
// 3 iron where there are 2 wood gives 2 wood and an empty entry.
std::optional<std::vector<std::optional<Resource>>>
Planet::getResourceExtract(const std::vector<Resource>* pMinable, const std::vector<Resource>& pExtractable)
{
    if (!pMinable) {
        return std::nullopt;
    }
    std::vector<std::optional<Resource>> extract;
    for (const Resource& wanted : pExtractable) {
        const auto found = std::ranges::find(*pMinable, wanted.PrimaryType(), &Resource::PrimaryType);
        if (found == pMinable->end()) {
            extract.emplace_back();
        } else {
            extract.emplace_back(Resource(wanted.PrimaryType(), std::min(found->Quantity(), wanted.Quantity())));
        }
    }
    return extract;
}

std::vector<Constants::RESOURCE_TYPES> Planet::getMainResourcesTypeFromMatrice() const
{
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->planetMatriceSo) {
        return {};
    }
    return hub->planetMatriceSo->getPlanetMatriceStruct(graphicalPreset).mainResourcesType;
}

// Records the same production pTimes times. Off the panel it is added in one go; on the panel it
// goes entry by entry, with a refresh after each.
void Planet::addResourceHistory(const Resource& pResource, int pTimes)
{
    const auto panel = [this]() -> MapPort* {
        const HudPort* hud = HudPort::current();
        MapPort* map = MapPort::current();
        return hud && map && hud->CurrentScreen() == Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN &&
                       map->CurrentPlanet() == this
                   ? map
                   : nullptr;
    };
    // Only the panel's refresh may change what is on screen: asked again after each one.
    MapPort* map = panel();
    // The test on pTimes keeps a negative count from becoming a huge unsigned one. Such a count
    // falls through to the loop, which then does nothing.
    if (!map && pTimes > 0) {
        historicResources.push_back(pResource, static_cast<std::size_t>(pTimes));
        return;
    }
    for (int entry = 0; entry < pTimes; ++entry) {
        historicResources.push_back(pResource);
        if (map) {
            map->UpdateCurrentPlanetResourceProduct();
            map = panel();
        }
    }
}

int Planet::getTimeLeftBeforePeriod(std::uint32_t pTime) const
{
    const auto day = static_cast<std::uint32_t>(std::max(period, 1));
    // With a day of 10, time 23 leaves 7. Exactly on a day's start, at time 20, it gives the full
    // 10 and not 0.
    return static_cast<int>(day - pTime % day);
}

bool Planet::isTimeForPeriod(std::uint32_t pTime) const
{
    return pTime % static_cast<std::uint32_t>(std::max(period, 1)) == 0;
}

float Planet::getPercentageTimeLeftBeforePeriode(int pTime) const
{
    const int day = std::max(period, 1);
    // The share of the day already gone: time 23 in a day of 10 gives 0.3, and it falls back to 0
    // when a new day starts.
    return static_cast<float>(pTime % day) / static_cast<float>(day);
}

bool Planet::isDisplayedOnScreen() const
{
    return PlanetScenePort::isDisplayedOnScreen(*this);
}

// The day.

void Planet::updateSimulation(int pFoodEatenPerDay)
{
    const GameInfo* game = GameInfo::Instance();
    // Set before anything else, because IsInDanger reads it for both the free and the seated civs.
    // Without a game there is no starvation.
    starvation = game && game->allResources.getResourceQuantity(RES::FOOD) < pFoodEatenPerDay;
    const int base = tunableConstants().PLANET_DEFAULT_TIME_PERIOD;
    if (IsInDanger()) {
        // The victims are gathered first because KillACiv removes entries from listOfFreeCiv,
        // which would upset a loop running over it.
        std::vector<Civ*> dying;
        std::ranges::copy_if(listOfFreeCiv, std::back_inserter(dying),
                             [base](const Civ* pCiv) { return drawsDeath(*pCiv, base); });
        for (Civ* civ : dying) {
            KillACiv(*civ);
        }
    }
    PlanetScenePort* scene = sceneShowing(*this);
    for (const auto& slot : slots) {
        if (IsInDanger() || slot->IsInDanger()) {
            slot->checkCivInDanger(base);
        }
        // Looked up after the civs have been checked, so that it reflects what stands on the slot
        // at that moment.
        NaturalStructure* deposit = depositOf(*slot);
        if (deposit && deposit->canRegen) {
            const int pollution = getNbPollutionWithBonus();
            const int regrowth = nbRegenNatural - (pollution > 0 ? pollution : 0);
            // The regrowth stands first in the test, so it also happens when the planet is not on
            // screen.
            if (deposit->regenFirstResource(regrowth) && scene) {
                scene->DisplayRegenerate(slot->indexInPlanet);
            }
        }
    }
    const int charge =
        isColonized && game ? game->getShieldChargeWithBonus(SHIELD_CHARGE_PER_DAY) : SHIELD_CHARGE_PER_DAY;
    // The setter holds the charge to the maximum, so a planet without shield buildings stays at 0.
    setShieldValue(shieldValue + charge);
    if (scene) {
        scene->UpdateCivView();
        if (HudPort* hud = HudPort::current()) {
            hud->updateResourcesInfo();
        }
    }
}

// The first visit.

void Planet::init()
{
    const GameInfo* game = GameInfo::Instance();
    const Scenario* scenario = game ? game->CurrentVictoryScenario() : nullptr;
    bool capsuleAllowed = false;
    if (!(scenario && scenario->isTutorial)) {
        // One chance in two, and never on the first planet. A tutorial skips the draw altogether.
        capsuleAllowed = engine::Random::range(0, 2) == 0 && !isFirstPlanet;
    }
    bool capsulePlaced = false;
    for (const auto& slot : slots) {
        // Drawn before a capsule can be placed on this slot, so the capsule does not weigh on its
        // own ground. It does count as a neighbour for slots handled later.
        slot->listOfMinableRessources = getRandomResource(*slot);
        // The capsule takes the first empty slot that is not artificial ground, and the flag stops
        // a second one.
        if (capsuleAllowed && !capsulePlaced && !slot->hasStructure() &&
            slot->ground_type != Constants::GROUND_TYPE::ARTIFICIAL) {
            slot->addCapsule();
            capsulePlaced = true;
        }
    }
    isInitialised = true;
}

// Lists what lies in a slot's ground: first the resources its biome prefers, then extra types
// drawn by the weight of the deposits on and beside it. A type already listed is not added again
// by the second part.
std::vector<Resource> Planet::getRandomResource(const Slot& pSlot) const
{
    constexpr int types = Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES;
    std::vector<Resource> ground;
    std::set<RES> present;
    const auto* hub = ScriptableObjectManager::Instance;
    if (hub && hub->biomeSo) {
        const BiomeSO::BiomeStruct biome = hub->biomeSo->getBiomeStruct(pSlot.ground_type);
        for (std::size_t i = 0; i < biome.prefResources.size(); ++i) {
            // A preferred type without a matching quantity gets 0. A quantity of 10 draws from 5
            // to 9.
            const int most = i < biome.qtyResources.size() ? biome.qtyResources[i] : 0;
            ground.emplace_back(biome.prefResources[i], engine::Random::range(most / 2, most));
            present.insert(biome.prefResources[i]);
        }
    }
    // A deposit on the slot or beside it makes its resources likely in the ground, and the weight also bounds
    // the quantity drawn.
    std::vector<int> weights(types, 0);
    // The neighbours wrap around the ring, so the first and last slots influence each other as
    // well.
    const Slot* around[] = {&pSlot, &getSlotLeft(pSlot), &getSlotRight(pSlot)};
    for (int type = 0; type < types; ++type) {
        for (const Slot* slot : around) {
            weights[static_cast<std::size_t>(type)] += getResourceWeightFromSlot(*slot, static_cast<RES>(type));
        }
    }
    // There are as many turns as types, but repeats are dropped, so the list usually gains fewer
    // entries.
    for (int turn = 0; turn < types; ++turn) {
        const int drawn = TextUtilsPG::getRandomIndex(weights);
        // A negative index means that no type could be drawn from these weights.
        if (drawn < 0) {
            continue;
        }
        // A weight of 8 draws from 0 to 7, so a weight of 1 can give nothing but 0.
        const int quantity = engine::Random::range(0, weights[static_cast<std::size_t>(drawn)]);
        const RES type = static_cast<RES>(drawn);
        // The type is marked as present even when its quantity is 0, which shuts it out of the
        // later turns too.
        if (present.insert(type).second && quantity > 0) {
            ground.emplace_back(type, quantity);
        }
    }
    return ground;
}

int Planet::getResourceWeightFromSlot(const Slot& pSlot, Constants::RESOURCE_TYPES pType)
{
    const bool natural =
        pSlot.hasStructure() && pSlot.structure->getStructureType() == Constants::STRUCTURE_TYPES::NATURE;
    // A slot that is empty or holds a building uses the weights filed under NONE.
    return ResourcesRepartitionDataBase::Instance().getWeightForResource(
        natural ? pSlot.structure->getName() : Name::NONE, pType);
}

// Residents.

Civ& Planet::addAResident()
{
    return addAResident(std::make_unique<Civ>(getRandomCivTypes()), true);
}

// Takes ownership of the civ and enters it as free, then updates the counts, the food and the
// ascension. The returned reference stays valid until the civ is removed, since the list stores
// owning pointers and not the civs themselves.
Civ& Planet::addAResident(std::unique_ptr<Civ> pCiv, bool pChangeNumberOfGlobalCiv)
{
    Civ& civ = *pCiv;
    listOfCiv.push_back(std::move(pCiv));
    listOfFreeCiv.push_back(&civ);
    addHumain(1, pChangeNumberOfGlobalCiv);
    const GameInfo* game = GameInfo::Instance();
    const Scenario* scenario = game ? game->CurrentVictoryScenario() : nullptr;
    // Read after addHumain, so the count already includes the newcomer when
    // pChangeNumberOfGlobalCiv is true.
    if (game && game->nbCiv > NEW_CIV_NOTICE_FROM && scenario &&
        scenario->hasVictoryOption(Constants::VICTORY_OPTION::POPULATION)) {
        EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_NEW_CIV, this, game->playerFaction, true);
    }
    AddFoodEatenPerCycle(civ.getFoodEaten());
    AddAscentionPerPeriod(civ.getAscentionSpeed());
    DelegatesAndEvents::NewCivCreated(civ);
    if (GameManager* controller = GameManager::Instance) {
        // Saves last, once the lists and totals include the civ.
        controller->Save();
    }
    return civ;
}

void Planet::addHumain(int pValue, bool pChangeNumberOfGlobalCiv)
{
    nbHuman = NumberCast::add(nbHuman, pValue);
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    // The planet's own count has changed already. Removing a civ with false and adding it
    // elsewhere with false leaves the game's total as it was.
    if (pChangeNumberOfGlobalCiv) {
        game->nbCiv = NumberCast::add(game->nbCiv, pValue);
    }
    game->UpdateCivNbHistoric();
}

bool Planet::addACiv(Slot& pSlot, Civ& pCiv)
{
    // Leaving another slot first puts the civ back among the free civs, so it goes before the free list is read.
    if (pCiv.ParentSlot() && pCiv.ParentSlot() != &pSlot) {
        pCiv.desaffect();
    }
    // A civ put on an empty slot has no work there and stays in the free list.
    if (pSlot.hasStructure()) {
        std::erase(listOfFreeCiv, &pCiv);
    }
    pCiv.affect(pSlot);
    return true;
}

// Detaches a civ from the planet and hands its ownership to the caller, who may pass it on or let
// it be destroyed. A civ that does not live here gives null and changes nothing.
std::unique_ptr<Civ> Planet::removeCiv(Civ& pCiv, bool pChangeNumberOfGlobalCiv, bool pDisplayDeath)
{
    const auto owned = std::ranges::find_if(listOfCiv, [&pCiv](const auto& pEntry) { return pEntry.get() == &pCiv; });
    if (owned == listOfCiv.end()) {
        engine::Log::error("A civ that does not live on " + name + " cannot leave it");
        return nullptr;
    }
    PlanetScenePort* scene = sceneShowing(*this);
    if (scene && pDisplayDeath) {
        // Shown first, while the civ still has its slot and its entry in the lists.
        scene->displayDeath(pCiv);
    }
    if (ScoreManager* score = ScoreManager::Instance) {
        score->CivRemoved(pCiv);
    }
    // Seated on an empty slot or at work, the civ leaves the slot's list: nothing may point at it once it has
    // gone.
    if (Slot* slot = pCiv.ParentSlot()) {
        slot->removeACiv(pCiv);
    }
    for (const auto& slot : slots) {
        std::erase(slot->listOfAffectedCiv, &pCiv);
    }
    AddFoodEatenPerCycle(-pCiv.getFoodEaten());
    AddAscentionPerPeriod(-pCiv.getAscentionSpeed());
    if (scene) {
        scene->removeACivView(pCiv);
    }
    // Moved out before the erase, so the civ outlives its entry and pCiv can still be read below.
    // The iterator relies on nothing above having changed listOfCiv.
    std::unique_ptr<Civ> leaving = std::move(*owned);
    listOfCiv.erase(owned);
    std::erase(listOfFreeCiv, &pCiv);
    addHumain(-1, pChangeNumberOfGlobalCiv);
    const Constants::CIV_TYPES species = pCiv.CivType();
    // Asked after the civ has left both lists; otherwise it would find itself and the species
    // would never disappear.
    if (isTheLastOfHisSpecie(species)) {
        listOfCivTypesAvailables.erase(species);
        checkTag(Tag::MULTICULTURAL);
    }
    return leaving;
}

void Planet::KillACiv(Civ& pCiv)
{
    // The returned owner is a temporary, so the civ is destroyed as soon as this test is over.
    // Nothing below may use pCiv.
    if (!removeCiv(pCiv, true, true)) {
        return;
    }
    const GameInfo* game = GameInfo::Instance();
    EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_CIV_KILLED, this, nullptr,
                           game ? game->playerFaction : Constants::CIV_TYPES::NONE, true, {""});
    refreshHomeMenu();
}

void Planet::killACiv()
{
    // Idle civs go before working ones. A free civ also stands in listOfCiv, so the second branch
    // is for a planet where all are at work.
    if (!listOfFreeCiv.empty()) {
        KillACiv(*listOfFreeCiv.front());
    } else if (!listOfCiv.empty()) {
        KillACiv(*listOfCiv.front());
    }
}

bool Planet::drawsDeath(const Civ& pCiv, int pBase)
{
    // The statistic acts as the chance of survival: at 0.9 about one draw in ten is fatal, and at
    // 0 each one is.
    return Civ::getSurvivalStat(pCiv.getSurvivalBase(), pBase) <= engine::Random::range(0.0f, 1.0f);
}

bool Planet::isTheLastOfHisSpecie(Constants::CIV_TYPES pType) const
{
    const auto ofType = [pType](const Civ* pCiv) { return pCiv->CivType() == pType; };
    // True when no civ of the type is left, not when one remains. That is why removeCiv asks after
    // its erasures.
    return std::ranges::none_of(listOfCiv, [&ofType](const auto& pCiv) { return ofType(pCiv.get()); }) &&
           std::ranges::none_of(listOfFreeCiv, ofType);
}

void Planet::addAnAvailableCivType(Constants::CIV_TYPES pType)
{
    if (pType == Constants::CIV_TYPES::NONE) {
        engine::Log::error("No species to make available on " + name);
        return;
    }
    listOfCivTypesAvailables.insert(pType);
    const auto* hub = ScriptableObjectManager::Instance;
    GameInfo* game = GameInfo::Instance();
    if (hub && hub->animalsSo && game) {
        // The species' researches are granted on each call, even if the species was already
        // available.
        for (const Constants::RESEARCH_TYPES research : hub->animalsSo->getAnimalStruct(pType).researchTypes) {
            game->AcquireFreeResearch(research, 1);
        }
    }
    checkTag(Tag::MULTICULTURAL);
}

void Planet::setAvailableCivType(Constants::CIV_TYPES pType)
{
    // Replaces the whole set, and unlike addAnAvailableCivType it grants no research and does not
    // check the multicultural tag.
    listOfCivTypesAvailables = {pType};
}

Constants::CIV_TYPES Planet::getRandomCivTypes() const
{
    if (listOfCivTypesAvailables.empty()) {
        engine::Log::warning("ATTENTION ON A PLUS DESPECE DE DISPO ICI");
        return Constants::CIV_TYPES::CHICKEN;
    }
    auto drawn = listOfCivTypesAvailables.begin();
    // A set has no index, so the iterator walks a random number of steps. The size is left out of
    // the draw, which keeps it short of the end.
    std::advance(drawn, engine::Random::range(0, static_cast<int>(listOfCivTypesAvailables.size())));
    return *drawn;
}

Constants::CIV_TYPES Planet::getFirstCivTypes() const
{
    const GameInfo* game = GameInfo::Instance();
    return game ? game->playerFaction : Constants::CIV_TYPES::NONE;
}

Civ* Planet::getAFreeCiv() const
{
    return listOfFreeCiv.empty() ? nullptr : listOfFreeCiv.front();
}

Civ* Planet::getAFreeCiv(Constants::CIV_TYPES pType) const
{
    const auto found = std::ranges::find(listOfFreeCiv, pType, &Civ::CivType);
    return found != listOfFreeCiv.end() ? *found : nullptr;
}

int Planet::getNbFreeHuman(Constants::CIV_TYPES pType) const
{
    return static_cast<int>(std::ranges::count(listOfFreeCiv, pType, &Civ::CivType));
}

// Tags.

bool Planet::AddTag(Constants::PLANET_TAGS pTag)
{
    // A tag already held stops here, so its score is counted once however often the tag is
    // confirmed.
    if (hasTag(pTag)) {
        return false;
    }
    planetTag |= pTag;
    if (ScoreManager* score = ScoreManager::Instance) {
        score->UpdateScore(ScoreManager::getTagScore(pTag), this);
    }
    refreshTags();
    if (ScenarioManager::Instance) {
        ScenarioManager::CheckTags();
    }
    return true;
}

bool Planet::RemoveTag(Constants::PLANET_TAGS pTag)
{
    if (!hasTag(pTag)) {
        return false;
    }
    // Clears the tag's bits alone and leaves the other tags in place.
    planetTag = static_cast<Tag>(static_cast<std::int32_t>(planetTag) & ~static_cast<std::int32_t>(pTag));
    if (ScoreManager* score = ScoreManager::Instance) {
        // Takes back exactly what AddTag gave, so gaining and losing a tag leaves the score
        // unchanged.
        score->UpdateScore(-ScoreManager::getTagScore(pTag), this);
    }
    refreshTags();
    return true;
}

bool Planet::hasTag(Constants::PLANET_TAGS pTag) const
{
    return Constants::hasFlag(planetTag, pTag);
}

// Brings a tag into line with the present figures, adding or removing it as needed. Asking for
// POLLUTED or TOXIC settles both, since they share one figure and a toxic planet is also a
// polluted one. Tags other than these two and MULTICULTURAL are ignored.
void Planet::checkTag(Constants::PLANET_TAGS pTag)
{
    if (pTag == Tag::POLLUTED || pTag == Tag::TOXIC) {
        const GameInfo* game = GameInfo::Instance();
        const int raw = nbPollution - nbPollutionReduce;
        const int pollution = game ? game->getPollutionWithResearchBonus(raw) : raw;
        if (pollution > 0 && hasAtmosphere()) {
            AddTag(Tag::POLLUTED);
            if (pollution > TOXIC_POLLUTION) {
                AddTag(Tag::TOXIC);
            } else {
                RemoveTag(Tag::TOXIC);
            }
        } else {
            RemoveTag(Tag::POLLUTED);
            RemoveTag(Tag::TOXIC);
        }
    } else if (pTag == Tag::MULTICULTURAL) {
        // The species count must exceed the limit; reaching it is not enough.
        if (static_cast<int>(listOfCivTypesAvailables.size()) > MULTICULTURAL_SPECIES) {
            AddTag(Tag::MULTICULTURAL);
        } else {
            RemoveTag(Tag::MULTICULTURAL);
        }
    }
}

void Planet::UpdateStructureTag()
{
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->tagsSo) {
        return;
    }
    for (const TagsSO::TagStruct& row : hub->tagsSo->listOfTags) {
        // A row without thresholds has to be skipped, because all_of is true on an empty list and
        // would grant its tag to any planet.
        if (row.thresholdStructureValue.empty()) {
            continue;
        }
        const bool earned = std::ranges::all_of(row.thresholdStructureValue, [this](const auto& pThreshold) {
            // Counts active structures of that name at the asked level or above, so switching one
            // off can lose the tag.
            return getNumberOfStructure(pThreshold.name, pThreshold.level) >= pThreshold.number;
        });
        if (earned && !hasTag(row.tagName)) {
            AddTag(row.tagName);
        } else if (!earned && hasTag(row.tagName)) {
            RemoveTag(row.tagName);
        }
    }
    if (isDisplayedOnScreen()) {
        refreshTags();
    }
}

void Planet::refreshHomeMenu() const
{
    HudPort* hud = HudPort::current();
    if (hud && hud->hasSlotMenu() && isDisplayedOnScreen()) {
        hud->updateInfos();
    }
}

void Planet::refreshTags() const
{
    if (HudPort* hud = HudPort::current()) {
        hud->UpdateTags();
    }
}
