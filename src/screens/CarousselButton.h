#pragma once
// One button of a title carousel, standing for a scenario or a species; in the stepped column its index is its
// cell (0 is the current choice), in the endless list it is the choice the cell shows.

#include "platform/core/Component.h"

#include <string>

namespace engine {
class Button;
class Image;
}  // namespace engine

class CarousselMenu;

class CarousselButton : public engine::Component {
public:
    enum class BUTTON_TYPE { MISSION = 0, CIV = 1, OPTION = 2 };

    CarousselMenu* carousselMenu = nullptr;
    int index = 0;
    int actionValue = 0;
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    BUTTON_TYPE buttonType = BUTTON_TYPE::MISSION;

    int Index() const { return index; }
    int ActionValue() const { return actionValue; }

    // The image shows the sprite, untinted.
    void Init(int pIndex, int pActionValue, const std::string& pSprite);
    void Init(int pIndex, int pActionValue);
    // Fills an endless-list cell from its position in the list (negative above the start).
    void ScrollCellIndex(int pIdx);
    float getHeight() const;

    // What a cell at that position of the list stands for: a scenario of the modes or the challenges, or a species.
    static int missionAt(int pIdx, bool pModeList);
    static int speciesAt(int pIdx);

protected:
    void awake() override;
};
