#include "model/SolarSystem.h"

#include "data/ScriptableObjectManager.h"
#include "game/ScenarioManager.h"
#include "game/TaskManager.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"

#include <algorithm>
#include <cmath>

void SolarSystem::Create()
{
    name = "tmp";
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    game->colonizedPlanets.clear();
    const auto* hub = ScriptableObjectManager::Instance;
    if (!game->CurrentVictoryScenario() && hub && hub->scenarioSo && !hub->scenarioSo->listOfScenarioStruct.empty()) {
        game->setCurrentVictoryScenario(hub->scenarioSo->listOfScenarioStruct.front());
    }
    if (const Scenario* scenario = game->CurrentVictoryScenario()) {
        sunType = scenario->startingSunType;
    }
    planets.clear();
    auto first = std::make_unique<Planet>();
    first->isFirstPlanet = true;
    game->addAColonizedPlanet(addAPlanet(std::move(first)));
}

Planet& SolarSystem::addAPlanet(std::unique_ptr<Planet> pPlanet)
{
    planets.push_back(std::move(pPlanet));
    return *planets.back();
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
    // No planet may point at a faction that is gone.
    for (const auto& planet : planets) {
        if (planet->faction == &pFaction) {
            planet->removeFaction(&pFaction);
        }
    }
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

float SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(engine::Vec3 pPosition1, engine::Vec3 pPosition2)
{
    const float dx = pPosition1.x - pPosition2.x;
    const float dy = pPosition1.y - pPosition2.y;
    const float dz = pPosition1.z - pPosition2.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) / Constants::ASTRONOMIC_UNIT_TO_SCREEN;
}
