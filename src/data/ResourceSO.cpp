/*
 * Loads the resource table into a list indexed by resource type and answers score and state
 * queries straight from that index. Since row() does not search, the import insists that each row
 * stands at the place of its type and that the count is complete before the list is replaced. The
 * highest score is kept beside the list and changes only after a successful import. Quantity
 * conversion builds on the same score lookup, so a type without a row counts as worthless there.
 */
#include "data/ResourceSO.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "model/Resource.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn STATE{"State"};
    static constexpr SheetColumn SCORE_VALUE = SheetColumn::number("ScoreValue", 0, 1000000);
    static constexpr SheetColumn ALL[] = {NAME, STATE, SCORE_VALUE};
};

}  // namespace

bool ResourceSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    // Gathered in a local through the lambda's reference capture, so a refused import cannot leave
    // maxScoreValue out of step with the old rows.
    int highest = 0;
    const auto readRow = [&highest](const Row& pRow, std::vector<ResourceStruct>& pRead) {
        const auto name = getRequiredText(Column::NAME, pRow);
        ResourceStruct resource;
        resource.resourceType = Constants::getResourceType(name);
        // The number of rows already read is the type expected next: with two rows in pRead, the
        // third must name type 2.
        const auto expected = static_cast<Constants::RESOURCE_TYPES>(pRead.size());
        // The text is compared as well as the type, so a spelling that merely converts to the
        // expected type is refused.
        if (resource.resourceType != expected || name != Constants::toName(expected)) {
            throw CellError(Column::NAME, name,
                            "the row of " + std::string(Constants::toName(expected)) +
                                " is expected here: the table is read by position");
        }
        resource.resourceState = Constants::getResourceState(getRequiredText(Column::STATE, pRow));
        resource.scoreValue = getIntValue(Column::SCORE_VALUE, pRow);
        highest = std::max(highest, resource.scoreValue);
        pRead.push_back(resource);
    };
    // The position test cannot notice rows missing at the end, because each row present is still
    // in its place; the final count catches that.
    const auto complete = [pSource](std::vector<ResourceStruct>& pRead) {
        if (pRead.size() != static_cast<std::size_t>(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES)) {
            engine::Log::error(std::string(pSource) + ": " + std::to_string(pRead.size()) + " rows for " +
                               std::to_string(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES) +
                               " resource types; the table stays as it was");
            return false;
        }
        return true;
    };
    if (!SheetRows::replaceIfRead(pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), listOfResourceStruct,
                                  readRow, complete)) {
        return false;
    }
    maxScoreValue = highest;
    return true;
}

int ResourceSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetRanges::refuse(doubts, pRows, Column::ALL);
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        const auto name = SheetCell::text(pRow, Column::NAME).value_or("?");
        const auto state = SheetCell::text(pRow, Column::STATE);
        const auto parsed = state ? Constants::fromName<Constants::RESOURCE_STATES>(*state) : std::nullopt;
        // NONE and ALL are valid names of the enum, so parsing alone would let them through. A row
        // without the cell raises no doubt at this point.
        if (state &&
            (!parsed || *parsed == Constants::RESOURCE_STATES::NONE || *parsed == Constants::RESOURCE_STATES::ALL)) {
            doubts.doubt(pWhere + ": " + name + " has the state \"" + *state + "\", which no resource has");
        }
        // A score of 0 lies within the column's range and passes the range check, so it has to be
        // caught separately.
        if (getIntValue(Column::SCORE_VALUE, pRow) <= 0) {
            doubts.doubt(pWhere + ": " + name + " is worth nothing, so no trade or loot can be weighed against it");
        }
    });
    return doubts.count();
}

int ResourceSO::getResourcesScoreValue(Constants::RESOURCE_TYPES pType) const
{
    return row(pType).scoreValue;
}

Constants::RESOURCE_STATES ResourceSO::getResourcesState(Constants::RESOURCE_TYPES pType) const
{
    return row(pType).resourceState;
}

int ResourceSO::getQuantityEquivalent(const Resource& pFrom, const Resource& pTo) const
{
    const int divisor = getResourcesScoreValue(pTo.PrimaryType());
    // This also keeps the division below from dividing by zero when the target type has no row,
    // since the empty row has score 0.
    if (divisor <= 0) {
        return 0;
    }
    // Multiplying before dividing keeps the precision: 10 units of score 3 against score 4 give 30
    // / 4 = 7. The product is 64-bit because a score of 1000000 times 3000 units already exceeds
    // an int.
    const std::int64_t worth =
        static_cast<std::int64_t>(getResourcesScoreValue(pFrom.PrimaryType())) * pFrom.Quantity() / divisor;
    // A negative quantity ends as 0, and a result too large for an int stops at its maximum
    // instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(worth, 0, std::numeric_limits<int>::max()));
}

std::string ResourceSO::descriptionKey(Constants::RESOURCE_TYPES pType)
{
    // The key holds the number of the type, so reordering the enum would attach the descriptions
    // to other resources.
    return "ENCYCLOPEDIA_RESOURCE_" + std::to_string(static_cast<int>(pType));
}

const ResourceSO::ResourceStruct& ResourceSO::row(Constants::RESOURCE_TYPES pType) const
{
    // Static because the method returns a reference, which must outlive the call.
    static const ResourceStruct EMPTY;
    const auto index = static_cast<int>(pType);
    if (index < 0 || index >= static_cast<int>(listOfResourceStruct.size())) {
        engine::Log::error("The resource table has no row for " + std::string(Constants::toName(pType)) +
                           "; it reads as score 0 and no state");
        return EMPTY;
    }
    // The reference points into the list and may not survive the next import; the callers here
    // copy one value out at once.
    return listOfResourceStruct[static_cast<std::size_t>(index)];
}
