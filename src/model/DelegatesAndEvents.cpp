/*
 * Hands each call's arguments straight to one event of the hub. The methods keep no state; the
 * subscriptions live in the static events, which the whole program shares. Because handlers run
 * before the method returns, a caller should finish its own changes to the object first, so that
 * they see its final state.
 */
#include "model/DelegatesAndEvents.h"

void DelegatesAndEvents::NewCivCreated(Civ& civ)
{
    onCivSpawn.raise(civ);
}

void DelegatesAndEvents::CivCapacityChanged(Planet& pPlanet)
{
    onCivCapacityChanged.raise(pPlanet);
}

void DelegatesAndEvents::CivAffectedToStructure(Civ& civ, Structure& pStructure)
{
    onCivAffected.raise(civ, pStructure);
}

void DelegatesAndEvents::NewStructureBuilt(Structure& pStructure)
{
    onBuildStructure.raise(pStructure);
}

// Handlers receive a reference, so the structure must still exist during this call: raise it
// before freeing the object.
void DelegatesAndEvents::NewStructureDestroyed(Structure& pStructure)
{
    onDestroyStructure.raise(pStructure);
}

void DelegatesAndEvents::NewStructureUpgraded(Structure& pStructure)
{
    onUpgradeStructure.raise(pStructure);
}

void DelegatesAndEvents::NewStructureActivated(Structure& pStructure)
{
    onActivatedStructure.raise(pStructure);
}

void DelegatesAndEvents::NewSimulationStarted()
{
    onSimulationStarted.raise();
}

void DelegatesAndEvents::NewResourceUpdated(Resource& pResource)
{
    onResourceUpdated.raise(pResource);
}

void DelegatesAndEvents::AsteroidDestroyed(InterestPoint& pInterestPoint)
{
    onAsteroidDestroyed.raise(pInterestPoint);
}

void DelegatesAndEvents::TaskValidated(Task& pTask)
{
    onTaskValided.raise(pTask);
}

void DelegatesAndEvents::TaskReclaimed(Task& pTask)
{
    onTaskReclaimed.raise(pTask);
}

void DelegatesAndEvents::TaskAccepted(Task& pTask)
{
    onTaskAccepted.raise(pTask);
}

void DelegatesAndEvents::ScreenChanged(Constants::SCREEN_TYPES pScreen)
{
    onScreenChanged.raise(pScreen);
}

// As with a destroyed structure, the planet has to outlive the call.
void DelegatesAndEvents::PlanetDestroyed(Planet& pPlanet)
{
    onPlanetDestroyed.raise(pPlanet);
}

void DelegatesAndEvents::PlanetColonized(Planet& pPlanet)
{
    onPlanetColonised.raise(pPlanet);
}
