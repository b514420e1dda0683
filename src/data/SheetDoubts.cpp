/*
 * Logs and counts the doubts of one table. eachRow indexes the rows without testing them, so
 * haveRowShape should pass first.
 */
#include "data/SheetDoubts.h"

#include "data/CellError.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

void SheetDoubts::doubt(const std::string& pWhat)
{
    engine::Log::warning(mSource + ": " + pWhat);
    ++mCount;
}

bool SheetDoubts::haveRowShape(const nlohmann::json& pRows)
{
    // An empty fault text means the shape is right; otherwise the text itself becomes the doubt.
    if (const auto fault = SheetRows::shapeFault(pRows); !fault.empty()) {
        doubt(fault);
        return false;
    }
    return true;
}

void SheetDoubts::eachRow(const nlohmann::json& pRows,
                          const std::function<void(const nlohmann::json& pRow, const std::string& pWhere)>& pCheck)
{
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        try {
            pCheck(pRows[i], "row " + std::to_string(i + 1));
        } catch (const CellError&) {
            // The import reports the cell itself.
        }
    }
}
