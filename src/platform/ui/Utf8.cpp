/*
 * Converts between UTF-8 bytes and code points for text that may be damaged. next() is the one
 * decoder: decode, length and truncate loop over it with a byte offset, so they agree on where
 * characters start and how many a damaged text holds. append() is its counterpart, and encode()
 * runs it over a whole string. popBack works on the bytes directly, and the tests at the end
 * classify single code points for line breaking.
 */
#include "platform/ui/Utf8.h"

namespace engine {

// pOffset must be below pText.size(), as the lead byte is read unchecked. Every path moves it on
// by at least one, which ends the callers' loops.
char32_t Utf8::next(std::string_view pText, std::size_t& pOffset)
{
    const auto byte = [&](std::size_t pAt) { return static_cast<unsigned char>(pText[pAt]); };
    const unsigned char lead = byte(pOffset);
    if (lead < 0x80) {
        ++pOffset;
        return lead;
    }
    // The lead byte's high bits give the number of bytes to follow and its low bits start the
    // value: for E2 82 AC, extra is 2 and value goes 0x2, 0x82, 0x20AC. minimum is the smallest
    // code point that needs that length.
    int extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        // A continuation byte with no lead, or a byte from F8 up.
        ++pOffset;
        return REPLACEMENT;
    }
    // The last byte needed sits at pOffset + extra. A text ending in E2 82 gives two replacements,
    // one per byte.
    if (pOffset + static_cast<std::size_t>(extra) >= pText.size()) {
        ++pOffset;
        return REPLACEMENT;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char follow = byte(pOffset + static_cast<std::size_t>(i));
        if ((follow & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded afresh: E2
            // 41 42 gives U+FFFD, 'A', 'B'.
            ++pOffset;
            return REPLACEMENT;
        }
        value = (value << 6) | (follow & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are refused like any other damage.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        // C0 80 ends here, its value 0 being under the two-byte minimum 0x80.
        ++pOffset;
        return REPLACEMENT;
    }
    pOffset += static_cast<std::size_t>(extra) + 1;
    return value;
}

std::u32string Utf8::decode(std::string_view pText)
{
    std::u32string out;
    // Enough for any input, since a code point takes at least one byte.
    out.reserve(pText.size());
    for (std::size_t at = 0; at < pText.size();) {
        out.push_back(next(pText, at));
    }
    return out;
}

void Utf8::append(std::string& pOut, char32_t pCodepoint)
{
    // Keeps the output well formed: these values become EF BF BD.
    if (pCodepoint > 0x10FFFF || (pCodepoint >= 0xD800 && pCodepoint <= 0xDFFF)) {
        pCodepoint = REPLACEMENT;
    }
    if (pCodepoint < 0x80) {
        pOut.push_back(static_cast<char>(pCodepoint));
    } else if (pCodepoint < 0x800) {
        pOut.push_back(static_cast<char>(0xC0 | (pCodepoint >> 6)));
        pOut.push_back(static_cast<char>(0x80 | (pCodepoint & 0x3F)));
    } else if (pCodepoint < 0x10000) {
        pOut.push_back(static_cast<char>(0xE0 | (pCodepoint >> 12)));
        pOut.push_back(static_cast<char>(0x80 | ((pCodepoint >> 6) & 0x3F)));
        pOut.push_back(static_cast<char>(0x80 | (pCodepoint & 0x3F)));
    } else {
        pOut.push_back(static_cast<char>(0xF0 | (pCodepoint >> 18)));
        pOut.push_back(static_cast<char>(0x80 | ((pCodepoint >> 12) & 0x3F)));
        pOut.push_back(static_cast<char>(0x80 | ((pCodepoint >> 6) & 0x3F)));
        pOut.push_back(static_cast<char>(0x80 | (pCodepoint & 0x3F)));
    }
}

std::string Utf8::encode(std::u32string_view pText)
{
    std::string out;
    out.reserve(pText.size());
    for (const char32_t codepoint : pText) {
        append(out, codepoint);
    }
    return out;
}

std::size_t Utf8::length(std::string_view pText)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < pText.size(); ++count) {
        next(pText, at);
    }
    return count;
}

std::string Utf8::truncate(std::string_view pText, std::size_t pCount)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < pCount && at < pText.size(); ++i) {
        next(pText, at);
    }
    // Damaged bytes counted on the way are copied as they are, not replaced.
    return std::string(pText.substr(0, at));
}

void Utf8::popBack(std::string& pText)
{
    if (pText.empty()) {
        return;
    }
    std::size_t at = pText.size() - 1;
    // Back over continuation bytes to the lead byte, at most three of them.
    for (int i = 0; i < 3 && at > 0 && (static_cast<unsigned char>(pText[at]) & 0xC0) == 0x80; ++i) {
        // For "a€" (61 E2 82 AC) this goes from index 3 to 1, leaving "a".
        --at;
    }
    pText.erase(at);
}

bool Utf8::isWide(char32_t pCodepoint)
{
    return (pCodepoint >= 0x1100 && pCodepoint <= 0x115F) ||  // hangul jamo
           (pCodepoint >= 0x2E80 && pCodepoint <= 0x303E) ||  // radicals, CJK symbols and punctuation
           (pCodepoint >= 0x3041 && pCodepoint <= 0x33FF) ||  // kana, bopomofo, compatibility
           (pCodepoint >= 0x3400 && pCodepoint <= 0x4DBF) ||  // extension A
           (pCodepoint >= 0x4E00 && pCodepoint <= 0x9FFF) ||  // unified ideographs
           (pCodepoint >= 0xA960 && pCodepoint <= 0xA97F) ||
           (pCodepoint >= 0xAC00 && pCodepoint <= 0xD7A3) ||  // hangul syllables
           (pCodepoint >= 0xF900 && pCodepoint <= 0xFAFF) ||  // compatibility ideographs
           (pCodepoint >= 0xFE30 && pCodepoint <= 0xFE4F) ||
           (pCodepoint >= 0xFF00 && pCodepoint <= 0xFF60) ||  // fullwidth forms
           (pCodepoint >= 0xFFE0 && pCodepoint <= 0xFFE6) || (pCodepoint >= 0x20000 && pCodepoint <= 0x3FFFD);
}

bool Utf8::isNoBreakBefore(char32_t pCodepoint)
{
    // ASCII and fullwidth marks are separate code points, so both need listing.
    switch (pCodepoint) {
    case U'，':
    case U'。':
    case U'、':
    case U'：':
    case U'；':
    case U'！':
    case U'？':
    case U'）':
    case U'」':
    case U'』':
    case U'】':
    case U'》':
    case U'〉':
    case U'…':
    case U'.':
    case U',':
    case U'!':
    case U'?':
    case U':':
    case U';':
    case U')':
    case U']':
        return true;
    default:
        return false;
    }
}

bool Utf8::isNoBreakAfter(char32_t pCodepoint)
{
    switch (pCodepoint) {
    case U'（':
    case U'「':
    case U'『':
    case U'【':
    case U'《':
    case U'〈':
    case U'(':
    case U'[':
        return true;
    default:
        return false;
    }
}

}  // namespace engine
