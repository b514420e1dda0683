#pragma once
// The game-over panel, at its least: it writes neither the score nor the reason of the defeat yet. It keeps the
// score and reason it was filled with, and the screen overlay shows it.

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
