#pragma once
// One research of the research screen's grid: its icon on a tile, in one of three looks (acquired, open to buy,
// closed). A touch opens the screen's detail popup on it; a closed one cannot be touched.

#include "data/ResearchSO.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

class ResearchUI;

class ResearchButton : public engine::Component {
public:
    // A button of the grid under pParent, reaching back to pScreen.
    static ResearchButton& build(engine::Transform& pParent, ResearchUI& pScreen);

    static constexpr float ACQUIRED_ICON_SCALE = 0.7f;
    static constexpr float OPEN_ICON_SCALE = 0.5f;
    static constexpr float PUNCH = 0.5f;
    static constexpr float PUNCH_SECONDS = 0.5f;

    void init(const ResearchSO::ResearchStruct& pRow);
    void action();
    // pLevel is the acquired level; the look is read again from the game record.
    void UpdateDisplay(int pLevel, bool pUnlock);
    void setUnlocked(bool pValue);
    void hideButton();

    ResearchSO::ResearchStruct researchStruct;
    engine::Image* backGroundImage = nullptr;
    engine::Image* lockedImage = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Sprite lockedSprite;
    engine::Sprite unlockedSprite;
    engine::Button* button = nullptr;
    ResearchUI* researchUI = nullptr;
};
