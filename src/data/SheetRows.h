#pragma once
// The rows of one rule table as the spreadsheet service answers them (a JSON array of row objects keyed by column
// header), read from a shipped file or handed over by a refresh, and walked row by row by the importers.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class SheetRows {
public:
    // The rows of a shipped table. A missing or unreadable file, text that is not JSON, or anything but an array
    // of row objects is reported with the file (and line and column for bad JSON) and gives nothing.
    static std::optional<nlohmann::json> load(const std::filesystem::path& pFile);
    // The same for text already in hand; pSource names it in the reports.
    static std::optional<nlohmann::json> parse(std::string_view pText, std::string_view pSource);

    // Calls pReadRow on every row in order. The first cell outside the grammar (a CellError from the reader), or
    // rows that are not an array of objects, is reported with the source, the row (counted from 1) and the column,
    // and the walk stops with false: the caller then keeps the table it had.
    static bool readEach(std::string_view pSource, const nlohmann::json& pRows,
                         const std::function<void(const nlohmann::json& pRow)>& pReadRow);

    // An import that is all or nothing: pReadRow reads each row into a fresh list, and pComplete (when given) may
    // still refuse the whole list, with its own report. Only then does the list replace pTable; true when it did.
    template <class T>
    static bool replaceIfRead(
        std::string_view pSource, const nlohmann::json& pRows, std::vector<T>& pTable,
        const std::function<void(const nlohmann::json& pRow, std::vector<std::type_identity_t<T>>& pRead)>& pReadRow,
        const std::function<bool(std::vector<std::type_identity_t<T>>& pRead)>& pComplete = {});

    // Why the rows are not an array of row objects, or empty when they are.
    static std::string shapeFault(const nlohmann::json& pRows);
};

template <class T>
bool SheetRows::replaceIfRead(
    std::string_view pSource, const nlohmann::json& pRows, std::vector<T>& pTable,
    const std::function<void(const nlohmann::json& pRow, std::vector<std::type_identity_t<T>>& pRead)>& pReadRow,
    const std::function<bool(std::vector<std::type_identity_t<T>>& pRead)>& pComplete)
{
    std::vector<T> read;
    if (!readEach(pSource, pRows, [&](const nlohmann::json& pRow) { pReadRow(pRow, read); })) {
        return false;
    }
    if (pComplete && !pComplete(read)) {
        return false;
    }
    pTable = std::move(read);
    return true;
}
