/*
 * Text helpers without state of their own: filling placeholders, shortening numbers and timers,
 * converting colours and bit strings, reading tab-separated tables, wrapping lines and cleaning
 * typed names. The public functions rest on a few local ones, chiefly split and the UTF-8 steps
 * that keep multi-byte characters whole. Malformed input mostly ends in a fallback value, such as
 * white for a colour or 0 for a binary number, and a table that cannot be loaded gives an empty
 * optional.
 */
#include "data/TextUtilsPG.h"

#include "data/NumberCast.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/io/TextResources.h"
#include "platform/ui/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

void replaceInPlace(std::string& pText, std::string_view pFrom, std::string_view pTo)
{
    // The search resumes behind the inserted text, so a replacement that contains pFrom is not
    // replaced again.
    for (std::size_t at = pText.find(pFrom); at != std::string::npos; at = pText.find(pFrom, at + pTo.size())) {
        pText.replace(at, pFrom.size(), pTo);
    }
}

// pNumber / pDivisor rounded to a whole number, halves away from zero, without leaving 64 bits.
std::int64_t dividedAndRounded(std::int64_t pNumber, std::int64_t pDivisor)
{
    // Division truncates toward zero and the remainder takes the number's sign, so each sign has
    // its own test. -1250 by 100 gives -12 and -50; twice 50 reaches 100, so the result is -13.
    const std::int64_t quotient = pNumber / pDivisor;
    const std::int64_t remainder = pNumber % pDivisor;
    if (remainder >= 0 && remainder * 2 >= pDivisor) {
        return quotient + 1;
    }
    if (remainder < 0 && -remainder * 2 >= pDivisor) {
        return quotient - 1;
    }
    return quotient;
}

// A count of tenths as "12.3", or "12" when the tenth is 0.
std::string withOneDecimal(std::int64_t pTenths)
{
    std::string text = std::to_string(pTenths / 10);
    if (const auto tenth = pTenths % 10; tenth != 0) {
        text += "." + std::to_string(tenth);
    }
    return text;
}

std::string twoDigits(unsigned pValue)
{
    return (pValue < 10 ? "0" : "") + std::to_string(pValue);
}

bool isHexDigit(char pChar)
{
    return (pChar >= '0' && pChar <= '9') || (pChar >= 'a' && pChar <= 'f') || (pChar >= 'A' && pChar <= 'F');
}

int hexValue(char pChar)
{
    if (pChar >= '0' && pChar <= '9') {
        return pChar - '0';
    }
    // Setting bit 0x20 turns a capital into its small letter, so 'F' and 'f' both give 15. The
    // character must have passed isHexDigit.
    return (pChar | 0x20) - 'a' + 10;
}

