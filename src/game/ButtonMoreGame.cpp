/*
 * Ties a button to a web address and gives it a downloaded picture. start registers a press
 * listener, and the destructor uses the listener's number to take it off again. showIcon may be
 * called repeatedly.
 */
#include "game/ButtonMoreGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/io/Browser.h"
#include "platform/render/DownloadedPictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

ButtonMoreGame::~ButtonMoreGame()
{
    // The button may already be gone with its object: it is reached through its checked handle only.
    if (engine::Button* button = mButton.get(); button && mListener != 0) {
        button->onClick.remove(mListener);
    }
    engine::DownloadedPictures::forget(iconSprite);
}

void ButtonMoreGame::showIcon(std::string pBytes)
{
    iconBytes = std::move(pBytes);
    // The old sprite is dropped before its name is overwritten; afterwards it could no longer be
    // named to be released.
    engine::DownloadedPictures::forget(iconSprite);
    iconSprite = engine::DownloadedPictures::keep(iconBytes);
    auto* face = gameObject().getComponent<engine::Image>();
    if (face && !iconSprite.empty()) {
        face->setSprite({.name = iconSprite});
        face->setColor(engine::Color::white());
        face->setPreserveAspect(true);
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
        // The listener holds a checked handle instead of this, so a press after the component is
        // gone does nothing.
        const engine::Ref<ButtonMoreGame> self(this);
        mListener = button->onClick.add([self] {
            if (ButtonMoreGame* game = self.get()) {
                game->Action();
            }
        });
    }
}
