#include "data/FactionActionSO.h"

#include "data/CellError.h"
#include "data/SheetColumn.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <limits>
#include <string>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn TYPE{"Type"};
    static constexpr SheetColumn COST = SheetColumn::number("Cost", 0, 100000);
    static constexpr SheetColumn NON_CONSUMMABLE{"NonConsummable"};
    static constexpr SheetColumn ALL[] = {NAME, TYPE, COST, NON_CONSUMMABLE};
};

// Throws CellError with the column and the text rather than falling back to some member, so a
// mistyped name cannot turn into another action.
template <class E>
E memberNamed(std::string_view pColumn, const std::string& pText)
{
    if (const auto member = Constants::fromName<E>(pText)) {
        return *member;
    }
    throw CellError(std::string(pColumn), pText, "\"" + pText + "\" names no member");
}

}  // namespace

bool FactionActionSO::loadAuthoredActions(const Rows& pRows, std::string_view pSource)
{
    const auto readRow = [](const Row& pRow, std::vector<FactionAction>& pRead) {
        FactionAction action;
        action.name = memberNamed<Constants::FACTION_ACTIONS>(Column::NAME, getRequiredText(Column::NAME, pRow));
        // The rows read so far give the place of this one: with three already in pRead, the fourth
        // must be the member of value 3. This also rules out duplicates and gaps, and it relies on
        // each good row being appended below.
        const auto expected = static_cast<Constants::FACTION_ACTIONS>(pRead.size());
        if (action.name != expected) {
            throw CellError(Column::NAME, std::string(Constants::toName(action.name)),
                            "rows are found by position: this row must be " + std::string(Constants::toName(expected)));
        }
        action.action_type =
            memberNamed<Constants::FACTION_ACTIONS_TYPES>(Column::TYPE, getRequiredText(Column::TYPE, pRow));
        const auto costText = getRequiredText(Column::COST, pRow);
        const int cost = getIntValue(Column::COST, pRow);
        // The column's range reaches 100000 but the field holds at most 32767. Without this test a
        // cost of 40000 would be cast to -25536.
        if (cost < std::numeric_limits<std::int16_t>::min() || cost > std::numeric_limits<std::int16_t>::max()) {
            throw CellError(Column::COST, costText, "a cost is a 16-bit whole number");
        }
        action.cost = static_cast<std::int16_t>(cost);
        action.nonConsummable = getBoolValue(Column::NON_CONSUMMABLE, pRow);
        pRead.push_back(action);
    };
    const auto complete = [pSource](std::vector<FactionAction>& pRead) {
        // The order was checked row by row, so the right count is all that remains to prove that
        // each action is there once. It catches a table that stops early.
        if (pRead.size() != static_cast<std::size_t>(Constants::FACTION_ACTIONS_MEMBER_COUNT)) {
            engine::Log::error(std::string(pSource) + ": " + std::to_string(pRead.size()) + " rows for " +
                               std::to_string(Constants::FACTION_ACTIONS_MEMBER_COUNT) +
                               " faction actions; the table stays as it was");
            return false;
        }
        return true;
    };
    return SheetRows::replaceIfRead(pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), listOfFactionAction,
                                    readRow, complete);
}

FactionActionSO::FactionAction FactionActionSO::getFactionAction(Constants::FACTION_ACTIONS pAction) const
{
    // A negative value would turn into a huge index here and fail the same bound test.
    const auto index = static_cast<std::size_t>(pAction);
    if (index < listOfFactionAction.size()) {
        return listOfFactionAction[index];
    }
    engine::Log::error("The faction-action table has no row for " + std::string(Constants::toName(pAction)) +
                       "; no faction can buy it");
    // Priced at 32767, the top of the 16-bit range, and still carrying the name asked for.
    FactionAction unpayable =
        createFaction(pAction, Constants::FACTION_ACTIONS_TYPES::MILITARY, std::numeric_limits<std::int16_t>::max());
    unpayable.nonConsummable = true;
    return unpayable;
}

FactionActionSO::FactionAction FactionActionSO::createFaction(Constants::FACTION_ACTIONS pName,
                                                              Constants::FACTION_ACTIONS_TYPES pType,
                                                              std::int16_t pCost)
{
    // The values are matched to the fields by position, so a change to the field order in
    // FactionAction must be followed here.
    return FactionAction{pName, pType, pCost, false};
}
