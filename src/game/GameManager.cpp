#include "game/GameManager.h"

#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "platform/core/SceneManager.h"

void GameManager::awake()
{
    engine::SceneManager::dontDestroyOnLoad(gameObject());
}

void GameManager::Victory(Constants::VICTORY_OPTION pVictoryOption)
{
    GameInfo* game = GameInfo::Instance();
    if (!game || game->gameover) {
        return;
    }
    victoryConditionReached = pVictoryOption;
    const Planet* first = game->colonizedPlanets.empty() ? nullptr : game->colonizedPlanets.front();
    EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_VICTORY, first, nullptr, game->playerFaction, true, {""});
    game->VictoryReached();
}

// Structures have no production rules yet, so nothing is ever due.
void GameManager::AddStructureForProduction(Structure& /*pStructure*/) {}

void GameManager::RemoveStructureForProduction(Structure& /*pStructure*/) {}

std::uint32_t GameManager::getGameTime()
{
    const GameInfo* game = GameInfo::Instance();
    return game ? game->time : 0;
}
