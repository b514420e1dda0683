#pragma once
// What text layout asks of the fonts: line heights and advances by size and style, so that layout runs headless.

#include "platform/ui/FontStyle.h"

#include <cstdint>

namespace engine {

// Sizes are in the units of the canvas the text is on; descent is positive below the baseline.
struct FontLineMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
};

class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual FontLineMetrics line(float pSize, FontStyle pStyle) = 0;
    // The advance of the glyph, from whichever font provides it.
    virtual float advance(char32_t pCodepoint, float pSize, FontStyle pStyle) = 0;

    // The metrics every label lays out with: the backend's fonts once one is installed, fixed ones otherwise.
    static FontMetrics& active();
    // nullptr goes back to the fixed metrics. The caller keeps the object alive while it is installed.
    static void setActive(FontMetrics* pMetrics);
    // Changes with every setActive, so that cached layouts know to redo themselves.
    static std::uint32_t generation();
};

}  // namespace engine
