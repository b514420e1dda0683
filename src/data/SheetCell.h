#pragma once
// One cell of a spreadsheet row as the importers read it: its text, and the number grammar shared by every table.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SheetCell {
public:
    // The cell's text as the service writes it: a string as it stands, an integer as "10", a decimal number in
    // its shortest exact form ("0.7"), a boolean as "True" or "False", null as "". Nothing when the row has no
    // such column (or is not a row object).
    static std::optional<std::string> text(const nlohmann::json& pRow, std::string_view pColumn);

    // A decimal integer, blanks around it allowed. Anything else (empty, "10.0", "12abc", beyond an int) throws
    // CellError; pColumn only names the cell in that report.
    static int toInt(std::string_view pText, std::string_view pColumn = {});
    // A decimal number read straight from its text into single precision, so 0.7 is the float nearest 0.7.
    static float toFloat(std::string_view pText, std::string_view pColumn = {});

    // A number cell by column: 0 when the row has no such column, CellError when the cell is not a number.
    static int intValue(const nlohmann::json& pRow, std::string_view pColumn);
    static float floatValue(const nlohmann::json& pRow, std::string_view pColumn);

    // Cuts at every separator. Empty pieces are kept or dropped as the caller's grammar says.
    static std::vector<std::string_view> split(std::string_view pText, char pSeparator, bool pKeepEmpty);
    // Cuts at runs of blanks (spaces and tabs), dropping empty words.
    static std::vector<std::string_view> words(std::string_view pText);
    static std::string_view trim(std::string_view pText);
};
