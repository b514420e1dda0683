/*
 * Gives and takes points for civs and structures, and has a planet's tags tested again after
 * building or destruction. The events subscribed in start lead to handlers that work out a signed
 * amount and pass it with the planet to UpdateScore. CivRemoved has no subscription here and is
 * called directly.
 */
#include "game/ScoreManager.h"

#include "data/ScriptableObjectManager.h"
#include "game/ScenarioManager.h"
#include "model/Civ.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/Structure.h"
#include "platform/core/Log.h"
#include "ports/PlanetScenePort.h"

#include <stdexcept>

// Takes over Instance without looking at what it held, so the newest object replaces an earlier
// one.
bool ScoreManager::claimInstance()
{
    Instance = this;
    return true;
}

void ScoreManager::start()
{
    mCivSpawn = DelegatesAndEvents::onCivSpawn.subscribe([this](Civ& pCiv) { NewCivCreated(pCiv); });
    mStructureBuilt = DelegatesAndEvents::onBuildStructure.subscribe(
        [this](Structure& pStructure) { OnStructureCreated(pStructure); });
    mStructureDestroyed = DelegatesAndEvents::onDestroyStructure.subscribe(
        [this](Structure& pStructure) { OnStructureDestroyed(pStructure); });
    mStructureActivated = DelegatesAndEvents::onActivatedStructure.subscribe(
        [this](Structure& pStructure) { OnStructureChange(pStructure); });
}

void ScoreManager::UpdateScore(int pValue, Planet* pPlanet)
{
    if (pValue == 0) {
        return;
    }
    if (GameInfo* game = GameInfo::Instance()) {
        game->AddScore(pValue);
    }
    if (pPlanet) {
        pPlanet->AddScore(pValue);
    }
    // Comes after the points are credited, because the check reads the game's score.
    ScenarioManager::checkScoreVictory();
}

Planet* ScoreManager::planetOf(const Civ& pCiv)
{
    // The slot decides alone: its parentPlanet is returned even when null, without turning to the
    // planet view.
    if (const Slot* slot = pCiv.ParentSlot()) {
        return slot->parentPlanet;
    }
    const PlanetScenePort* scene = PlanetScenePort::current();
    return scene && scene->hasPlanetView() ? scene->planet() : nullptr;
}

void ScoreManager::NewCivCreated(Civ& pCiv)
{
    UpdateScore(CIV_POINTS, planetOf(pCiv));
}

// The civ should still have its slot when this is called, since the slot names the planet that
// loses the points.
void ScoreManager::CivRemoved(Civ& pCiv)
{
    UpdateScore(-CIV_POINTS, planetOf(pCiv));
}

void ScoreManager::OnStructureCreated(Structure& pStructure)
{
    if (Planet* planet = pStructure.getPlanet()) {
        planet->UpdateStructureTag();
        planet->checkTag(Constants::PLANET_TAGS::POLLUTED);
    }
}

void ScoreManager::OnStructureChange(Structure& pStructure)
{
    // Reads the state after the switch: a structure worth 30 gives 30 when now active and -30 when
    // now inactive.
    const int points = pStructure.IsActive() ? pStructure.getScoreValue() : -pStructure.getScoreValue();
    if (points == 0) {
        return;
    }
    UpdateScore(points, pStructure.getPlanet());
    if (PlanetScenePort* scene = pStructure.sceneShowingPlanet()) {
        scene->displayPoint(pStructure.parentSlot->indexInPlanet, points);
    }
}

void ScoreManager::OnStructureDestroyed(Structure& pStructure)
{
    if (!pStructure.IsConstruct()) {
        return;
    }
    Planet* planet = pStructure.getPlanet();
    if (!planet) {
        engine::Log::error("EEEEH c'est pas normal, on devrait avoir un parent pour le slot ");
        return;
    }
    planet->UpdateStructureTag();
    planet->checkTag(Constants::PLANET_TAGS::POLLUTED);
    // Switching a structure off already took its points in OnStructureChange, so taking them here
    // as well would count the loss twice.
    if (pStructure.IsActive()) {
        UpdateScore(-pStructure.getScoreValue(), planet);
    }
}

int ScoreManager::getTagScore(Constants::PLANET_TAGS pTag)
{
    const auto* hub = ScriptableObjectManager::Instance;
    // Without the hub or its tag table a tag is worth nothing.
    if (!hub || !hub->tagsSo) {
        return 0;
    }
    try {
        return hub->tagsSo->getTag(pTag).score;
    } catch (const std::out_of_range&) {
        // Logged by the lookup; a table refreshed without the row must not end the game.
        return 0;
    }
}
