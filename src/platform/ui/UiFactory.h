#pragma once
// Builds UI nodes and the usual controls in code, with a plain look the game's screens restyle.

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"

#include <string>

namespace engine {

class Button;
class Chart;
class Dropdown;
class EndlessList;
class Image;
class InputField;
class Label;
class RectTransform;
class ScrollView;
class Slider;
class Toggle;
class Transform;
class VerticalCarousel;

class UiFactory {
public:
    // A canvas on a new root object (overlay canvases are laid over the whole screen).
    static Canvas& canvas(std::string pName, RenderMode pMode = RenderMode::SCREEN_SPACE_OVERLAY, float pScale = 1);
    // A node of that size, centred in its parent.
    static RectTransform& node(std::string pName, Transform& pParent, Vec2 pSize = {100, 100});
    static Image& image(std::string pName, Transform& pParent, Vec2 pSize, Sprite pSprite = {});
    static Label& label(std::string pName, Transform& pParent, Vec2 pSize, std::string pText, float pFontSize = 24);

    // A button with a centred caption (the child "Text").
    static Button& button(std::string pName, Transform& pParent, Vec2 pSize, std::string pText, float pFontSize = 24);
    // A box with a check mark (child "Checkmark") and a caption to its right.
    static Toggle& toggle(std::string pName, Transform& pParent, Vec2 pSize, std::string pText, float pFontSize = 24);
    // A track with a fill and a round handle.
    static Slider& slider(std::string pName, Transform& pParent, Vec2 pSize);
    static Dropdown& dropdown(std::string pName, Transform& pParent, Vec2 pSize, float pFontSize = 24);
    // A clipped window on a column that grows with its rows (add them under content()).
    static ScrollView& scrollView(std::string pName, Transform& pParent, Vec2 pSize, float pSpacing = 0);
    static EndlessList& endlessList(std::string pName, Transform& pParent, Vec2 pSize);
    static InputField& inputField(std::string pName, Transform& pParent, Vec2 pSize, std::string pPlaceholder,
                                  float pFontSize = 24);
    static Chart& chart(std::string pName, Transform& pParent, Vec2 pSize);
    // Items are added as children, then VerticalCarousel::rebuild places them.
    static VerticalCarousel& carousel(std::string pName, Transform& pParent, Vec2 pSize, float pCellHeight = 50);

    // The colours of the plain look.
    static constexpr std::uint32_t CONTROL = 0x3A5A8C;
    static constexpr std::uint32_t TRACK = 0x1E2A44;
    static constexpr std::uint32_t ACCENT = 0x6FC3FF;
    static constexpr std::uint32_t TEXT = 0xF2F5FA;
};

}  // namespace engine
