/*
 * Converts laid-out text from node space to screen pixels and adds it to the draw list, glyphs
 * first and inline sprites after them, so the sprites come later in the list.
 */
#include "platform/ui/UiPaintContext.h"

#include "platform/ui/SpriteSheets.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiDrawList.h"

namespace engine {

void UiPaintContext::text(const TextLayoutResult& pText, Vec2 pOrigin, Color pColor)
{
    const float scale = pixelScale();
    // Written as a negation so that a scale that is not a number is turned away too, before the
    // divisions below.
    if (!(scale > 0) || pColor.a <= 0) {
        return;
    }
    // Dividing by the scale leaves only the direction, because the glyph size passed below already
    // includes it.
    const Vec2 right = toScreen.applyLinear({1, 0}) / scale;
    const Vec2 down = toScreen.applyLinear({0, -1}) / scale;
    for (const TextGlyph& glyph : pText.glyphs) {
        if (glyph.codepoint == U' ' || glyph.codepoint == 0x3000) {
            continue;
        }
        Color color = pColor;
        if (glyph.color) {
            color = *glyph.color;
            // A run's own colour still fades with the whole text: 0.5 of 0.5 draws at 0.25.
            color.a *= pColor.a;
        }
        const Vec2 pen{pOrigin.x + glyph.pen.x, pOrigin.y - glyph.pen.y};
        list.addGlyph(glyph.codepoint, glyph.style, glyph.size * scale, toScreen.apply(pen), right, down, color);
    }
    for (const TextSprite& icon : pText.sprites) {
        const Sprite* sprite = SpriteSheets::sprite(icon.sheet, icon.index);
        if (!sprite) {
            continue;
        }
        // Icons keep their own colours, as a price in red must still show the right resource.
        const Color tint{1, 1, 1, pColor.a * (icon.color ? icon.color->a : 1.f)};
        const Rect box{pOrigin.x + icon.box.x, pOrigin.y - icon.box.yMax(), icon.box.width, icon.box.height};
        list.addQuad(sprite->name, corners(box), {0, 0, 1, 1}, tint, box.size() * scale);
    }
}

}  // namespace engine
