/*
 * Finds the values of a table that lie outside their columns' ranges and either clamps them in a
 * copy of the rows or reports them as doubts. Both ways run through eachFault, which asks for the
 * columns of each row, reads the cell's text and lets faultsOf judge it, so import and check agree
 * on what is out of range. Cells that cannot be read as numbers pass through untouched, for the
 * reader to report.
 */
#include "data/SheetRanges.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>

namespace {

// Whole numbers in full, others to the float precision the cells are read with.
std::string shown(double pValue)
{
    // The size limit keeps the cast within long long; larger values take the stream's form.
    if (std::floor(pValue) == pValue && std::fabs(pValue) < 1e15) {
        return std::to_string(static_cast<long long>(pValue));
    }
    std::ostringstream text;
    text.precision(7);
    text << pValue;
    return text.str();
}

// Declared ahead because numberIn tries the whole-number reading first.
std::optional<int> wholeNumberIn(std::string_view pText);

// Whole numbers exactly, where a float would round INT_MAX up.
std::optional<double> numberIn(std::string_view pText)
{
    if (const auto whole = wholeNumberIn(pText)) {
        return *whole;
    }
    auto digits = SheetCell::trim(pText);
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    // A whole number beyond int, such as 3000000000, also lands here, so a NUMBER column can clamp
    // it instead of leaving it to be refused.
    double value = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    if (digits.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        // Not a number: the reader reports the cell.
        return std::nullopt;
    }
    return value;
}

std::optional<int> wholeNumberIn(std::string_view pText)
{
    try {
        return SheetCell::toInt(pText);
    } catch (const CellError&) {
        return std::nullopt;
    }
}

nlohmann::json asCell(double pValue)
{
    // A whole result must be stored as an integer: as a double, 100 would be written "100.0",
    // which SheetCell::toInt refuses. The size limit keeps the cast within int.
    if (std::floor(pValue) == pValue && std::fabs(pValue) <= std::numeric_limits<int>::max()) {
        return static_cast<int>(pValue);
    }
    return pValue;
}

// Each value of a cell outside its range, with what the cell becomes once they are clamped (empty when none is).
struct CellFaults {
    std::vector<double> values;
    std::optional<nlohmann::json> clamped;
};

// For a NUMBER column with range 0 to 100, "150" gives the value 150 and the clamped cell 100. A
// list is rebuilt piece by piece, with only the quantities at fault replaced.
CellFaults faultsOf(const SheetColumn& pColumn, const std::string& pText)
{
    CellFaults faults;
    if (pColumn.kind() == SheetColumn::Kind::NUMBER) {
        const auto value = numberIn(pText);
        if (value && !pColumn.holds(*value)) {
            faults.values.push_back(*value);
            faults.clamped = asCell(pColumn.clamp(*value));
        }
        return faults;
    }
    std::string rebuilt;
    bool first = true;
    // Empty pieces are kept so that the rebuilt list has the same separators as the original.
    for (const auto piece : SheetCell::split(pText, '+', true)) {
        std::string kept(piece);
        const auto words = SheetCell::words(piece);
        // A piece without both quantity and name, or with a quantity that is no int, is copied as
        // it stands.
        const auto quantity = words.size() >= 2 ? wholeNumberIn(words[0]) : std::nullopt;
        if (quantity && !pColumn.holds(*quantity)) {
            faults.values.push_back(*quantity);
            // The word is a view into the piece, so the pointer difference is its offset. In " 500
            // B" the quantity starts at 1 and ends at 4; with a high end of 100 the piece becomes
            // "100" plus " B", losing only its leading blank.
            const auto after = static_cast<std::size_t>(words[0].data() - piece.data()) + words[0].size();
            kept = std::to_string(static_cast<int>(pColumn.clamp(*quantity))) + std::string(piece.substr(after));
        }
        rebuilt += (first ? "" : "+") + kept;
        first = false;
    }
    if (!faults.values.empty()) {
        faults.clamped = rebuilt;
    }
    return faults;
}

void eachFault(const nlohmann::json& pRows, const SheetRanges::ColumnsOf& pColumnsOf,
               const std::function<void(std::size_t pRow, const SheetColumn& pColumn, const CellFaults& pFaults)>& pOn)
{
    // Rows of the wrong shape produce no faults, so clamped() returns them unchanged and refuse()
    // adds no doubt.
    if (!SheetRows::shapeFault(pRows).empty()) {
        return;
    }
    for (std::size_t row = 0; row < pRows.size(); ++row) {
        // The columns are asked for per row because a caller's function may choose them by the
        // row's content.
        for (const auto& column : pColumnsOf(pRows[row])) {
            if (column.kind() == SheetColumn::Kind::TEXT) {
                continue;
            }
            const auto text = SheetCell::text(pRows[row], column.name());
            // An absent column is no fault and is not added by clamping.
            if (!text) {
                continue;
            }
            const auto faults = faultsOf(column, *text);
            if (!faults.values.empty()) {
                pOn(row, column, faults);
            }
        }
    }
}

SheetRanges::ColumnsOf everyRow(std::span<const SheetColumn> pColumns)
{
    // The span is captured, not the columns behind it, so the function must not outlive the
    // caller's array.
    return [pColumns](const nlohmann::json&) { return std::vector<SheetColumn>(pColumns.begin(), pColumns.end()); };
}

std::string place(std::size_t pRow, const SheetColumn& pColumn)
{
    return "row " + std::to_string(pRow + 1) + ", column \"" + std::string(pColumn.name()) + "\"";
}

}  // namespace

