/*
 * Decides what a point on the map is, where it starts, how it drifts and what it yields. The Init
 * overloads draw these from engine::Random, using the system's size for an asteroid and the
 * planet's preset for debris. Debris has its loot fixed at that moment, while an asteroid's is
 * rolled when loot() is called. Destroy() pays the loot out and takes the point from the system's
 * list, which owns it; InterestPointManager applies the drift.
 */
#include "game/InterestPoint.h"

#include "data/LootTableSO.h"
#include "data/NumberCast.h"
#include "data/ResourceSO.h"
#include "data/ScriptableObjectManager.h"
#include "model/GameInfo.h"
#include "model/SolarSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "ports/MapPort.h"

#include <algorithm>

namespace {

using Kind = Constants::ASTEROID_TYPES;
using Table = Constants::LOOT_TABLE_TYPES;

// Seconds the map's message line shows the loot.
constexpr float LOOT_MESSAGE_SECONDS = 4.0f;

// Null both without a current game and when that game has no system, so callers test one pointer.
SolarSystem* currentSystem()
{
    const GameInfo* game = GameInfo::Instance();
    return game ? game->CurrentSolarSystem() : nullptr;
}

// The kinds and the tables are not numbered alike (METAL is 1, its table 2): they are matched by name.
Table lootTableOf(Kind pKind)
{
    switch (pKind) {
    case Kind::METAL:
        return Table::METAL_ASTEROID;
    case Kind::MINERAL:
        return Table::MINERAL_ASTEROID;
    // PLANET does not get this far, because loot() answers for debris before it asks for a table.
    default:
        return Table::ICE_ASTEROID;
    }
}

}  // namespace

float InterestPoint::bound(const SolarSystem& pSystem)
{
    return pSystem.distanceMax * Constants::ASTRONOMIC_UNIT_TO_SCREEN;
}

float InterestPoint::bound()
{
    const SolarSystem* system = currentSystem();
    return system ? bound(*system) : 0.0f;
}

void InterestPoint::Init()
{
    if (const SolarSystem* system = currentSystem()) {
        Init(*system);
        return;
    }
    engine::Log::error("An asteroid is made without a solar system: it stays at the centre");
}

void InterestPoint::Init(const SolarSystem& pSystem)
{
    const int kind = engine::Random::range(0, 100);
    // The draw runs from 0 to 99: 79 gives ICE, 80 and 89 give METAL, 90 gives MINERAL, so the
    // shares are 80, 10 and 10 in a hundred.
    asteroidType = kind < ICE_CHANCE ? Kind::ICE : kind < METAL_CHANCE_END ? Kind::METAL : Kind::MINERAL;
    const float reach = bound(pSystem);
    // With a distanceMax of 2 the reach is 60, and each axis is drawn from -59.9 to 60.
    xPosition = engine::Random::range(SPAWN_MARGIN - reach, reach);
    yPosition = engine::Random::range(SPAWN_MARGIN - reach, reach);
    const float speed = engine::Random::range(MIN_DRIFT, 1.0f);
    // The direction is not normalised: a draw of 0.6 and -0.5 at speed 0.5 moves the point by 0.3
    // and -0.25 a step. Adding or reordering draws here shifts what later draws give on the same
    // seed.
    const float dx = engine::Random::range(-1.0f, 1.0f);
    const float dy = engine::Random::range(-1.0f, 1.0f);
    moveVector = {dx * speed, dy * speed};
    isDead = false;
}

void InterestPoint::Init(engine::Vec3 pPosition, const PlanetMatriceSO::PlanetMatriceStruct& pPreset, float pSpeed)
{
    asteroidType = Kind::PLANET;
    xPosition = pPosition.x;
    yPosition = pPosition.y;
    // Cleared first, so a preset without main resources leaves NONE, which loot() turns into an
    // empty list.
    resourceFromPlanet = Resource(Constants::RESOURCE_TYPES::NONE, 0);
    if (pPreset.mainResourcesType.empty()) {
        engine::Log::error("The preset " + pPreset.name + " lists no main resource: its debris holds nothing");
    } else {
        const auto drawn =
            static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(pPreset.mainResourcesType.size())));
        const Constants::RESOURCE_TYPES type = pPreset.mainResourcesType[drawn];
        const auto* hub = ScriptableObjectManager::Instance;
        const ResourceSO* resources = hub ? hub->resourceSo.get() : nullptr;
        // A type scored 0 or less counts as scored 1, so the bound stays finite.
        const int score = resources ? std::max(resources->getResourcesScoreValue(type), 1) : 1;
        const int maxScore = resources ? resources->MaxScoreValue() : 1;
        // The lower a type scores, the larger its piece can be: a top score of 10 and a type score
        // of 4 give a ceiling of 2.5. The casts keep that fraction, and the floor of 1 keeps the
        // range from turning upside down when the type outscores the maximum.
        const float ceiling = std::max(1.0f, static_cast<float>(maxScore) / static_cast<float>(score));
        resourceFromPlanet = Resource(type, NumberCast::truncate(engine::Random::range(1.0f, ceiling)));
    }
    moveVector = {engine::Random::range(-pSpeed, pSpeed), engine::Random::range(-pSpeed, pSpeed)};
    isDead = false;
}

std::vector<Resource> InterestPoint::loot() const
{
    if (asteroidType == Kind::PLANET) {
        if (resourceFromPlanet.PrimaryType() == Constants::RESOURCE_TYPES::NONE) {
            return {};
        }
        return {resourceFromPlanet};
    }
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->lootTableSo) {
        engine::Log::error("An asteroid is destroyed without the loot tables: it drops nothing");
        return {};
    }
    return hub->lootTableSo->getLoot(lootTableOf(asteroidType));
}

std::unique_ptr<InterestPoint> InterestPoint::Destroy()
{
    // Called once and kept, because a second call would roll an asteroid's table again and the
    // message could then differ from what the stock received.
    const std::vector<Resource> gained = loot();
    GameInfo* game = GameInfo::Instance();
    if (game) {
        game->allResources.addResources(gained);
    }
    if (MapPort* map = MapPort::current(); map && map->hasSolarSystemView()) {
        map->displayMessageResource(gained, LOOT_MESSAGE_SECONDS);
    }
    SolarSystem* system = currentSystem();
    if (!system) {
        return nullptr;
    }
    auto& points = system->interestPoints;
    // The point is looked up by address. If it is not in the list the result is null, although the
    // loot has already been paid out.
    const auto held = std::ranges::find_if(points, [this](const auto& pPoint) { return pPoint.get() == this; });
    if (held == points.end()) {
        return nullptr;
    }
    // Ownership moves out before the erase. Erasing first would delete this object while its own
    // method is still running; now it lives until the caller drops the returned pointer.
    std::unique_ptr<InterestPoint> self = std::move(*held);
    points.erase(held);
    return self;
}