// The byte length of the UTF-8 code point that starts at pAt (1 for a stray byte).
std::size_t codePointLength(std::string_view pText, std::size_t pAt)
{
    std::size_t length = 1;
    while (pAt + length < pText.size() && (static_cast<unsigned char>(pText[pAt + length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

int codePointCount(std::string_view pText)
{
    int count = 0;
    for (std::size_t at = 0; at < pText.size(); at += codePointLength(pText, at)) {
        ++count;
    }
    return count;
}

// Empty parts are kept and an empty text gives one empty part, so callers may take front() without
// a check.
std::vector<std::string_view> split(std::string_view pText, char pSeparator)
{
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = pText.find(pSeparator, begin);
        parts.push_back(pText.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) {
            return parts;
        }
        begin = end + 1;
    }
}

}  // namespace

std::string TextUtilsPG::replaceText(std::string_view pText, const std::vector<std::string>& pParams)
{
    std::string result(pText);
    // The parameters go in one after another over the same text: a first parameter that contains
    // "{1}" has it filled by the second. Placeholders without a parameter stay as written.
    for (std::size_t i = 0; i < pParams.size(); ++i) {
        replaceInPlace(result, "{" + std::to_string(i) + "}", pParams[i]);
    }
    return result;
}

std::string TextUtilsPG::replaceAll(std::string_view pText, std::string_view pFrom, std::string_view pTo)
{
    std::string result(pText);
    replaceInPlace(result, pFrom, pTo);
    return result;
}

// Examples: 999 stays "999", 1250 becomes 13 tenths and reads "1.3k", 45600 reads "46k", 7600000
// reads "8M" and 123456789 reads "123.5M". Negative numbers fall under the first case and are
// written in full.
std::string TextUtilsPG::FormatNumber(std::int64_t pNumber)
{
    if (pNumber < 1000) {
        return std::to_string(pNumber);
    }
    if (pNumber < 10000) {
        return withOneDecimal(dividedAndRounded(pNumber, 100)) + "k";
    }
    if (pNumber < 1000000) {
        return std::to_string(dividedAndRounded(pNumber, 1000)) + "k";
    }
    if (pNumber < 100000000) {
        return std::to_string(dividedAndRounded(pNumber, 1000000)) + "M";
    }
    return withOneDecimal(dividedAndRounded(pNumber, 100000)) + "M";
}

std::string TextUtilsPG::getStringTimer(int pSeconds)
{
    // A countdown that overshoots its end must not read "00:0-5".
    const auto seconds = static_cast<unsigned>(std::max(pSeconds, 0));
    // Minutes are not folded into hours: 3725 seconds read "62:05", while the unsigned overload
    // gives "01:02:05".
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string TextUtilsPG::getStringTimer(unsigned pSeconds)
{
    return twoDigits(pSeconds / 3600) + ":" + twoDigits(pSeconds / 60 % 60) + ":" + twoDigits(pSeconds % 60);
}

std::string TextUtilsPG::ColorToHex(engine::Color pColor)
{
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string hex;
    for (const float component : {pColor.r, pColor.g, pColor.b}) {
        // Clamping first keeps the value within two hexadecimal digits. A component of 0.5 gives
        // 127.5, rounds to 128 and is written "80"; alpha is left out.
        const auto byte = NumberCast::truncate(std::round(std::clamp(component, 0.f, 1.f) * 255.f));
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0xF];
    }
    return hex;
}

engine::Color TextUtilsPG::HexToColor(std::string_view pHex)
{
    const std::string_view digits = pHex.starts_with('#') ? pHex.substr(1) : pHex;
    // The digit test guards hexValue, which accepts any character. Only the first six digits are
    // read and whatever follows is ignored; the colour is always opaque.
    if (digits.size() < 6 || !std::all_of(digits.begin(), digits.begin() + 6, isHexDigit)) {
        engine::Log::warning("The colour \"" + std::string(pHex) + "\" is not six hexadecimal digits; white is used");
        return engine::Color::white();
    }
    float components[3];
    for (int i = 0; i < 3; ++i) {
        components[i] = static_cast<float>(hexValue(digits[i * 2]) * 16 + hexValue(digits[i * 2 + 1])) / 255.f;
    }
    return {components[0], components[1], components[2], 1};
}

std::optional<TextUtilsPG::Table> TextUtilsPG::getDataFromTable(std::string_view pFileName)
{
    // Appended apart: g++ 12's link-time optimiser takes the sum of two strings here for an overflow of the short
    // buffer (a false -Wstringop-overflow).
    std::string path(engine::TextResources::PREFIX);
    path += pFileName;
    const auto text = engine::TextResources::load(path);
    if (!text) {
        engine::Log::error("Pas de fichier :( " + std::string(pFileName));
        return std::nullopt;
    }
    return parseTable(*text);
}

TextUtilsPG::Table TextUtilsPG::parseTable(std::string_view pText)
{
    Table table;
    for (const auto line : split(pText, '\n')) {
        if (line.empty()) {
            continue;
        }
        std::vector<std::string> cells;
        for (const auto cell : split(line, '\t')) {
            cells.emplace_back(cell);
        }
        // The key is copied because the cells move into the table with it, so cell 0 of a row
        // still holds its key. When a key comes twice, the later row replaces the earlier one.
        auto key = cells.front();
        table.insert_or_assign(std::move(key), std::move(cells));
    }
    return table;
}

int TextUtilsPG::convertBinaryToDec(std::string_view pBinary)
{
    // 32 digits are the most that fit the unsigned value below; a longer text would push its
    // leading bits out.
    const bool binary = !pBinary.empty() && pBinary.size() <= 32 &&
                        std::all_of(pBinary.begin(), pBinary.end(), [](char c) { return c == '0' || c == '1'; });
    if (!binary) {
        engine::Log::warning("\"" + std::string(pBinary) + "\" is not a binary number of at most 32 digits; 0 is used");
        return 0;
    }
    std::uint32_t value = 0;
    for (const char digit : pBinary) {
        value = (value << 1) | static_cast<std::uint32_t>(digit - '0');
    }
    // With all 32 digits given, a leading 1 becomes the sign: 32 ones give -1. This matches what
    // convertIntToBinary writes for -1.
    return static_cast<int>(value);
}

std::string TextUtilsPG::convertIntToBinary(int pValue)
{
    // Unsigned bits shift in zeros from the left, so the loop also ends for negative values.
    auto bits = static_cast<std::uint32_t>(pValue);
    // The loop below writes nothing for 0, so it needs its own digit.
    if (bits == 0) {
        return "0";
    }
    std::string binary;
    for (; bits != 0; bits >>= 1) {
        binary.insert(binary.begin(), (bits & 1u) ? '1' : '0');
    }
    return binary;
}

std::vector<bool> TextUtilsPG::convertBinaryToBoolArray(std::string_view pBinary, int pSize)
{
    const auto size = static_cast<std::size_t>(std::max(pSize, 0));
    std::vector<bool> bools(size, false);
    const std::size_t used = std::min(size, pBinary.size());
    // Short texts are aligned to the right: "101" in 5 places gives 0, 0, 1, 0, 1. A longer text
    // keeps its first pSize digits.
    const std::size_t offset = size - used;
    for (std::size_t i = 0; i < used; ++i) {
        bools[offset + i] = pBinary[i] == '1';
    }
    return bools;
}

std::vector<bool> TextUtilsPG::getBoolArrayFromInt(int pValue, int pSize)
{
    return convertBinaryToBoolArray(convertIntToBinary(pValue), pSize);
}

std::string TextUtilsPG::convertBoolArrayToBinary(const std::vector<bool>& pBools)
{
    std::string binary;
    // Read from the back, so element 0 becomes the last digit. convertBinaryToBoolArray puts the
    // first digit first, so "110" sent through both comes back as "011".
    for (auto it = pBools.rbegin(); it != pBools.rend(); ++it) {
        binary += *it ? '1' : '0';
    }
    return binary;
}

void TextUtilsPG::displayBool(std::string_view pTitle, const std::vector<bool>& pBools)
{
    std::string line(pTitle);
    line += ' ';
    for (const bool value : pBools) {
        line += value ? '1' : '0';
    }
    engine::Log::info(line);
}

int TextUtilsPG::countLines(std::string_view pText)
{
    // Counts the breaks plus one: an empty text is one line, and a closing break adds another.
    return static_cast<int>(std::count(pText.begin(), pText.end(), '\n')) + 1;
}

std::string TextUtilsPG::formatString(std::string_view pText, int pWidth, int pCharWidth)
{
    const auto words = split(pText, ' ');
    // A text without spaces offers no place to wrap, so it is broken between characters, each
    // counted at twice the width.
    if (words.size() == 1) {
        return formatChar(words.front(), pWidth, 2 * pCharWidth);
    }
    std::string result;
    int lineLength = 0;
    for (const auto word : words) {
        const int wordLength = pCharWidth * codePointCount(word);
        // With width 10 and character width 2, "abc" takes 6 and its space 1; "de" would reach 11,
        // so it starts a new line at 4. A word is never split here, and one wider than the line
        // gets a break before it even when it comes first.
        if (pWidth < wordLength + lineLength) {
            result += '\n';
            lineLength = wordLength;
        } else {
            lineLength += wordLength;
        }
        result.append(word);
        result += ' ';
        // A space counts as 1, not as pCharWidth. One follows every word, the last included.
        lineLength += 1;
    }
    return result;
}

std::string TextUtilsPG::formatChar(std::string_view pChars, int pWidth, int pCharWidth)
{
    std::string result;
    int count = 0;
    for (std::size_t at = 0; at < pChars.size();) {
        const std::size_t length = codePointLength(pChars, at);
        count += pCharWidth;
        // With width 5 and character width 2, the third character would reach 6, so it opens a new
        // line and the count restarts with its own width.
        if (pWidth < count) {
            result += '\n';
            count = pCharWidth;
        }
        result.append(pChars.substr(at, length));
        at += length;
    }
    return result;
}

std::string TextUtilsPG::roundedDecimal(float pValue, int pDecimals)
{
    if (!std::isfinite(pValue)) {
        return "0";
    }
    // The 7 significant digits as a whole number and a power of ten: the value is digits * 10^exponent.
    char written[32];
    std::snprintf(written, sizeof written, "%.6e", static_cast<double>(std::fabs(pValue)));
    const std::string_view text(written);
    const auto mark = text.find('e');
    std::int64_t digits = 0;
    for (const char c : text.substr(0, mark)) {
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
        }
    }
    // The first 6 makes up for the digits behind the point. For 1.015 and two decimals, the digits
    // are 1015000 and the exponent is 0 - 6 + 2 = -4.
    int exponent = std::atoi(written + mark + 1) - 6 + pDecimals;
    // Now the value in units of the last decimal kept is digits * 10^exponent.
    std::int64_t kept = digits;
    if (exponent < 0) {
        // Ten to the 18th is the largest power of ten that fits 64 bits. With at most seven
        // digits, anything smaller rounds to 0 anyway.
        if (exponent < -18) {
            kept = 0;
        } else {
            std::int64_t unit = 1;
            for (int i = 0; i < -exponent; ++i) {
                unit *= 10;
            }
            kept = digits / unit;
            const std::int64_t rest = digits % unit;
            // A half goes to the even neighbour, judged on the written digits. 1015000 by 10000
            // leaves 101 and exactly half, so 102 is kept and the result reads "1.02"; 2.5 without
            // decimals stays "2".
            if (rest * 2 > unit || (rest * 2 == unit && kept % 2 == 1)) {
                ++kept;
            }
        }
        exponent = 0;
    }
    std::string whole = std::to_string(kept) + std::string(static_cast<std::size_t>(exponent), '0');
    // Leading zeros guarantee a digit before the point: 0.05 with two decimals keeps 5, is padded
    // to "005" and splits into "0" and "05".
    if (whole.size() <= static_cast<std::size_t>(pDecimals)) {
        whole.insert(0, static_cast<std::size_t>(pDecimals) + 1 - whole.size(), '0');
    }
    std::string result = whole.substr(0, whole.size() - static_cast<std::size_t>(pDecimals));
    std::string fraction = whole.substr(whole.size() - static_cast<std::size_t>(pDecimals));
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        result += "." + fraction;
    }
    // A negative value that rounds to 0 loses its sign, so "-0" is never returned.
    return (pValue < 0 && (kept != 0)) ? "-" + result : result;
}

std::string TextUtilsPG::plainName(std::string_view pTyped, const std::string& pOld)
{
    std::string kept;
    std::size_t characters = 0;
    bool blank = true;
    // The limit counts kept characters, not bytes or dropped ones, so an accented letter costs as
    // much as a plain one.
    for (std::size_t at = 0; at < pTyped.size() && characters < PLAIN_NAME_LENGTH;) {
        const std::size_t from = at;
        const char32_t code = engine::Utf8::next(pTyped, at);
        // A broken sequence is dropped byte by byte; a typed U+FFFD takes three bytes and is kept.
        if (code == engine::Utf8::REPLACEMENT && at - from == 1) {
            continue;
        }
        const bool control = code < 0x20 || code == 0x7F;
        // Angle brackets are dropped along with control characters, since rich-text tags are
        // written with them.
        if (!control && code != '<' && code != '>') {
            kept.append(pTyped.substr(from, at - from));
            ++characters;
            blank = blank && code == ' ';
        }
    }
    // The flag is still set when nothing was kept or only spaces were; the old name is then
    // returned as it is.
    return blank ? pOld : kept;
}
