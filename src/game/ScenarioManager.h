#pragma once
// The victory checks: each tests one option of the current game's scenario at the moment its watched quantity
// changes, and declares the victory through the game controller. Kept across scene loads; the first one wins.

#include "data/Constants.h"
#include "platform/core/Singleton.h"

class ScenarioManager : public engine::FirstInstanceWins<ScenarioManager> {
public:
    // Nothing without a game record, a scenario or the option.
    static void checkDomination();
    static void checkColonization();
    static void checkPinatosaurusKilled();
    static void checkNbResearch();
    // Called whenever a faction's satisfaction is set.
    static void CheckAlly();

    // Hands the victory to the game controller, when there is one.
    static void Victory(Constants::VICTORY_OPTION pVictoryOption);

    // The player came back from a game: the title opens on the choice of game.
    bool comeFromGame = false;

protected:
    void awake() override;
};
