#pragma once
// Rich-text runs placed into lines: each glyph's pen position, inline sprites, and the boxes of every link.
//
// Coordinates are the text block's own: x to the right and y down from its top left corner.

#include "platform/ui/FontMetrics.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RichTextRun.h"
#include "platform/ui/TextAlignment.h"

#include <string>
#include <vector>

namespace engine {

struct TextGlyph {
    char32_t codepoint = 0;
    Vec2 pen;  // on the baseline
    float advance = 0;
    float size = 0;
    FontStyle style = FontStyle::NORMAL;
    std::optional<Color> color;
    int link = -1;
    int line = 0;
};

struct TextSprite {
    std::string sheet;
    int index = -1;
    Rect box;  // y is its top
    std::optional<Color> color;
    int link = -1;
    int line = 0;
};

struct TextLine {
    float top = 0;
    float baseline = 0;
    float height = 0;
    float left = 0;
    float width = 0;  // trailing blanks left out
};

struct TextLinkBox {
    int link = -1;
    Rect box;  // one per line the link touches
};

struct TextLayoutSettings {
    float maxWidth = 0;    // 0 or less: lines break only where the text says
    float alignWidth = 0;  // the width lines are aligned in; 0: the widest line
    HorizontalAlignment alignment = HorizontalAlignment::LEFT;
    float lineSpacing = 0;  // extra space between lines, as a fraction of the line height
};

struct TextLayoutResult {
    std::vector<TextGlyph> glyphs;
    std::vector<TextSprite> sprites;
    std::vector<TextLine> lines;
    std::vector<TextLinkBox> linkBoxes;
    std::vector<std::string> links;
    float width = 0;
    float height = 0;
};

class TextLayout {
public:
    static TextLayoutResult layout(const RichTextDocument& pDocument, const TextLayoutSettings& pSettings,
                                   float pBaseSize, FontMetrics& pMetrics);
};

}  // namespace engine
