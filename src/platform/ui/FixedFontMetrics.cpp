/*
 * Derives all text measures from the font size alone, ignoring the style.
 */
#include "platform/ui/FixedFontMetrics.h"

#include "platform/ui/Utf8.h"

namespace engine {

FontLineMetrics FixedFontMetrics::line(float pSize, FontStyle)
{
    return {ASCENT * pSize, DESCENT * pSize, LINE_HEIGHT * pSize};
}

float FixedFontMetrics::advance(char32_t pCodepoint, float pSize, FontStyle)
{
    // Line breaks and zero-width spaces take no room; at size 20 other glyphs take 10, or 20 when
    // wide.
    if (pCodepoint == U'\n' || pCodepoint == 0x200B) {
        return 0;
    }
    return Utf8::isWide(pCodepoint) ? pSize : NARROW * pSize;
}

}  // namespace engine
