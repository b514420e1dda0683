#pragma once
// Where a graphic paints: the frame's draw list and the map from its node's space to the screen.

#include "platform/render/Color.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/Rect.h"

#include <array>

namespace engine {

class UiDrawList;
struct TextLayoutResult;

struct UiPaintContext {
    UiDrawList& list;
    Affine2D toScreen;  // node space (y up) to screen pixels (y down)

    std::array<Vec2, 4> corners(const Rect& pLocal) const
    {
        return {toScreen.apply({pLocal.x, pLocal.y}), toScreen.apply({pLocal.x, pLocal.yMax()}),
                toScreen.apply({pLocal.xMax(), pLocal.yMax()}), toScreen.apply({pLocal.xMax(), pLocal.y})};
    }
    // The axis-aligned screen box around a rectangle of the node.
    Rect screenBounds(const Rect& pLocal) const { return toScreen.bounds(pLocal); }
    // Screen pixels per node unit.
    float pixelScale() const { return toScreen.scale(); }
    // Laid-out text with its top left at pOrigin (node space): glyphs in their run's colour or pColor, inline
    // sprites in their own colours, all faded by pColor's alpha.
    void text(const TextLayoutResult& pText, Vec2 pOrigin, Color pColor);
};

}  // namespace engine
