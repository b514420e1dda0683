/*
 * Turns one JSON cell into text and that text into numbers, and cuts texts into pieces. The
 * by-column readers go through text() first and then through the parser, so integers, decimals and
 * strings from the sheet meet the same grammar. A parser either consumes the whole trimmed text or
 * throws CellError. The cutting functions return views into the caller's text, which must outlive
 * them.
 */
#include "data/SheetCell.h"

#include "data/CellError.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

bool isBlank(char pChar)
{
    return pChar == ' ' || pChar == '\t';
}

std::string quoted(std::string_view pText)
{
    return "\"" + std::string(pText) + "\"";
}

// from_chars takes no leading '+', which sheets may write.
std::string_view withoutPlus(std::string_view pText)
{
    // "+5" becomes "5", while "+-5" and a lone "+" keep their sign so that from_chars refuses
    // them.
    if (pText.size() > 1 && pText.front() == '+' && pText[1] != '-') {
        pText.remove_prefix(1);
    }
    return pText;
}

}  // namespace

std::optional<std::string> SheetCell::text(const nlohmann::json& pRow, std::string_view pColumn)
{
    if (!pRow.is_object()) {
        return std::nullopt;
    }
    const auto found = pRow.find(pColumn);
    if (found == pRow.end()) {
        return std::nullopt;
    }
    const auto& cell = *found;
    if (cell.is_string()) {
        return cell.get<std::string>();
    }
    if (cell.is_boolean()) {
        return cell.get<bool>() ? "True" : "False";
    }
    if (cell.is_null()) {
        return std::string();
    }
    // Integers keep their digits and decimals their shortest round-trip form: no "10.0" for 10, no 0.69999 for 0.7.
    return cell.dump();
}

int SheetCell::toInt(std::string_view pText, std::string_view pColumn)
{
    const auto digits = withoutPlus(trim(pText));
    int value = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // from_chars moves past all the digits even on overflow, so stop == end tells a pure number
    // that is too large from one with trailing text: "99999999999" gets the range message,
    // "99999999999x" the one below.
    if (error == std::errc::result_out_of_range && stop == end) {
        throw CellError(pColumn, std::string(pText),
                        quoted(pText) + " is a whole number beyond what the column holds (" +
                            std::to_string(std::numeric_limits<int>::min()) + " to " +
                            std::to_string(std::numeric_limits<int>::max()) + ")");
    }
    // "10.0" ends here: parsing succeeds with 10 but stops at the point, short of the end.
    if (digits.empty() || error != std::errc() || stop != end) {
        throw CellError(std::string(pColumn), std::string(pText), quoted(pText) + " is not a whole number");
    }
    return value;
}

float SheetCell::toFloat(std::string_view pText, std::string_view pColumn)
{
    const auto digits = withoutPlus(trim(pText));
    float value = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", so the finite check is what refuses them.
    if (digits.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        throw CellError(std::string(pColumn), std::string(pText), quoted(pText) + " is not a number");
    }
    return value;
}

int SheetCell::intValue(const nlohmann::json& pRow, std::string_view pColumn)
{
    const auto cell = text(pRow, pColumn);
    // Only a missing column gives 0; a null or empty cell arrives as "" and throws.
    return cell ? toInt(*cell, pColumn) : 0;
}

float SheetCell::floatValue(const nlohmann::json& pRow, std::string_view pColumn)
{
    const auto cell = text(pRow, pColumn);
    return cell ? toFloat(*cell, pColumn) : 0.f;
}

// With '+', "a++b" gives "a", "", "b" when empties are kept and "a", "b" when not. An empty text
// gives one empty piece or none.
std::vector<std::string_view> SheetCell::split(std::string_view pText, char pSeparator, bool pKeepEmpty)
{
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    while (true) {
        const auto at = pText.find(pSeparator, begin);
        const auto piece = pText.substr(begin, at == std::string_view::npos ? std::string_view::npos : at - begin);
        if (pKeepEmpty || !piece.empty()) {
            pieces.push_back(piece);
        }
        if (at == std::string_view::npos) {
            return pieces;
        }
        begin = at + 1;
    }
}

std::vector<std::string_view> SheetCell::words(std::string_view pText)
{
    std::vector<std::string_view> found;
    std::size_t i = 0;
    while (i < pText.size()) {
        while (i < pText.size() && isBlank(pText[i])) {
            ++i;
        }
        const auto begin = i;
        while (i < pText.size() && !isBlank(pText[i])) {
            ++i;
        }
        // Trailing blanks leave i at the end with nothing after begin, which must not count as a
        // word.
        if (i > begin) {
            found.push_back(pText.substr(begin, i - begin));
        }
    }
    return found;
}

std::string_view SheetCell::trim(std::string_view pText)
{
    while (!pText.empty() && isBlank(pText.front())) {
        pText.remove_prefix(1);
    }
    while (!pText.empty() && isBlank(pText.back())) {
        pText.remove_suffix(1);
    }
    return pText;
}
