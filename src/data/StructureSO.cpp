#include "data/StructureSO.h"

#include "data/CellError.h"
#include "data/ResourceSO.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using Type = Constants::RESOURCE_TYPES;

// The price columns of a row, in resource-type order. A cell that is not a whole number is logged and skipped.
std::vector<Resource> readPrices(const PGScriptableObject::Row& pRow, Constants::STRUCTURE_NAMES pName, int pLevel)
{
    std::vector<Resource> prices;
    for (int t = 0; t < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++t) {
        const auto type = static_cast<Type>(t);
        const auto column = Constants::toName(type);
        const auto cell = SheetCell::text(pRow, column);
        if (!cell) {
            continue;
        }
        try {
            prices.emplace_back(type, SheetCell::toInt(*cell, column));
        } catch (const CellError&) {
            engine::Log::error(std::string(Constants::toName(pName)) + " " + std::to_string(pLevel) +
                               " Pas au bon format ? " + std::string(column) + " ");
        }
    }
    return prices;
}

}  // namespace

bool StructureSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    std::vector<ArtificialStructureStruct> imported;
    std::set<std::string> keys;
    std::vector<Resource> accumulated;
    std::optional<Constants::STRUCTURE_NAMES> previousName;
    const bool read = SheetRows::readEach(pSource, pRows, [&](const Row& pRow) {
        ArtificialStructureStruct row;
        if (hasColumn("Name", pRow)) {
            row.structureName = Constants::getStructureName(getTextValue("Name", pRow));
        }
        if (hasColumn("MenuGroup", pRow)) {
            row.type = Constants::getStructureType(getTextValue("MenuGroup", pRow));
        }
        row.level = getIntValue("Level", pRow);
        if (!keys.insert(StructureSO::keyOf(row.structureName, row.level)).second) {
            throw CellError("Level", SheetCell::text(pRow, "Level").value_or(""),
                            StructureSO::keyOf(row.structureName, row.level) + " is given twice");
        }
        row.digResourcesType = getResourceState("digType", pRow);
        row.humanCapacity = getIntValue("CivCap", pRow);
        row.pollution = getIntValue("Pollution", pRow);
        row.energieProduct = getIntValue("EnergieProd", pRow);
        row.workerMax = getIntValue("Worker", pRow);
        row.energieNeeded = getIntValue("Energie", pRow);
        row.quantityProduct = getIntValue("QtyProd", pRow);
        row.ascentionBonus = getFloatValue("AscBonus", pRow);
        row.regen = getIntValue("Rengen", pRow);
        row.shield = getIntValue("Shield", pRow);
        // Seconds of game time in the sheet, ticks of 0.1 s in play.
        row.prodTime = static_cast<int>(getFloatValue("ProdTime", pRow) * 10.0f);
        row.unlock = getIntValue("Unlock", pRow);
        row.attack = getIntValue("Attack", pRow);
        row.atmosphereMandatory = getBoolValue("AtmoMandatory", pRow);
        row.safeOnVolcano = getBoolValue("SafeOnVolcano", pRow);
        row.destructionPrice = getIntValue("DestructionPrice", pRow);

        if (previousName == row.structureName) {
            row.listOfResourcesPrices = accumulated;
        } else {
            accumulated.clear();
            previousName = row.structureName;
        }
        for (const auto& price : readPrices(pRow, row.structureName, row.level)) {
            AddResourceToTarget(price, row.listOfResourcesPrices);
            AddResourceToTarget(price, accumulated);
            row.listOfResourcesUpgradePrices.push_back(price);
        }
        if (hasColumn("SlotForbidden", pRow)) {
            row.listOfforbiddenGroundType = getGroundTypesList(getTextValue("SlotForbidden", pRow), '-');
        }
        imported.push_back(std::move(row));
    });
    if (!read) {
        return false;
    }
    listOfStuctures = std::move(imported);
    updateScoreValues();
    return true;
}

int StructureSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    std::map<std::string, int> lastLevel;
    std::optional<std::string> previous;
    std::set<std::string> finished;
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        const auto& row = pRows[i];
        const auto where = "row " + std::to_string(i + 1);
        const auto name = SheetCell::text(row, "Name");
        const auto group = SheetCell::text(row, "MenuGroup");
        if (!name || !group) {
            doubts.doubt(where + ": a row needs its \"Name\" and its \"MenuGroup\"");
            continue;
        }
        const auto structure = Constants::fromName<Constants::STRUCTURE_NAMES>(*name);
        if (!structure || *name == "NONE" || name->starts_with("NAT_")) {
            doubts.doubt(where + ": \"" + *name + "\" names no building of the player");
            continue;
        }
        const auto type = Constants::fromName<Constants::STRUCTURE_TYPES>(*group);
        if (!type || *group == "NONE" || *type == Constants::STRUCTURE_TYPES::NATURE) {
            doubts.doubt(where + ": " + *name + " stands in \"" + *group + "\", no group of the build menu");
        }
        if (previous && *previous != *name) {
            finished.insert(*previous);
        }
        if (finished.contains(*name)) {
            doubts.doubt(where + ": the rows of " + *name + " do not follow each other, so its prices do not add up");
        }
        previous = *name;
        try {
            const int level = getIntValue("Level", row);
            if (level != lastLevel[*name] + 1) {
                doubts.doubt(where + ": " + *name + " level " + std::to_string(level) + " follows level " +
                             std::to_string(lastLevel[*name]));
            }
            lastLevel[*name] = level;
            if (getIntValue("Worker", row) < 0 || getIntValue("QtyProd", row) < 0) {
                doubts.doubt(where + ": " + *name + " has a negative worker count or quantity");
            }
            if (getIntValue("QtyProd", row) > 0 && getFloatValue("ProdTime", row) * 10.0f < 1.0f) {
                doubts.doubt(where + ": " + *name + " produces with no production time");
            }
        } catch (const CellError&) {
            // The import reports the cell itself.
        }
        bool priced = false;
        for (const auto& member : Constants::members<Type>()) {
            if (const auto cell = SheetCell::text(row, member.name)) {
                priced = true;
                try {
                    if (SheetCell::toInt(*cell, member.name) <= 0) {
                        doubts.doubt(where + ": " + *name + " asks for " + *cell + " " + std::string(member.name));
                    }
                } catch (const CellError&) {
                    doubts.doubt(where + ": " + *name + " has the price \"" + *cell + "\" for " +
                                 std::string(member.name));
                }
            }
        }
        if (!priced) {
            doubts.doubt(where + ": " + *name + " level " + SheetCell::text(row, "Level").value_or("?") +
                         " costs nothing");
        }
    }
    return doubts.count();
}

StructureSO::ArtificialStructureStruct StructureSO::getArtificialStructureStruct(Constants::STRUCTURE_NAMES pName) const
{
    const auto found = std::ranges::find(listOfStuctures, pName, &ArtificialStructureStruct::structureName);
    if (found != listOfStuctures.end()) {
        return *found;
    }
    if (listOfStuctures.empty()) {
        engine::Log::error("The structure table is empty; " + std::string(Constants::toName(pName)) +
                           " reads as an empty row");
        return {};
    }
    return listOfStuctures.front();
}

std::vector<StructureSO::ArtificialStructureStruct> StructureSO::getListOfStructureUnlockedForLevel(int pLevel) const
{
    std::vector<ArtificialStructureStruct> rows;
    std::ranges::copy_if(listOfStuctures, std::back_inserter(rows),
                         [pLevel](const auto& pRow) { return pRow.unlock == pLevel; });
    return rows;
}

int StructureSO::getScoreValue(const std::vector<Resource>& pResources) const
{
    if (!mResourceTable) {
        return 0;
    }
    std::int64_t score = 0;
    for (const auto& resource : pResources) {
        score += static_cast<std::int64_t>(mResourceTable->getResourcesScoreValue(resource.PrimaryType())) *
                 resource.Quantity() / 10;
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int StructureSO::scoreOf(const ArtificialStructureStruct& pRow) const
{
    // A starship adds nothing to the score, whatever it cost.
    return pRow.structureName == Constants::STRUCTURE_NAMES::SHIP ? 0 : getScoreValue(pRow.listOfResourcesPrices);
}

void StructureSO::updateScoreValues()
{
    if (!mResourceTable && !listOfStuctures.empty()) {
        engine::Log::error("The structure table has no resource table to score its prices by; every score is 0");
    }
    for (auto& row : listOfStuctures) {
        row.scoreValue = scoreOf(row);
    }
}

void StructureSO::AddResourceToTarget(const Resource& pResource, std::vector<Resource>& pTarget)
{
    const auto found = std::ranges::find(pTarget, pResource.PrimaryType(), &Resource::PrimaryType);
    if (found != pTarget.end()) {
        found->AddQuantity(pResource.Quantity());
    } else {
        pTarget.emplace_back(pResource.PrimaryType(), pResource.Quantity());
    }
}

Constants::RESOURCE_STATES StructureSO::getResourceState(std::string_view pKey, const Row& pRow)
{
    const auto text = SheetCell::text(pRow, pKey);
    if (text == "SOLID") {
        return Constants::RESOURCE_STATES::SOLID;
    }
    if (text == "LIQUID") {
        return Constants::RESOURCE_STATES::LIQUID;
    }
    if (text == "ALL") {
        return Constants::RESOURCE_STATES::ALL;
    }
    return Constants::RESOURCE_STATES::NONE;
}

std::string StructureSO::keyOf(Constants::STRUCTURE_NAMES pName, int pLevel)
{
    return std::string(Constants::toName(pName)) + "_" + std::to_string(pLevel);
}

std::string StructureSO::descriptionKey(Constants::STRUCTURE_NAMES pName)
{
    return "DESC_" + keyOf(pName, 1);
}
