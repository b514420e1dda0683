#include "game/ButtonMoreGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/io/Browser.h"
#include "platform/ui/Button.h"

ButtonMoreGame::~ButtonMoreGame()
{
    // The button may already be gone with its object: it is reached through its checked handle only.
    if (engine::Button* button = mButton.get(); button && mListener != 0) {
        button->onClick.remove(mListener);
    }
}

void ButtonMoreGame::Action()
{
    engine::Browser::open(url);
}

void ButtonMoreGame::start()
{
    if (auto* button = gameObject().getComponent<engine::Button>()) {
        mButton = button;
        const engine::Ref<ButtonMoreGame> self(this);
        mListener = button->onClick.add([self] {
            if (ButtonMoreGame* game = self.get()) {
                game->Action();
            }
        });
    }
}
