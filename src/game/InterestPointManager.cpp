/*
 * Adds points to the current solar system, moves them and removes those that drift out of bounds.
 * Two repeating calls do the running work: one adds each point's moveVector to its position, the
 * other takes strays off the system's list, which owns the points. Strays found while the map is
 * shown are kept in mDeadPoints, so their views can still use them, until releaseDeadPoints()
 * frees them.
 */
#include "game/InterestPointManager.h"

#include "data/ScriptableObjectManager.h"
#include "game/InterestPoint.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "ports/MapPort.h"

#include <algorithm>

namespace {

SolarSystem* currentSystem()
{
    const GameInfo* game = GameInfo::Instance();
    return game ? game->CurrentSolarSystem() : nullptr;
}

}  // namespace

InterestPointManager::InterestPointManager() = default;
InterestPointManager::~InterestPointManager() = default;

void InterestPointManager::awake()
{
    // The object outlives scene changes, which is why the methods look up the current system on
    // each call instead of keeping a pointer to it.
    engine::SceneManager::dontDestroyOnLoad(gameObject());
}

void InterestPointManager::start()
{
    // A system generated before this first frame has started the calls already.
    if (!isInvoking("UpdateInterestPointPosition")) {
        Init();
    }
}

void InterestPointManager::Init()
{
    // Both calls are cancelled first, so running Init() again restarts them; a second movement
    // call beside the first would double the drift.
    cancelInvoke("UpdateInterestPointPosition");
    cancelInvoke("checkInterestPoindBoundaries");
    invokeRepeating("UpdateInterestPointPosition", MOVE_PERIOD, MOVE_PERIOD, [] { UpdateInterestPointPosition(); });
    invokeRepeating("checkInterestPoindBoundaries", BOUND_CHECK_PERIOD, BOUND_CHECK_PERIOD,
                    [this] { keepDeadPoints(checkInterestPoindBoundaries()); });
}

void InterestPointManager::CreateNewInterestingPoint()
{
    SolarSystem* system = currentSystem();
    if (!system) {
        return;
    }
    auto point = std::make_unique<InterestPoint>();
    point->Init(*system);
    system->interestPoints.push_back(std::move(point));
}

void InterestPointManager::createInterestPointAfterPlanetExplode(const Planet& pPlanet, engine::Vec3 pMapPosition)
{
    SolarSystem* system = currentSystem();
    if (!system) {
        return;
    }
    const int pieces = engine::Random::range(MIN_DEBRIS, DEBRIS_END);
    const auto* hub = ScriptableObjectManager::Instance;
    // One lookup serves all the pieces. Without the table the preset stays as constructed.
    PlanetMatriceSO::PlanetMatriceStruct preset;
    if (hub && hub->planetMatriceSo) {
        preset = hub->planetMatriceSo->getPlanetMatriceStruct(pPlanet.graphicalPreset);
    }
    for (int index = 0; index < pieces; ++index) {
        const float speed = engine::Random::range(MIN_DEBRIS_SPEED, MAX_DEBRIS_SPEED);
        auto point = std::make_unique<InterestPoint>();
        point->Init(pMapPosition, preset, speed);
        // The reference is taken before the move, which leaves the local pointer null. It stays
        // valid as the list grows, since only the pointers are relocated, not the point itself.
        InterestPoint& added = *point;
        system->interestPoints.push_back(std::move(point));
        if (MapPort* map = MapPort::current(); map && map->hasSolarSystemView()) {
            map->CreateInterestPointView(added);
        }
    }
}

void InterestPointManager::UpdateInterestPointPosition()
{
    SolarSystem* system = currentSystem();
    if (!system) {
        return;
    }
    for (const auto& point : system->interestPoints) {
        // The step is not scaled by time, so changing MOVE_PERIOD changes how fast everything
        // drifts.
        point->xPosition += point->moveVector.x;
        point->yPosition += point->moveVector.y;
    }
}

std::vector<std::unique_ptr<InterestPoint>> InterestPointManager::checkInterestPoindBoundaries()
{
    std::vector<std::unique_ptr<InterestPoint>> gone;
    SolarSystem* system = currentSystem();
    if (!system) {
        return gone;
    }
    const float reach = InterestPoint::bound(*system);
    auto& points = system->interestPoints;
    for (auto& point : points) {
        // The distance is measured from the centre: with a reach of 60, a point at (50, 40) is
        // about 64 away and goes, while one at (40, 40) is about 57 away and stays.
        if (engine::Vec2{point->xPosition, point->yPosition}.length() > reach) {
            point->isDead = true;
            gone.push_back(std::move(point));
        }
    }
    // Each move above left a null in the list. They are erased after the loop, so its iteration is
    // not disturbed, and before returning, since the movement step dereferences each entry.
    std::erase(points, nullptr);
    return gone;
}

void InterestPointManager::keepDeadPoints(std::vector<std::unique_ptr<InterestPoint>> pGone)
{
    const MapPort* map = MapPort::current();
    // With no map shown the points are not kept: pGone owns them and destroys them as it goes out
    // of scope.
    if (!map || !map->isMapShown()) {
        return;
    }
    for (auto& point : pGone) {
        mDeadPoints.push_back(std::move(point));
    }
}

void InterestPointManager::releaseDeadPoints()
{
    // Frees the kept points, so no view may still hold a pointer to one when this is called.
    mDeadPoints.clear();
}
