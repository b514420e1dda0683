/*
 * Turns worksheet rows of buildings into the structure table, and judges such rows more strictly
 * without building a table. The import clamps the numbers, reads the rows into a fresh list while
 * carrying a price sum from row to row, swaps the list in once all rows were read, and then scores
 * it. The check walks the rows on its own and collects doubts instead of stopping at the first.
 * Both take their columns and ranges from one list, so a changed range applies to both.
 */
#include "data/StructureSO.h"

#include "data/CellError.h"
#include "data/Constants.h"
#include "data/ResourceSO.h"
#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetRanges.h"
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

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn MENU_GROUP{"MenuGroup"};
    // Clamping comes before the duplicate test: a level 0 is raised to 1 and then collides with a
    // real level 1 of the same building, which refuses the import.
    static constexpr SheetColumn LEVEL = SheetColumn::number("Level", 1, 100);
    static constexpr SheetColumn DIG_TYPE{"digType"};
    static constexpr SheetColumn CIV_CAP = SheetColumn::number("CivCap", 0, 1000);
    // The one range here that reaches below zero, so a building may also lower pollution.
    static constexpr SheetColumn POLLUTION = SheetColumn::number("Pollution", -1000, 1000);
    static constexpr SheetColumn ENERGIE_PROD = SheetColumn::number("EnergieProd", 0, 100000);
    static constexpr SheetColumn WORKER = SheetColumn::number("Worker", 0, 1000);
    static constexpr SheetColumn ENERGIE = SheetColumn::number("Energie", 0, 100000);
    static constexpr SheetColumn QTY_PROD = SheetColumn::number("QtyProd", 0, 100000);
    static constexpr SheetColumn ASC_BONUS = SheetColumn::number("AscBonus", 0, 100000);
    static constexpr SheetColumn RENGEN = SheetColumn::number("Rengen", 0, 100000);
    static constexpr SheetColumn SHIELD = SheetColumn::number("Shield", 0, 1000000);
    static constexpr SheetColumn PROD_TIME = SheetColumn::number("ProdTime", 0, 3600);
    static constexpr SheetColumn UNLOCK = SheetColumn::number("Unlock", 0, 1000);
    static constexpr SheetColumn ATTACK = SheetColumn::number("Attack", 0, 1000000);
    static constexpr SheetColumn ATMO_MANDATORY{"AtmoMandatory"};
    static constexpr SheetColumn SAFE_ON_VOLCANO{"SafeOnVolcano"};
    static constexpr SheetColumn DESTRUCTION_PRICE = SheetColumn::number("DestructionPrice", 0, 100000);
    static constexpr SheetColumn SLOT_FORBIDDEN{"SlotForbidden"};
    // The list that clamping and the range check work from. A numeric column missing here would
    // still be read by the import, but with no range applied to it.
    static constexpr SheetColumn ALL[] = {
        NAME,      MENU_GROUP,     LEVEL,           DIG_TYPE,          CIV_CAP,
        POLLUTION, ENERGIE_PROD,   WORKER,          ENERGIE,           QTY_PROD,
        ASC_BONUS, RENGEN,         SHIELD,          PROD_TIME,         UNLOCK,
        ATTACK,    ATMO_MANDATORY, SAFE_ON_VOLCANO, DESTRUCTION_PRICE, SLOT_FORBIDDEN};
};

using Type = Constants::RESOURCE_TYPES;
// A price the planet's sums of a whole build menu still hold.
constexpr double PRICE_LIMIT = 1000000;

// The named columns and one price column per resource.
std::vector<SheetColumn> columnsOf(const nlohmann::json&)
{
    // Built on the first call and copied on later ones. The row is ignored because the price
    // columns are the same for all rows; the parameter is there to fit SheetRanges::ColumnsOf.
    static const auto columns = [] {
        std::vector<SheetColumn> all(std::begin(Column::ALL), std::end(Column::ALL));
        for (int t = 0; t < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++t) {
            all.push_back(SheetColumn::number(Constants::toName(static_cast<Type>(t)), 0, PRICE_LIMIT));
        }
        return all;
    }();
    return columns;
}

