#include "game/ScenarioManager.h"

#include "game/GameManager.h"
#include "model/GameInfo.h"
#include "platform/core/SceneManager.h"

namespace {

// The current game's scenario when it offers the option, else null.
const Scenario* scenarioWith(Constants::VICTORY_OPTION pOption)
{
    const GameInfo* game = GameInfo::Instance();
    const Scenario* scenario = game ? game->CurrentVictoryScenario() : nullptr;
    return scenario && scenario->hasVictoryOption(pOption) ? scenario : nullptr;
}

void checkThreshold(Constants::VICTORY_OPTION pOption, int Scenario::*pThreshold, int pValue)
{
    if (const Scenario* scenario = scenarioWith(pOption); scenario && pValue >= scenario->*pThreshold) {
        ScenarioManager::Victory(pOption);
    }
}

}  // namespace

void ScenarioManager::awake()
{
    engine::SceneManager::dontDestroyOnLoad(gameObject());
}

void ScenarioManager::checkDomination()
{
    if (const GameInfo* game = GameInfo::Instance()) {
        checkThreshold(Constants::VICTORY_OPTION::DOMINATION, &Scenario::thresholdDomination, game->AscensionLevel());
    }
}

void ScenarioManager::checkColonization()
{
    if (const GameInfo* game = GameInfo::Instance()) {
        checkThreshold(Constants::VICTORY_OPTION::COLONIZER, &Scenario::thresholdColonization,
                       static_cast<int>(game->colonizedPlanets.size()));
    }
}

void ScenarioManager::checkPinatosaurusKilled()
{
    if (const GameInfo* game = GameInfo::Instance()) {
        checkThreshold(Constants::VICTORY_OPTION::PINATOSAURUS, &Scenario::thresholdPinatosaurusKilled,
                       game->pinatosaurusKilled);
    }
}

void ScenarioManager::checkNbResearch()
{
    if (const GameInfo* game = GameInfo::Instance()) {
        checkThreshold(Constants::VICTORY_OPTION::NB_RESEARCH, &Scenario::thresholdNbResearch,
                       game->nbResearchAcquired);
    }
}

void ScenarioManager::CheckAlly()
{
    if (const GameInfo* game = GameInfo::Instance(); game && game->CurrentSolarSystem()) {
        checkThreshold(Constants::VICTORY_OPTION::ALLY, &Scenario::thresholdAlly, game->getNbAllies());
    }
}

void ScenarioManager::Victory(Constants::VICTORY_OPTION pVictoryOption)
{
    if (GameManager::Instance) {
        GameManager::Instance->Victory(pVictoryOption);
    }
}
