#pragma once
// The game-over panel, at its least: the score and reason it was filled with.

#include "data/Constants.h"
#include "platform/core/Component.h"

class GameOverUI : public engine::Component {
public:
    void Init(int pScore, Constants::GAMEOVER_STATE pState)
    {
        score = pScore;
        state = pState;
    }

    int score = 0;
    Constants::GAMEOVER_STATE state{};
};
