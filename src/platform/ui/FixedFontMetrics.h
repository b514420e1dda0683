#pragma once
// Font metrics without fonts: every glyph half the size wide (wide CJK ones the full size), for headless layout.

#include "platform/ui/FontMetrics.h"

namespace engine {

class FixedFontMetrics : public FontMetrics {
public:
    FontLineMetrics line(float pSize, FontStyle pStyle) override;
    float advance(char32_t pCodepoint, float pSize, FontStyle pStyle) override;

    static constexpr float ASCENT = 0.8f;
    static constexpr float DESCENT = 0.2f;
    static constexpr float LINE_HEIGHT = 1.2f;
    static constexpr float NARROW = 0.5f;
};

}  // namespace engine
