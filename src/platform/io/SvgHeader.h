#pragma once
// The size an SVG picture declares, read from its root element as the rasteriser reads it: width and height in
// pixels (or in absolute units at 96 per inch), else the viewBox's, for what is a percentage or left out. A picture
// within the picture (a nested <svg>) is refused: its size would be the rasteriser's.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SvgHeader {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    // Past this no picture is drawn: the number is not a size but a damaged or hostile file.
    static constexpr double MAX_DECLARED_SIDE = 1 << 20;

    // The declared size, whole pixels, each side at least one; nullopt when the text is not a well-formed SVG
    // document declaring one, with the reason in pWhy. pDocument, when given, gets the document as the
    // rasteriser is to read it: written out again (no comment, CDATA or instruction, every text escaped), its
    // root declaring that size in pixels, so the rasteriser can find no other size in it.
    static std::optional<Size> read(std::string_view pText, std::string* pWhy = nullptr,
                                    std::string* pDocument = nullptr);
};

}  // namespace engine
