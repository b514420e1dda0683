#pragma once
// One piece of parsed rich text: characters in one style, an inline sprite, or a line break.

#include "platform/render/Color.h"
#include "platform/ui/FontStyle.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RichTextRun {
    enum class Kind : std::uint8_t { TEXT, SPRITE, LINE_BREAK };

    Kind kind = Kind::TEXT;
    std::u32string text;
    float size = 0;
    FontStyle style = FontStyle::NORMAL;
    std::optional<Color> color;  // none: the label's own colour
    int link = -1;               // index into RichTextDocument::links, or -1
    std::string sheet;           // sprite runs: the named sheet and the picture in it
    int spriteIndex = -1;
};

struct RichTextDocument {
    std::vector<RichTextRun> runs;
    // The id of each link in the order the links open; a run's link indexes this.
    std::vector<std::string> links;
};

}  // namespace engine
