/*
 * Maps ground types to worksheet columns by casting each index below NUMBER_OF_PLANET_TYPES to a
 * GROUND_TYPE and using its member name as the column's name.
 */
#include "data/GroundColumns.h"

std::string_view GroundColumns::name(int pGround)
{
    return Constants::toName(static_cast<Constants::GROUND_TYPE>(pGround));
}

std::vector<int> GroundColumns::read(const PGScriptableObject::Row& pRow)
{
    std::vector<int> values;
    for (int ground = 0; ground < Constants::NUMBER_OF_PLANET_TYPES; ++ground) {
        // Pushed in index order, so values[2] belongs to the ground type numbered 2.
        values.push_back(PGScriptableObject::getIntValue(name(ground), pRow));
    }
    return values;
}

std::vector<SheetColumn> GroundColumns::withGrounds(std::span<const SheetColumn> pColumns, double pHigh)
{
    std::vector<SheetColumn> columns(pColumns.begin(), pColumns.end());
    for (int ground = 0; ground < Constants::NUMBER_OF_PLANET_TYPES; ++ground) {
        columns.push_back(SheetColumn::number(name(ground), 0, pHigh));
    }
    return columns;
}
