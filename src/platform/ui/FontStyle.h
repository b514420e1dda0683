#pragma once
// The weight and slant of a run of text.

#include <cstdint>

namespace engine {

enum class FontStyle : std::uint8_t { NORMAL = 0, BOLD = 1, ITALIC = 2, BOLD_ITALIC = 3 };

constexpr FontStyle fontStyle(bool pBold, bool pItalic)
{
    return static_cast<FontStyle>((pBold ? 1 : 0) | (pItalic ? 2 : 0));
}
constexpr bool isBold(FontStyle pStyle)
{
    return (static_cast<int>(pStyle) & 1) != 0;
}
constexpr bool isItalic(FontStyle pStyle)
{
    return (static_cast<int>(pStyle) & 2) != 0;
}

}  // namespace engine