// The price columns of a row, in resource-type order. A cell that is not a whole number is logged and skipped.
std::vector<Resource> readPrices(const PGScriptableObject::Row& pRow, Constants::STRUCTURE_NAMES pName, int pLevel)
{
    std::vector<Resource> prices;
    for (int t = 0; t < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++t) {
        const auto type = static_cast<Type>(t);
        const auto column = Constants::toName(type);
        const auto cell = SheetCell::text(pRow, column);
        // No cell means no price for that resource, which is different from a price of 0: a 0
        // would still get an entry in the list.
        if (!cell) {
            continue;
        }
        // The error is caught here, for one cell, because a CellError leaving this function would
        // reach SheetRows::readEach and refuse the whole table. The other prices of the row are
        // still read.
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
    // These three outlive a single row: the keys seen so far, the price sum of the current
    // building, and the building the last row belonged to. They are local to the call, so each
    // import starts from nothing.
    std::set<std::string> keys;
    std::vector<Resource> accumulated;
    std::optional<Constants::STRUCTURE_NAMES> previousName;
    const auto readRow = [&](const Row& pRow, std::vector<ArtificialStructureStruct>& pRead) {
        ArtificialStructureStruct row;
        // Without the column the row keeps the struct's default name, and likewise the default
        // group below.
        if (hasColumn(Column::NAME, pRow)) {
            row.structureName = Constants::getStructureName(getTextValue(Column::NAME, pRow));
        }
        if (hasColumn(Column::MENU_GROUP, pRow)) {
            row.type = Constants::getStructureType(getTextValue(Column::MENU_GROUP, pRow));
        }
        row.level = getIntValue(Column::LEVEL, pRow);
        // The name and level must be read before this, since they form the key. The insert fails
        // on a repeated key, and the throw ends the walk with the Level column named in the
        // report.
        if (!keys.insert(StructureSO::keyOf(row.structureName, row.level)).second) {
            throw CellError(Column::LEVEL, SheetCell::text(pRow, Column::LEVEL).value_or(""),
                            StructureSO::keyOf(row.structureName, row.level) + " is given twice");
        }
        row.digResourcesType = getResourceState(Column::DIG_TYPE, pRow);
        row.humanCapacity = getIntValue(Column::CIV_CAP, pRow);
        row.pollution = getIntValue(Column::POLLUTION, pRow);
        row.energieProduct = getIntValue(Column::ENERGIE_PROD, pRow);
        row.workerMax = getIntValue(Column::WORKER, pRow);
        row.energieNeeded = getIntValue(Column::ENERGIE, pRow);
        row.quantityProduct = getIntValue(Column::QTY_PROD, pRow);
        row.ascentionBonus = getFloatValue(Column::ASC_BONUS, pRow);
        row.regen = getIntValue(Column::RENGEN, pRow);
        row.shield = getIntValue(Column::SHIELD, pRow);
        // Converted on reading, so the table holds ticks while the range of the column is in
        // seconds.
        row.prodTime = getTicksValue(Column::PROD_TIME, pRow);
        row.unlock = getIntValue(Column::UNLOCK, pRow);
        row.attack = getIntValue(Column::ATTACK, pRow);
        row.atmosphereMandatory = getBoolValue(Column::ATMO_MANDATORY, pRow);
        row.safeOnVolcano = getBoolValue(Column::SAFE_ON_VOLCANO, pRow);
        row.destructionPrice = getIntValue(Column::DESTRUCTION_PRICE, pRow);

        // With level 1 at 10 and level 2 at 20 of one resource, the second row starts from the 10
        // and ends with a total of 30 and an upgrade price of 20. A new name empties the sum
        // first; the very first row always takes that branch, as no name is stored yet. A building
        // that came back after another one would start again from zero.
        if (previousName == row.structureName) {
            row.listOfResourcesPrices = accumulated;
        } else {
            accumulated.clear();
            previousName = row.structureName;
        }
        for (const auto& price : readPrices(pRow, row.structureName, row.level)) {
            // Each price goes to three places: this row's total, the running sum for the next
            // level, and the row's own price. The total was copied before this loop, so both sums
            // must be raised here to stay equal.
            AddResourceToTarget(price, row.listOfResourcesPrices);
            AddResourceToTarget(price, accumulated);
            row.listOfResourcesUpgradePrices.push_back(price);
        }
        if (hasColumn(Column::SLOT_FORBIDDEN, pRow)) {
            row.listOfforbiddenGroundType = getGroundTypesList(getTextValue(Column::SLOT_FORBIDDEN, pRow), '-');
        }
        pRead.push_back(std::move(row));
    };
    // The rows are clamped before any is read, so the reader and the duplicate test see the
    // clamped numbers. On failure the old list and its scores remain untouched.
    if (!SheetRows::replaceIfRead(pSource, SheetRanges::clamped(pSource, pRows, &columnsOf), listOfStuctures,
                                  readRow)) {
        return false;
    }
    // Has to follow the swap: the rows read above still carry a score of 0, and scoring works on
    // the member list.
    updateScoreValues();
    return true;
}

int StructureSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    // Ranges are checked on the rows as given, not on clamped ones, so a number the import would
    // quietly bring into range shows up as a doubt.
    SheetRanges::refuse(doubts, pRows, &columnsOf);
    std::map<std::string, int> lastLevel;
    std::optional<std::string> previous;
    std::set<std::string> finished;
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        const auto name = SheetCell::text(pRow, Column::NAME);
        const auto group = SheetCell::text(pRow, Column::MENU_GROUP);
        if (!name || !group) {
            doubts.doubt(pWhere + ": a row needs its \"Name\" and its \"MenuGroup\"");
            return;
        }
        const auto structure = Constants::fromName<Constants::STRUCTURE_NAMES>(*name);
        // A name can be a valid enum value and still be refused: NONE and the NAT_ names are not
        // for the player to build. The row is left here, so it takes no part in the order and
        // level checks below.
        if (!structure || *name == "NONE" || name->starts_with("NAT_")) {
            doubts.doubt(pWhere + ": \"" + *name + "\" names no building of the player");
            return;
        }
        const auto type = Constants::fromName<Constants::STRUCTURE_TYPES>(*group);
        // Unlike a bad name, a bad group does not end the row; its level and prices are still
        // checked.
        if (!type || *group == "NONE" || *type == Constants::STRUCTURE_TYPES::NATURE) {
            doubts.doubt(pWhere + ": " + *name + " stands in \"" + *group + "\", no group of the build menu");
        }
        // A building is finished as soon as another name follows it. In the order A, A, B, A the
        // third row finishes A, and the fourth is reported.
        if (previous && *previous != *name) {
            finished.insert(*previous);
        }
        if (finished.contains(*name)) {
            doubts.doubt(pWhere + ": the rows of " + *name + " do not follow each other, so its prices do not add up");
        }
        previous = *name;
        try {
            const int level = getIntValue(Column::LEVEL, pRow);
            // A name not seen before reads as level 0 from the map, so its first row must be level
            // 1.
            if (level != lastLevel[*name] + 1) {
                doubts.doubt(pWhere + ": " + *name + " level " + std::to_string(level) + " follows level " +
                             std::to_string(lastLevel[*name]));
            }
            // Stored even after a gap, so one gap gives one doubt: with levels 1, 3, 4 just the 3
            // is reported.
            lastLevel[*name] = level;
            if (getIntValue(Column::WORKER, pRow) < 0 || getIntValue(Column::QTY_PROD, pRow) < 0) {
                doubts.doubt(pWhere + ": " + *name + " has a negative worker count or quantity");
            }
            // The time is compared in ticks, so a positive number of seconds that converts to less
            // than one tick is reported too.
            if (getIntValue(Column::QTY_PROD, pRow) > 0 &&
                Constants::ticksFromSheetSeconds(getFloatValue(Column::PROD_TIME, pRow)) < 1) {
                doubts.doubt(pWhere + ": " + *name + " produces with no production time");
            }
        } catch (const CellError&) {
            // The import reports the cell itself.
        }
        bool priced = false;
        for (const auto& member : Constants::members<Type>()) {
            if (const auto cell = SheetCell::text(pRow, member.name)) {
                // Set before the cell is judged: a row whose only price is wrong is reported for
                // that price, not also as costing nothing.
                priced = true;
                try {
                    if (SheetCell::toInt(*cell, member.name) <= 0) {
                        doubts.doubt(pWhere + ": " + *name + " asks for " + *cell + " " + std::string(member.name));
                    }
                } catch (const CellError&) {
                    doubts.doubt(pWhere + ": " + *name + " has the price \"" + *cell + "\" for " +
                                 std::string(member.name));
                }
            }
        }
        if (!priced) {
            doubts.doubt(pWhere + ": " + *name + " level " + SheetCell::text(pRow, Column::LEVEL).value_or("?") +
                         " costs nothing");
        }
    });
    return doubts.count();
}