std::string SheetRanges::outside(const SheetColumn& pColumn, double pValue)
{
    return shown(pValue) + " is outside " + shown(pColumn.low()) + " to " + shown(pColumn.high());
}

nlohmann::json SheetRanges::clamped(std::string_view pSource, const nlohmann::json& pRows,
                                    std::span<const SheetColumn> pColumns)
{
    return clamped(pSource, pRows, everyRow(pColumns));
}

void SheetRanges::refuse(SheetDoubts& pDoubts, const nlohmann::json& pRows, std::span<const SheetColumn> pColumns)
{
    refuse(pDoubts, pRows, everyRow(pColumns));
}

nlohmann::json SheetRanges::clamped(std::string_view pSource, const nlohmann::json& pRows, const ColumnsOf& pColumnsOf)
{
    // Faults are read from pRows and written to this copy, so the caller's rows keep their values.
    nlohmann::json rows = pRows;
    eachFault(pRows, pColumnsOf, [&](std::size_t pRow, const SheetColumn& pColumn, const CellFaults& pFaults) {
        std::string what;
        for (const double value : pFaults.values) {
            // Appended apart, for the false -Wstringop-overflow of SaveFile::reportDamagedEntries.
            if (!what.empty()) {
                what += "; ";
            }
            what += outside(pColumn, value);
        }
        // Wrapping the clamped value in a one-column row lets SheetCell::text show it just as the
        // importer will read it.
        engine::Log::warning(std::string(pSource) + ": " + place(pRow, pColumn) + ": " + what + "; read as " +
                             SheetCell::text(nlohmann::json{{"v", *pFaults.clamped}}, "v").value_or(""));
        rows[pRow][std::string(pColumn.name())] = *pFaults.clamped;
    });
    return rows;
}

void SheetRanges::refuse(SheetDoubts& pDoubts, const nlohmann::json& pRows, const ColumnsOf& pColumnsOf)
{
    eachFault(pRows, pColumnsOf, [&](std::size_t pRow, const SheetColumn& pColumn, const CellFaults& pFaults) {
        // Each value is a doubt of its own, so a list with two quantities out of range counts
        // twice, where clamped() logs one warning for the cell.
        for (const double value : pFaults.values) {
            pDoubts.doubt(place(pRow, pColumn) + ": " + outside(pColumn, value));
        }
    });
}
