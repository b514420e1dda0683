#pragma once
// --check-data's doubts about the rows of one table: each one a warning naming the table, all of them counted.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

class SheetDoubts {
public:
    explicit SheetDoubts(std::string_view pSource) : mSource(pSource) {}

    void doubt(const std::string& pWhat);
    // False, with a doubt, when the rows are not an array of row objects: nothing further can be checked.
    bool haveRowShape(const nlohmann::json& pRows);
    int count() const { return mCount; }

    // Calls pCheck on every row with its place, "row N" counted from 1. A cell outside the grammar ends that
    // row's check without a doubt: the import reports the cell itself.
    static void eachRow(const nlohmann::json& pRows,
                        const std::function<void(const nlohmann::json& pRow, const std::string& pWhere)>& pCheck);

private:
    std::string mSource;
    int mCount = 0;
};
