#pragma once
// The thirteen columns of a worksheet row named after the ground types, FERTILE to ARTIFICIAL, as the presets
// and the deposits carry one weight per ground.

#include "data/PGScriptableObject.h"
#include "data/SheetColumn.h"

#include <span>
#include <string_view>
#include <vector>

class GroundColumns {
public:
    // The column of that GROUND_TYPE value.
    static std::string_view name(int pGround);
    // One value per ground type, indexed by GROUND_TYPE value; an absent column reads 0, a cell that is not a
    // whole number throws CellError.
    static std::vector<int> read(const PGScriptableObject::Row& pRow);
    // pColumns followed by the ground columns, each holding 0 to pHigh.
    static std::vector<SheetColumn> withGrounds(std::span<const SheetColumn> pColumns, double pHigh);
};
