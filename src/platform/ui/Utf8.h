#pragma once
// UTF-8 to code points and back, with damaged bytes read as U+FFFD so that a bad text never stops a screen.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // Decodes the code point at pOffset and moves pOffset past it; an ill-formed sequence gives REPLACEMENT
    // and moves one byte on.
    static char32_t next(std::string_view pText, std::size_t& pOffset);
    static std::u32string decode(std::string_view pText);
    static void append(std::string& pOut, char32_t pCodepoint);
    static std::string encode(std::u32string_view pText);
    static std::size_t length(std::string_view pText);
    // The first pCount code points (whole characters only).
    static std::string truncate(std::string_view pText, std::size_t pCount);
    // Drops the last code point.
    static void popBack(std::string& pText);

    // Characters a line may break before or after (CJK ideographs, kana, hangul and fullwidth forms).
    static bool isWide(char32_t pCodepoint);
    // Closing punctuation that must not start a line, and opening punctuation that must not end one.
    static bool isNoBreakBefore(char32_t pCodepoint);
    static bool isNoBreakAfter(char32_t pCodepoint);
};

}  // namespace engine
