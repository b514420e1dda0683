/*
 * Reads the natural deposits from worksheet rows and, in a separate strict check, looks for rows
 * that can be read but make no sensible deposit. Both work from the same columns, the named ones
 * plus one chance column per ground. The import judges each row alone, while the check also
 * gathers totals over the rows: how often each deposit occurs and what the chances on each ground
 * add up to. Those totals can only be judged once the walk over the rows is done.
 */
#include "data/NaturalStructureSO.h"

#include "data/CellError.h"
#include "data/Constants.h"
#include "data/GroundColumns.h"
#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn WORKER = SheetColumn::number("Worker", 0, 100);
    static constexpr SheetColumn QTE_MIN = SheetColumn::number("QteMin", 0, 1000000);
    static constexpr SheetColumn QTE_MAX = SheetColumn::number("QteMax", 0, 1000000);
    static constexpr SheetColumn CAN_REGEN{"CanRegen"};
    static constexpr SheetColumn LEVELS{"Levels"};
    static constexpr SheetColumn PROD_TIME = SheetColumn::number("ProdTime", 0, 3600);
    static constexpr SheetColumn DESTRUCTION_PRICE = SheetColumn::number("DestructionPrice", 0, 100000);
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn ALL[] = {WORKER, QTE_MIN,   QTE_MAX,           CAN_REGEN,
                                          LEVELS, PROD_TIME, DESTRUCTION_PRICE, NAME};
};

using Name = Constants::STRUCTURE_NAMES;

// A slot draws its deposit once, in 1000ths, over all kinds at once: a ground's chances must stay within 1000.
constexpr int PER_MILLE = 1000;

// The named columns and a chance in 1000ths per ground.
std::vector<SheetColumn> columnsOf(const nlohmann::json&)
{
    // Built on the first call and copied out on later ones; the row passed in plays no part.
    static const auto columns = GroundColumns::withGrounds(Column::ALL, 1000);
    return columns;
}

}  // namespace

bool NaturalStructureSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    return SheetRows::replaceIfRead(pSource, SheetRanges::clamped(pSource, pRows, &columnsOf), listOfStuctures,
                                    [](const Row& pRow, std::vector<NaturalStructureStruct>& pRead) {
                                        NaturalStructureStruct row;
                                        row.workerMax = getIntValue(Column::WORKER, pRow);
                                        row.qteMin = getIntValue(Column::QTE_MIN, pRow);
                                        row.qteMax = getIntValue(Column::QTE_MAX, pRow);
                                        row.canRegen = getBoolValue(Column::CAN_REGEN, pRow);
                                        row.levels = getArrayOfIntValue(Column::LEVELS, pRow, '-');
                                        row.prodTime = static_cast<float>(getTicksValue(Column::PROD_TIME, pRow));
                                        row.destructionPrice = getIntValue(Column::DESTRUCTION_PRICE, pRow);
                                        row.percentagePerGroundType = GroundColumns::read(pRow);
                                        // Tested after the other cells are read, so a nameless row
                                        // is skipped only if those cells are well formed; a
                                        // malformed number in it still refuses the import.
                                        if (!hasColumn(Column::NAME, pRow)) {
                                            return;
                                        }
                                        row.structureName =
                                            Constants::getStructureName(getTextValue(Column::NAME, pRow));
                                        pRead.push_back(std::move(row));
                                    });
}

int NaturalStructureSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetRanges::refuse(doubts, pRows, &columnsOf);
    const auto names = SheetNames::read<Name>(doubts, pRows, Column::NAME, "structure");
    std::map<Name, int> rows;
    std::array<int, Constants::NUMBER_OF_PLANET_TYPES> chances{};
    std::size_t index = 0;
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        // Names and rows are matched by position alone, so the index must step once for each row,
        // before any test, even when the name is missing or unknown.
        const auto& name = names[index++];
        const auto where = pWhere + " (" + SheetCell::text(pRow, Column::NAME).value_or("?") + ")";
        if (!SheetCell::text(pRow, Column::NAME)) {
            doubts.doubt(pWhere + " has no \"Name\" and is skipped");
        }
        if (name) {
            if (!Constants::toName(*name).starts_with("NAT_")) {
                doubts.doubt(where + ": a building has no place among the natural deposits");
            }
            // Comparing with exactly 2 reports a repeated deposit once, however many more rows
            // name it.
            if (++rows[*name] == 2) {
                doubts.doubt(where + ": stands in several rows; only the first is found");
            }
        }
        const int low = getIntValue(Column::QTE_MIN, pRow);
        const int high = getIntValue(Column::QTE_MAX, pRow);
        // Equal bounds are doubted too, unlike in the loot tables: 50 to 50 is reported, 50 to 51
        // passes.
        if (low < 1 || high <= low) {
            doubts.doubt(where + ": a deposit starts with " + std::to_string(low) + " to " + std::to_string(high) +
                         " units; it needs at least one and a range to draw from");
        }
        if (getIntValue(Column::WORKER, pRow) < 1) {
            doubts.doubt(where + ": no civ can work it");
        }
        // Converts the seconds directly instead of through getTicksValue, which throws when a time
        // is too long for an int; the doubt here concerns only periods that come out below one
        // tick.
        if (Constants::ticksFromSheetSeconds(getFloatValue(Column::PROD_TIME, pRow)) < 1) {
            doubts.doubt(where + ": a production time under one tick");
        }
        if (getIntValue(Column::DESTRUCTION_PRICE, pRow) < 0) {
            doubts.doubt(where + ": a negative clearing price");
        }
        const auto levels = getArrayOfIntValue(Column::LEVELS, pRow, '-');
        // is_sorted accepts equal neighbours, so adjacent_find is needed to make the rise strict:
        // 10-20-20 passes the first test and fails the second. An empty list passes both.
        if (!std::ranges::is_sorted(levels) || std::ranges::adjacent_find(levels) != levels.end()) {
            doubts.doubt(where + ": its level thresholds do not rise");
        }
        for (int ground = 0; ground < Constants::NUMBER_OF_PLANET_TYPES; ++ground) {
            const int chance = getIntValue(GroundColumns::name(ground), pRow);
            if (chance < 0) {
                doubts.doubt(where + ": a negative chance on the ground " + std::string(GroundColumns::name(ground)));
            }
            // A negative chance counts as 0, so it cannot hide an excess elsewhere: 600, 500 and
            // -200 add up to 1100 here and are reported, where a plain sum of 900 would pass.
            chances[static_cast<std::size_t>(ground)] += std::max(chance, 0);
        }
    });
    // Needs the finished walk, since rows holds only the names met so far. A deposit whose name
    // could not be read counts as absent as well.
    for (const auto& member : Constants::members<Name>()) {
        if (member.name.starts_with("NAT_") && !rows.contains(member.value)) {
            doubts.doubt("no row gives the deposit " + std::string(member.name));
        }
    }
    for (int ground = 0; ground < Constants::NUMBER_OF_PLANET_TYPES; ++ground) {
        // Exactly 1000 passes; chances of 700 and 400 on one ground make 1100 and give one doubt
        // for that ground, not one per row.
        if (chances[static_cast<std::size_t>(ground)] > PER_MILLE) {
            doubts.doubt("the chances on the ground " + std::string(GroundColumns::name(ground)) + " add up to " +
                         std::to_string(chances[static_cast<std::size_t>(ground)]) +
                         " in 1000: the deposits late in the draw can never come");
        }
    }
    return doubts.count();
}
