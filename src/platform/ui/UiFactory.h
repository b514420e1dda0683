#pragma once
// Builds UI nodes and the usual controls in code, with a plain look the game's screens restyle.

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"

#include <string>

namespace engine {

class Image;
class Label;
class RectTransform;
class Transform;

class UiFactory {
public:
    // A canvas on a new root object (overlay canvases are laid over the whole screen).
    static Canvas& canvas(std::string pName, RenderMode pMode = RenderMode::SCREEN_SPACE_OVERLAY, float pScale = 1);
    // A node of that size, centred in its parent.
    static RectTransform& node(std::string pName, Transform& pParent, Vec2 pSize = {100, 100});
    static Image& image(std::string pName, Transform& pParent, Vec2 pSize, Sprite pSprite = {});
    static Label& label(std::string pName, Transform& pParent, Vec2 pSize, std::string pText, float pFontSize = 24);
};

}  // namespace engine
