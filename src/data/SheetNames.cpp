/*
 * Checks names by exact match against the constants, leaving malformed quantities to the import.
 */
#include "data/SheetNames.h"

#include "data/CellError.h"

bool SheetNames::isBuilding(std::string_view pName)
{
    return Constants::fromName<Constants::STRUCTURE_NAMES>(pName) && pName != "NONE" && !pName.starts_with("NAT_");
}

void SheetNames::expectResourceList(SheetDoubts& pDoubts, std::string_view pText, const std::string& pWhere)
{
    for (const auto piece : SheetCell::split(pText, '+', false)) {
        const auto words = SheetCell::words(piece);
        // Splitting drops empty pieces but not blank ones, such as the middle of "5 A + + 3 B".
        if (words.empty()) {
            continue;
        }
        // A lone word has no name to look up, so "5" is doubted as naming no resource.
        const auto type = words.size() >= 2 ? Constants::fromName<Constants::RESOURCE_TYPES>(words[1]) : std::nullopt;
        if (!type || words[1] == "NONE") {
            pDoubts.doubt(pWhere + ": \"" + std::string(piece) + "\" names no resource");
            continue;
        }
        try {
            if (SheetCell::toInt(words[0]) <= 0) {
                pDoubts.doubt(pWhere + ": \"" + std::string(piece) + "\" is no quantity to speak of");
            }
        } catch (const CellError&) {
            // The import reports the cell itself.
        }
    }
}