// Hands out a copy, so the caller's row does not change with a later import or scoring.
StructureSO::ArtificialStructureStruct StructureSO::getArtificialStructureStruct(Constants::STRUCTURE_NAMES pName) const
{
    return findOrFirst(listOfStuctures, pName, &ArtificialStructureStruct::structureName, [pName] {
        return "The structure table is empty; " + std::string(Constants::toName(pName)) + " reads as an empty row";
    });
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
    // Summed in 64 bits and clamped to the range of int at the end, so large prices stop at the
    // limit instead of wrapping round. The division comes after the product: a score value of 3
    // and a quantity of 15 give 45 / 10 = 4, and two such resources give 8, not 9.
    std::int64_t score = 0;
    for (const auto& resource : pResources) {
        score += static_cast<std::int64_t>(mResourceTable->getResourcesScoreValue(resource.PrimaryType())) *
                 resource.Quantity() / 10;
    }
    return static_cast<int>(
        std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Scores the accumulated prices, so a level 2 building is also worth what its level 1 cost.
int StructureSO::scoreOf(const ArtificialStructureStruct& pRow) const
{
    // A starship adds nothing to the score, whatever it cost.
    return pRow.structureName == Constants::STRUCTURE_NAMES::SHIP ? 0 : getScoreValue(pRow.listOfResourcesPrices);
}

void StructureSO::updateScoreValues()
{
    // Logged once per call rather than per row, and not for an empty table, which has nothing to
    // score.
    if (!mResourceTable && !listOfStuctures.empty()) {
        engine::Log::error("The structure table has no resource table to score its prices by; every score is 0");
    }
    for (auto& row : listOfStuctures) {
        row.scoreValue = scoreOf(row);
    }
}

// Lists filled through here hold at most one entry per type: adding 5 and then 7 of one resource
// leaves a single entry, subject to the clamping of AddQuantity.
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
    // An absent cell is an empty optional, which equals none of the texts and so falls through to
    // NONE.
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

// The import finds duplicates by this key, so it must stay different for each pair of name and
// level.
std::string StructureSO::keyOf(Constants::STRUCTURE_NAMES pName, int pLevel)
{
    return std::string(Constants::toName(pName)) + "_" + std::to_string(pLevel);
}

std::string StructureSO::descriptionKey(Constants::STRUCTURE_NAMES pName)
{
    return "DESC_" + keyOf(pName, 1);
}
