/*
 * Fills the loot tables from worksheet rows, checks such rows more strictly, and rolls a table for
 * its drops. The import reads row by row into a list that takes the place of listOfLootTableStruct
 * only if the rows can be read and the count is complete. getLoot uses the kind's value as an
 * index into that list, so it depends on the order and count the import enforces. The strict check
 * shares the column ranges but only counts doubts and changes no table.
 */
#include "data/LootTableSO.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "model/GameInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <algorithm>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn RESOURCE{"Resource"};
    static constexpr SheetColumn MIN = SheetColumn::number("Min", 0, 100000);
    static constexpr SheetColumn MAX = SheetColumn::number("Max", 0, 100000);
    static constexpr SheetColumn PROBA = SheetColumn::number("Proba", 0, 100);
    static constexpr SheetColumn ALL[] = {NAME, RESOURCE, MIN, MAX, PROBA};
};

}  // namespace

bool LootTableSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    const auto readRow = [](const Row& pRow, std::vector<LootTableStruct>& pRead) {
        if (hasColumn(Column::NAME, pRow)) {
            const auto text = getTextValue(Column::NAME, pRow);
            LootTableStruct table;
            table.name = Constants::getLootTableType(text);
            // The size before the push is the place the new table will take: with two tables read,
            // the next must be the kind of value 2.
            const auto expected = static_cast<Constants::LOOT_TABLE_TYPES>(pRead.size());
            // The text is compared as well as the parsed kind, so a spelling other than the
            // member's own name is refused.
            if (table.name != expected || text != Constants::toName(expected)) {
                throw CellError(Column::NAME, text,
                                "the table of " + std::string(Constants::toName(expected)) +
                                    " is expected here: the tables are read by position");
            }
            pRead.push_back(std::move(table));
        } else if (pRead.empty()) {
            throw CellError(Column::NAME, {}, "the first row must name its table");
        }
        LootResource entry;
        entry.resourceType = Constants::getResourceType(getRequiredText(Column::RESOURCE, pRow));
        entry.resourceMin = getIntValue(Column::MIN, pRow);
        entry.resourceMax = getIntValue(Column::MAX, pRow);
        entry.resourceProbability = getFloatValue(Column::PROBA, pRow);
        pRead.back().listOfLootResource.push_back(entry);
    };
    const auto complete = [pSource](std::vector<LootTableStruct>& pRead) {
        // Rows that end after a few well-ordered tables pass readRow one by one; only this count
        // shows that the later kinds are missing.
        if (pRead.size() != static_cast<std::size_t>(Constants::LOOT_TABLE_TYPES_MEMBER_COUNT)) {
            engine::Log::error(std::string(pSource) + ": " + std::to_string(pRead.size()) + " loot tables for " +
                               std::to_string(Constants::LOOT_TABLE_TYPES_MEMBER_COUNT) +
                               " kinds of asteroid; the tables stay as they were");
            return false;
        }
        return true;
    };
    return SheetRows::replaceIfRead(pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), listOfLootTableStruct,
                                    readRow, complete);
}

int LootTableSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetRanges::refuse(doubts, pRows, Column::ALL);
    SheetNames::read<Constants::RESOURCE_TYPES>(doubts, pRows, Column::RESOURCE, "resource");
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        const int low = getIntValue(Column::MIN, pRow);
        const int high = getIntValue(Column::MAX, pRow);
        const float chance = getFloatValue(Column::PROBA, pRow);
        // Equal bounds pass, as a fixed quantity. A Min of 0 lies within the column's range but is
        // doubted here.
        if (low < 1 || high < low) {
            doubts.doubt(pWhere + ": drops " + std::to_string(low) + " to " + std::to_string(high));
        }
        if (chance <= 0 || chance > 100) {
            doubts.doubt(pWhere + ": a chance of " + SheetCell::text(pRow, Column::PROBA).value_or("0") +
                         " percent is none or more than certain");
        }
    });
    return doubts.count();
}

std::vector<Resource> LootTableSO::getLoot(Constants::LOOT_TABLE_TYPES pType) const
{
    const auto* game = GameInfo::Instance();
    return getLoot(pType, game ? game->getResearchParam(Constants::RESEARCH_TYPES::ASTRONOMY) : 0.0f);
}

std::vector<Resource> LootTableSO::getLoot(Constants::LOOT_TABLE_TYPES pType, float pAstronomyBonus) const
{
    std::vector<Resource> loot;
    const auto index = static_cast<std::size_t>(pType);
    // Also catches a roll made while the list is still empty.
    if (index >= listOfLootTableStruct.size()) {
        engine::Log::error("No loot table for " + std::string(Constants::toName(pType)) +
                           "; the asteroid drops nothing");
        return loot;
    }
    for (const auto& entry : listOfLootTableStruct[index].listOfLootResource) {
        const int roll = engine::Random::range(0, 100);
        // The roll is a whole number from 0 to 99, so a chance of 30 with a bonus of 5 drops on 0
        // to 34, and a sum of 100 or more drops on every roll.
        if (static_cast<float>(roll) < entry.resourceProbability + pAstronomyBonus) {
            // The upper bound is exclusive, hence the + 1. The import lets a Max below Min
            // through, and std::max keeps the bounds in order: Min 5 with Max 3 draws from 5 up to
            // but not including 6, so 5.
            const int quantity =
                engine::Random::range(entry.resourceMin, std::max(entry.resourceMin, entry.resourceMax) + 1);
            loot.emplace_back(entry.resourceType, quantity);
            engine::Log::info("Loot " + std::to_string(quantity) + " " +
                              std::string(Constants::toName(entry.resourceType)));
        }
    }
    return loot;
}
