#include "game/ButtonMoreGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/io/Browser.h"
#include "platform/ui/Button.h"

ButtonMoreGame::~ButtonMoreGame()
{
    if (mListener != 0) {
        if (auto* button = gameObject().getComponent<engine::Button>()) {
            button->onClick.remove(mListener);
        }
    }
}

void ButtonMoreGame::Action()
{
    engine::Browser::open(url);
}

void ButtonMoreGame::start()
{
    if (auto* button = gameObject().getComponent<engine::Button>()) {
        const engine::Ref<ButtonMoreGame> self(this);
        mListener = button->onClick.add([self] {
            if (ButtonMoreGame* game = self.get()) {
                game->Action();
            }
        });
    }
}
