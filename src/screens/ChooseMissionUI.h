#pragma once
// The mission screen of the title: the modes as a row of toggles, or the challenges as an endless column whose top
// cell is the one in view, beside the card of that scenario (its page, CarrousselChooseMission).

#include "platform/core/Component.h"

namespace engine {
class Transform;
}  // namespace engine

class CarousselMenu;
class CarrousselChooseMission;

class ChooseMissionUI : public engine::Component {
public:
    // The screen with its carousel, toggles, card and custom controls, under pParent.
    static ChooseMissionUI& build(engine::Transform& pParent);

    // Every cell of the list filled again, and the screen shown for the modes or the challenges.
    void InitMenu(bool pIsAMode);

    CarrousselChooseMission* chooseMission = nullptr;
    CarousselMenu* carousel = nullptr;

    static constexpr float CELL_HEIGHT = 150;
    static constexpr float CELL_SPACING = 12;
    // The list's position that brings the first challenge (and the first mode) to the top cell.
    static constexpr float FIRST_POSITION = -1;
};
