#include "data/FactionActionSO.h"

#include "data/CellError.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <limits>
#include <string>

namespace {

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
    std::vector<FactionAction> loaded;
    const bool read = SheetRows::readEach(pSource, pRows, [&loaded](const Row& pRow) {
        FactionAction action;
        action.name = memberNamed<Constants::FACTION_ACTIONS>("Name", getRequiredText("Name", pRow));
        const auto expected = static_cast<Constants::FACTION_ACTIONS>(loaded.size());
        if (action.name != expected) {
            throw CellError("Name", std::string(Constants::toName(action.name)),
                            "rows are found by position: this row must be " + std::string(Constants::toName(expected)));
        }
        action.action_type = memberNamed<Constants::FACTION_ACTIONS_TYPES>("Type", getRequiredText("Type", pRow));
        const auto costText = getRequiredText("Cost", pRow);
        const int cost = getIntValue("Cost", pRow);
        if (cost < std::numeric_limits<std::int16_t>::min() || cost > std::numeric_limits<std::int16_t>::max()) {
            throw CellError("Cost", costText, "a cost is a 16-bit whole number");
        }
        action.cost = static_cast<std::int16_t>(cost);
        action.nonConsummable = getBoolValue("NonConsummable", pRow);
        loaded.push_back(action);
    });
    if (!read) {
        return false;
    }
    if (loaded.size() != static_cast<std::size_t>(Constants::FACTION_ACTIONS_MEMBER_COUNT)) {
        engine::Log::error(std::string(pSource) + ": " + std::to_string(loaded.size()) + " rows for " +
                           std::to_string(Constants::FACTION_ACTIONS_MEMBER_COUNT) +
                           " faction actions; the table stays as it was");
        return false;
    }
    listOfFactionAction = std::move(loaded);
    return true;
}

FactionActionSO::FactionAction FactionActionSO::getFactionAction(Constants::FACTION_ACTIONS pAction) const
{
    const auto index = static_cast<std::size_t>(pAction);
    if (index < listOfFactionAction.size()) {
        return listOfFactionAction[index];
    }
    engine::Log::error("The faction-action table has no row for " + std::string(Constants::toName(pAction)) +
                       "; no faction can buy it");
    FactionAction unpayable =
        createFaction(pAction, Constants::FACTION_ACTIONS_TYPES::MILITARY, std::numeric_limits<std::int16_t>::max());
    unpayable.nonConsummable = true;
    return unpayable;
}

FactionActionSO::FactionAction FactionActionSO::createFaction(Constants::FACTION_ACTIONS pName,
                                                              Constants::FACTION_ACTIONS_TYPES pType,
                                                              std::int16_t pCost)
{
    return FactionAction{pName, pType, pCost, false};
}
