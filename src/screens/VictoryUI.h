#pragma once
// The end-of-game screen, at its least: it shows nothing of the result yet, no line explaining it, final
// figures, rank slider or history graph, and has no way back to the title nor a continue. It keeps the result
// it was filled with.

#include "data/Constants.h"
#include "platform/core/Component.h"

class VictoryUI : public engine::Component {
public:
    void DisplayVictory(int pScore, int pTurn, Constants::RANK pRank, Constants::VICTORY_OPTION pVictoryOption,
                        bool pAllCivAreDead)
    {
        score = pScore;
        turn = pTurn;
        rank = pRank;
        victoryOption = pVictoryOption;
        allCivAreDead = pAllCivAreDead;
    }

    int score = 0;
    int turn = 0;
    Constants::RANK rank{};
    Constants::VICTORY_OPTION victoryOption{};
    bool allCivAreDead = false;
};
