#include "model/SolarSystem.h"

#include "data/ScriptableObjectManager.h"
#include "model/GameInfo.h"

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
