#pragma once
// The controller of the game in progress. So far only its state of play and the victory notice; the clock, the
// production schedule and the saving come with the game's rules. The newest instance wins across scene loads.

#include "data/Constants.h"
#include "platform/core/Singleton.h"

#include <cstdint>

class StarshipStructure;
class Structure;

class GameManager : public engine::NewestInstanceWins<GameManager> {
  public:
    enum class GAME_STATE { PAUSE = 0, PLAY = 1, FAST_FORWARD = 2, MENU = 3, GAMEOVER = 4 };

    // A victory option was met: the notice is posted and the day kept; the end screen waits for the player.
    // Nothing once the game has ended.
    void Victory(Constants::VICTORY_OPTION pVictoryOption);

    // The production schedule.
    void AddStructureForProduction(Structure& pStructure);
    void RemoveStructureForProduction(Structure& pStructure);
    // The game's tick count, 0 without a game record.
    static std::uint32_t getGameTime();

    // The pending starship, or null.
    StarshipStructure* starshipStructure = nullptr;
    GAME_STATE gameState = GAME_STATE::PAUSE;
    Constants::VICTORY_OPTION victoryConditionReached = static_cast<Constants::VICTORY_OPTION>(0);

  protected:
    void awake() override;
};
