#pragma once
// The game-over panel: the score and why the game was lost. The screen overlay fills it and brings it in.

#include "data/Constants.h"
#include "platform/core/Component.h"

namespace engine {
class Label;
class Transform;
}  // namespace engine

class GameOverUI : public engine::Component {
public:
    // The panel under pParent, hidden.
    static GameOverUI& build(engine::Transform& pParent);

    void Init(int pScore, Constants::GAMEOVER_STATE pGameOverState);

    engine::Label* scoreTxt = nullptr;
    engine::Label* whyGameOverTxt = nullptr;
};
