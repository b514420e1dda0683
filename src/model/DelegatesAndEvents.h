#pragma once
// The static event hub through which the world model tells the rest of the game what changed: sixteen events,
// each raised by one static method that calls its handlers at once, in the order they subscribed.

#include "data/Constants.h"
#include "model/GameEvent.h"

class Civ;
class InterestPoint;
class Planet;
class Resource;
class Structure;
class Task;

class DelegatesAndEvents {
public:
    DelegatesAndEvents() = delete;

    // The arguments are the live model objects, never copies: the stock's own record, the civ, the planet.
    using CivEventHandler = GameEvent<Civ&>::Handler;
    using CivStructureEventHandler = GameEvent<Civ&, Structure&>::Handler;
    using StructureEventHandler = GameEvent<Structure&>::Handler;
    using CivCapacityEventHandler = GameEvent<Planet&>::Handler;
    using SimulationEventHandler = GameEvent<>::Handler;
    using UpdateResourceEventHandle = GameEvent<Resource&>::Handler;
    using ScreenEventHandler = GameEvent<Constants::SCREEN_TYPES>::Handler;
    using PlanetEventHandler = GameEvent<Planet&>::Handler;
    using InterestPointHandler = GameEvent<InterestPoint&>::Handler;
    using TaskEventHandler = GameEvent<Task&>::Handler;

    // The events, in declaration order. Subscribe with onX.subscribe(handler) and keep the handle.
    static inline GameEvent<Civ&> onCivSpawn;
    static inline GameEvent<Planet&> onCivCapacityChanged;
    static inline GameEvent<Civ&, Structure&> onCivAffected;
    static inline GameEvent<Structure&> onBuildStructure;
    static inline GameEvent<Structure&> onDestroyStructure;
    static inline GameEvent<Structure&> onUpgradeStructure;
    static inline GameEvent<Structure&> onActivatedStructure;
    static inline GameEvent<> onSimulationStarted;
    static inline GameEvent<Resource&> onResourceUpdated;
    static inline GameEvent<InterestPoint&> onAsteroidDestroyed;
    static inline GameEvent<Task&> onTaskValided;
    static inline GameEvent<Task&> onTaskReclaimed;
    static inline GameEvent<Task&> onTaskAccepted;
    static inline GameEvent<Constants::SCREEN_TYPES> onScreenChanged;
    static inline GameEvent<Planet&> onPlanetDestroyed;
    static inline GameEvent<Planet&> onPlanetColonised;

    // The one raising method of each event, in the same order.
    static void NewCivCreated(Civ& civ);
    static void CivCapacityChanged(Planet& pPlanet);
    static void CivAffectedToStructure(Civ& civ, Structure& pStructure);
    static void NewStructureBuilt(Structure& pStructure);
    static void NewStructureDestroyed(Structure& pStructure);
    static void NewStructureUpgraded(Structure& pStructure);
    static void NewStructureActivated(Structure& pStructure);
    static void NewSimulationStarted();
    static void NewResourceUpdated(Resource& pResource);
    static void AsteroidDestroyed(InterestPoint& pInterestPoint);
    static void TaskValidated(Task& pTask);
    static void TaskReclaimed(Task& pTask);
    static void TaskAccepted(Task& pTask);
    static void ScreenChanged(Constants::SCREEN_TYPES pScreen);
    static void PlanetDestroyed(Planet& pPlanet);
    static void PlanetColonized(Planet& pPlanet);
};
