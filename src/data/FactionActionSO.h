#pragma once
// The actions a rival faction can buy with its military or technology points, one row per action in the
// order of FACTION_ACTIONS. Authored data with no worksheet.

#include "data/PGScriptableObject.h"

#include <cstdint>
#include <string_view>
#include <vector>

class FactionActionSO : public PGScriptableObject {
public:
    struct FactionAction {
        Constants::FACTION_ACTIONS name = Constants::FACTION_ACTIONS::ADD_MILITARY_PER_CYCLE;
        Constants::FACTION_ACTIONS_TYPES action_type = Constants::FACTION_ACTIONS_TYPES::MILITARY;
        std::int16_t cost = 0;
        // Bought once and kept; a consumable action is bought again each time it is used.
        bool nonConsummable = false;
    };

    // Row i is the action of value i.
    std::vector<FactionAction> listOfFactionAction;

    static constexpr std::string_view AUTHORED_FILE = "FactionActionSO";

    // Rows of "Name", "Type" (MILITARY or TECHNOLOGIC), "Cost" (a signed 16-bit whole number) and
    // "NonConsummable" (True or False): exactly one per action, in the enumeration's order, since rows are found
    // by position. All or nothing.
    bool loadAuthoredActions(const Rows& pRows, std::string_view pSource = AUTHORED_FILE);

    // A copy of the action's row. A missing row is logged and gives one at the highest cost a row can hold, so
    // a broken table does not hand out free actions.
    FactionAction getFactionAction(Constants::FACTION_ACTIONS pAction) const;
    // A new row, consumable, for authoring.
    static FactionAction createFaction(Constants::FACTION_ACTIONS pName, Constants::FACTION_ACTIONS_TYPES pType,
                                       std::int16_t pCost);
};
