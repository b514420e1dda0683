#include "data/LootTableSO.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRows.h"
#include "model/GameInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <algorithm>

bool LootTableSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    std::vector<LootTableStruct> imported;
    const bool read = SheetRows::readEach(pSource, pRows, [&imported](const Row& pRow) {
        if (hasColumn("Name", pRow)) {
            const auto text = getTextValue("Name", pRow);
            LootTableStruct table;
            table.name = Constants::getLootTableType(text);
            const auto expected = static_cast<Constants::LOOT_TABLE_TYPES>(imported.size());
            if (table.name != expected || text != Constants::toName(expected)) {
                throw CellError("Name", text,
                                "the table of " + std::string(Constants::toName(expected)) +
                                    " is expected here: the tables are read by position");
            }
            imported.push_back(std::move(table));
        } else if (imported.empty()) {
            throw CellError("Name", {}, "the first row must name its table");
        }
        LootResource entry;
        entry.resourceType = Constants::getResourceType(getRequiredText("Resource", pRow));
        entry.resourceMin = getIntValue("Min", pRow);
        entry.resourceMax = getIntValue("Max", pRow);
        entry.resourceProbability = getFloatValue("Proba", pRow);
        imported.back().listOfLootResource.push_back(entry);
    });
    if (!read) {
        return false;
    }
    if (imported.size() != static_cast<std::size_t>(Constants::LOOT_TABLE_TYPES_MEMBER_COUNT)) {
        engine::Log::error(std::string(pSource) + ": " + std::to_string(imported.size()) + " loot tables for " +
                           std::to_string(Constants::LOOT_TABLE_TYPES_MEMBER_COUNT) +
                           " kinds of asteroid; the tables stay as they were");
        return false;
    }
    listOfLootTableStruct = std::move(imported);
    return true;
}

int LootTableSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetNames::read<Constants::RESOURCE_TYPES>(doubts, pRows, "Resource", "resource");
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        const auto& row = pRows[i];
        const auto where = "row " + std::to_string(i + 1);
        try {
            const int low = getIntValue("Min", row);
            const int high = getIntValue("Max", row);
            const float chance = getFloatValue("Proba", row);
            if (low < 1 || high < low) {
                doubts.doubt(where + ": drops " + std::to_string(low) + " to " + std::to_string(high));
            }
            if (chance <= 0 || chance > 100) {
                doubts.doubt(where + ": a chance of " + SheetCell::text(row, "Proba").value_or("0") +
                             " percent is none or more than certain");
            }
        } catch (const CellError&) {
            // The import reports the cell itself.
        }
    }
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
    if (index >= listOfLootTableStruct.size()) {
        engine::Log::error("No loot table for " + std::string(Constants::toName(pType)) +
                           "; the asteroid drops nothing");
        return loot;
    }
    for (const auto& entry : listOfLootTableStruct[index].listOfLootResource) {
        const int roll = engine::Random::range(0, 100);
        if (static_cast<float>(roll) < entry.resourceProbability + pAstronomyBonus) {
            const int quantity =
                engine::Random::range(entry.resourceMin, std::max(entry.resourceMin, entry.resourceMax) + 1);
            loot.emplace_back(entry.resourceType, quantity);
            engine::Log::info("Loot " + std::to_string(quantity) + " " +
                              std::string(Constants::toName(entry.resourceType)));
        }
    }
    return loot;
}
