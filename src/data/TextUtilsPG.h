#pragma once
// The small text tools the whole game uses: numbered placeholders, short quantities, timers, colours in
// hexadecimal, the weighted random draw, tab-separated tables, binary digits and fixed-width wrapping.

#include "platform/core/Random.h"
#include "platform/render/Color.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TextUtilsPG {
public:
    using Table = std::unordered_map<std::string, std::vector<std::string>>;

    // Every "{i}" becomes parameter i, for i = 0, 1, ... in turn, each on the result of the one before: a parameter
    // holding a later placeholder is filled too. Placeholders without a parameter stay as they are.
    static std::string replaceText(std::string_view pText, const std::vector<std::string>& pParams);
    // Every pFrom becomes pTo, left to right; what pTo brings in is not looked at again.
    static std::string replaceAll(std::string_view pText, std::string_view pFrom, std::string_view pTo);

    // A name the player typed, as plain text: "<", ">" and control characters dropped (no rich-text tag gets in),
    // at most PLAIN_NAME_LENGTH characters; blank, it gives pOld back.
    static constexpr std::size_t PLAIN_NAME_LENGTH = 24;
    static std::string plainName(std::string_view pTyped, const std::string& pOld);

    // A float as the decimal its 7 significant digits write, rounded to pDecimals places with ties to even and
    // without trailing zeros: 0.125 reads 0.12, 3.14159 reads 3.14 and 2 reads 2 at two places.
    static std::string roundedDecimal(float pValue, int pDecimals);

    // Quantities in short: 999, 1.2k, 12k, 1000k, 3M, 123.5M. The shown digit is rounded with halves away from
    // zero, and a decimal of 0 is not shown. Below 1000 (negatives included) the plain number.
    static std::string FormatNumber(std::int64_t pNumber);

    // "mm:ss" from seconds; minutes take a third digit from 100 minutes on. A negative time reads 00:00.
    static std::string getStringTimer(int pSeconds);
    // "hh:mm:ss" from seconds; hours take more digits from 100 hours on.
    static std::string getStringTimer(unsigned pSeconds);

    // "RRGGBB" in upper case, each component rounded to 8 bits; alpha is dropped.
    static std::string ColorToHex(engine::Color pColor);
    // The three pairs at 0, 2 and 4 (a leading "#" is allowed), opaque. Text that is not six hexadecimal digits
    // is logged and gives white.
    static engine::Color HexToColor(std::string_view pHex);

    // Index i with chance weight i / sum, drawn from the engine's generator; -1 when the weights sum to 0.
    // A weight below 0 counts as 0. Inline: every production draws its resource with it.
    static int getRandomIndex(std::span<const int> pWeights)
    {
        std::int64_t sum = 0;
        for (const int weight : pWeights) {
            sum += std::max(weight, 0);
        }
        if (sum <= 0) {
            return -1;
        }
        std::int64_t drawn = 0;
        if (sum < std::numeric_limits<int>::max()) {
            drawn = engine::Random::range(1, static_cast<int>(sum) + 1);
        } else {
            // Weights past the draw's range: two raw draws make one wide enough.
            const std::uint64_t wide = (std::uint64_t{engine::Random::next()} << 32) | engine::Random::next();
            drawn = 1 + static_cast<std::int64_t>(wide % static_cast<std::uint64_t>(sum));
        }
        std::int64_t running = 0;
        for (std::size_t i = 0; i < pWeights.size(); ++i) {
            running += std::max(pWeights[i], 0);
            if (running >= drawn) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The cells of each line of "Data/<file>" by the line's first cell (a later line of the same key wins);
    // empty lines are skipped. A missing file is logged and gives nothing.
    static std::optional<Table> getDataFromTable(std::string_view pFileName);
    // The same for text already in hand.
    static Table parseTable(std::string_view pText);

    // Base 2. Text that is not 1 to 32 binary digits is logged and gives 0; 32 digits are read as a signed
    // 32-bit value, so 32 ones give -1.
    static int convertBinaryToDec(std::string_view pBinary);
    // Without leading zeros ("0" for 0); a negative value gives its 32-bit two's complement.
    static std::string convertIntToBinary(int pValue);
    // The digits right-aligned in pSize entries (true where a digit is "1"); a longer text gives its first
    // pSize digits.
    static std::vector<bool> convertBinaryToBoolArray(std::string_view pBinary, int pSize);
    // The lowest bit is the last entry.
    static std::vector<bool> getBoolArrayFromInt(int pValue, int pSize);
    // One digit per entry from the last entry to the first: the reverse of getBoolArrayFromInt's layout.
    static std::string convertBoolArrayToBinary(const std::vector<bool>& pBools);
    // Logs the title, a blank and the entries as 1 and 0 in array order.
    static void displayBool(std::string_view pTitle, const std::vector<bool>& pBools);

    // One more than the number of line feeds.
    static int countLines(std::string_view pText);
    // Word wrap for a font whose characters are pCharWidth wide: a word that would pass pWidth starts a new line.
    // Every word is followed by a blank. A single word is wrapped by characters at twice the width.
    static std::string formatString(std::string_view pText, int pWidth, int pCharWidth);
    // Character wrap: a character that would pass pWidth starts a new line. Characters are UTF-8 code points.
    static std::string formatChar(std::string_view pChars, int pWidth, int pCharWidth);
};
