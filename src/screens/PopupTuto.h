#pragma once
// The tutorial hint panel: shown and hidden at once, over anything, without the input lock, the backdrop or an
// animation; Escape leaves it alone.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

#include <string>

namespace engine {
class Image;
class Label;
}  // namespace engine

class PopupTuto : public engine::Component {
public:
    // START greets the player's species ("TUTO_WELCOME_FACTION_" + its number) with the fifth picture; the
    // others read "TUTO_" + the type's name with the picture of that number.
    void displayTuto(Constants::TUTO_TYPES pTutoType);
    void displayInfo(const std::string& pDescription, const engine::Sprite& pSprite);
    void hide() { desactive(); }
    void desactive();

    engine::Label* descriptionTxt = nullptr;
    engine::Image* image = nullptr;
};
