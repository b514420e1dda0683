#pragma once
// The ranges a table's columns declare, applied to its rows: clamped by the import, refused by the check. Both
// name the table, the row (counted from 1) and the column.

#include "data/SheetColumn.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class SheetDoubts;

class SheetRanges {
public:
    // The rows with every number outside its column's range clamped into it, each one logged once. Rows that
    // are not an array of objects, and cells that are not numbers, come back as they were: the reader reports
    // them.
    static nlohmann::json clamped(std::string_view pSource, const nlohmann::json& pRows,
                                  std::span<const SheetColumn> pColumns);
    // A doubt for every number outside its column's range.
    static void refuse(SheetDoubts& pDoubts, const nlohmann::json& pRows, std::span<const SheetColumn> pColumns);

    // The same for tables whose columns, or their ranges, depend on the row (a key and its value, one column
    // per resource).
    using ColumnsOf = std::function<std::vector<SheetColumn>(const nlohmann::json& pRow)>;
    static nlohmann::json clamped(std::string_view pSource, const nlohmann::json& pRows, const ColumnsOf& pColumnsOf);
    static void refuse(SheetDoubts& pDoubts, const nlohmann::json& pRows, const ColumnsOf& pColumnsOf);

    // "-3 is outside 0 to 100": what both say of one value.
    static std::string outside(const SheetColumn& pColumn, double pValue);
};
