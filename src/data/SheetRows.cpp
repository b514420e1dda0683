/*
 * Takes table text from disk or memory to a checked JSON array, then walks its rows for an
 * importer. Loading ends in parsing, and both parsing and walking use the same shape check, so
 * rows that never went through the parser are checked too. Faults are logged here and callers just
 * get nothing or false.
 */
#include "data/SheetRows.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "platform/core/Log.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace {

void report(std::string_view pSource, const std::string& pFault)
{
    engine::Log::error(std::string(pSource) + ": " + pFault);
}

// A parser that was handed the text alone does not know its column: the first column holding that text is it.
std::string columnOf(const CellError& pError, const nlohmann::json& pRow)
{
    if (!pError.column().empty()) {
        return pError.column();
    }
    // Items come in key order, not file order: if "Attack" and "Level" both hold the text,
    // "Attack" is named.
    for (const auto& [column, cell] : pRow.items()) {
        if (SheetCell::text(pRow, column) == pError.cell()) {
            return column;
        }
    }
    return "?";
}

}  // namespace

std::optional<nlohmann::json> SheetRows::load(const std::filesystem::path& pFile)
{
    const auto source = pFile.string();
    // The error code keeps the file test from throwing, so a path that cannot be examined counts
    // as missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(pFile, error)) {
        report(source, "the table file is missing");
        return std::nullopt;
    }
    std::ifstream in(pFile, std::ios::binary);
    if (!in) {
        report(source, "the table file cannot be opened");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is not a read error; it goes on to the parser, which refuses it as invalid
    // JSON.
    if (in.bad()) {
        report(source, "the table file cannot be read");
        return std::nullopt;
    }
    return parse(text.str(), source);
}

std::optional<nlohmann::json> SheetRows::parse(std::string_view pText, std::string_view pSource)
{
    nlohmann::json rows;
    try {
        rows = nlohmann::json::parse(pText);
    } catch (const nlohmann::json::exception& error) {
        // Not only syntax: a number too large for a double is refused by the parser as out of range.
        report(pSource, std::string("not valid JSON: ") + error.what());
        return std::nullopt;
    }
    if (const auto fault = shapeFault(rows); !fault.empty()) {
        report(pSource, fault);
        return std::nullopt;
    }
    return rows;
}

std::string SheetRows::shapeFault(const nlohmann::json& pRows)
{
    if (!pRows.is_array()) {
        return "expected an array of rows, found " + std::string(pRows.type_name());
    }
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        if (!pRows[i].is_object()) {
            return "row " + std::to_string(i + 1) + " is " + pRows[i].type_name() + ", not an object of cells";
        }
    }
    return {};
}

bool SheetRows::readEach(std::string_view pSource, const nlohmann::json& pRows,
                         const std::function<void(const nlohmann::json& pRow)>& pReadRow)
{
    if (const auto fault = shapeFault(pRows); !fault.empty()) {
        report(pSource, fault + "; the table stays as it was");
        return false;
    }
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        // Just CellError is turned into a report; other exceptions pass to the caller. Rows before
        // the faulty one have already been handed over, so a callback should collect into a list
        // it can drop, as replaceIfRead does.
        try {
            pReadRow(pRows[i]);
        } catch (const CellError& error) {
            report(pSource, "row " + std::to_string(i + 1) + ", column \"" + columnOf(error, pRows[i]) +
                                "\": " + error.what() + "; the table stays as it was");
            return false;
        }
    }
    return true;
}
