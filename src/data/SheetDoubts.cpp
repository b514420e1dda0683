#include "data/SheetDoubts.h"

#include "data/SheetRows.h"
#include "platform/core/Log.h"

void SheetDoubts::doubt(const std::string& pWhat)
{
    engine::Log::warning(mSource + ": " + pWhat);
    ++mCount;
}

bool SheetDoubts::haveRowShape(const nlohmann::json& pRows)
{
    if (const auto fault = SheetRows::shapeFault(pRows); !fault.empty()) {
        doubt(fault);
        return false;
    }
    return true;
}
