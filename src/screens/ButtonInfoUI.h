#pragma once
// A tab of the structure panel: selected, normal or inactive (greyed and not clickable). Its action leaves the
// upgrade preview and shows its own content block.

#include "platform/core/Component.h"
#include "platform/render/Color.h"

#include <array>
#include <string>

class InfoUI;

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class ButtonInfoUI : public engine::Component {
public:
    enum class LOOK { NORMAL, SELECTED, INACTIVE };

    InfoUI* infoUI = nullptr;
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    engine::GameObject* contentBlock = nullptr;
    engine::Color normalColor = engine::Color::hex(0x3A5A8C);
    engine::Color selectedColor = engine::Color::hex(0x4F9BD9);
    engine::Color inactiveColor = engine::Color::hex(0x2A2F3A);
    // The pictures of the three looks, sliced; where one is missing, its look is the tint above.
    std::array<std::string, 3> sprites{};
    static constexpr float SPRITE_BORDER = 16;

    void Select();
    void Deselect();
    void SetInActive();
    void Action();
    LOOK look() const { return mLook; }

private:
    void setLook(LOOK pLook);

    LOOK mLook = LOOK::NORMAL;
};
