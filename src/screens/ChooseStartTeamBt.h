#pragma once
// One button of the start-team page: a species of the list, or a slot of the team's deck, which is empty while
// its body is hidden (as it is made: its builder empties it once its body is set). A tap on a filled one shows its
// species' details; a deck slot's remove button empties it.

#include "data/Constants.h"
#include "platform/core/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class ChooseAvailableCiv;

class ChooseStartTeamBt : public engine::Component {
public:
    void init(Constants::CIV_TYPES pType, ChooseAvailableCiv* pChooseCivPanel);
    void Select();
    void Deselect();
    bool isNotEmpty() const;
    void Reinit();
    // Its button: the species' details.
    void Action();
    // Its remove button.
    void Remove();

    Constants::CIV_TYPES civType = Constants::CIV_TYPES::NONE;
    engine::Image* spriteBody = nullptr;
    ChooseAvailableCiv* chooseCivPanel = nullptr;
    engine::Image* bgImage = nullptr;
    // The deck's slots show the species' portrait, the list its settler.
    bool isBig = true;
};
