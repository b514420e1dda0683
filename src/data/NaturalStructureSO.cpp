#include "data/NaturalStructureSO.h"

#include "data/CellError.h"
#include "data/GroundColumns.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRows.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

using Name = Constants::STRUCTURE_NAMES;

// A slot draws its deposit once, in 1000ths, over all kinds at once: a ground's chances must stay within 1000.
constexpr int PER_MILLE = 1000;

}  // namespace

bool NaturalStructureSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    std::vector<NaturalStructureStruct> imported;
    const bool read = SheetRows::readEach(pSource, pRows, [&imported](const Row& pRow) {
        NaturalStructureStruct row;
        row.workerMax = getIntValue("Worker", pRow);
        row.qteMin = getIntValue("QteMin", pRow);
        row.qteMax = getIntValue("QteMax", pRow);
        row.canRegen = getBoolValue("CanRegen", pRow);
        row.levels = getArrayOfIntValue("Levels", pRow, '-');
        // Seconds of game time in the sheet, whole ticks of 0.1 s in play.
        row.prodTime = static_cast<float>(static_cast<int>(getFloatValue("ProdTime", pRow) * 10.0f));
        row.destructionPrice = getIntValue("DestructionPrice", pRow);
        row.percentagePerGroundType = GroundColumns::read(pRow);
        if (!hasColumn("Name", pRow)) {
            return;
        }
        row.structureName = Constants::getStructureName(getTextValue("Name", pRow));
        imported.push_back(std::move(row));
    });
    if (read) {
        listOfStuctures = std::move(imported);
    }
    return read;
}

int NaturalStructureSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    const auto names = SheetNames::read<Name>(doubts, pRows, "Name", "structure");
    std::map<Name, int> rows;
    std::array<int, Constants::NUMBER_OF_PLANET_TYPES> chances{};
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        const auto& row = pRows[i];
        const auto where = "row " + std::to_string(i + 1) + " (" + SheetCell::text(row, "Name").value_or("?") + ")";
        if (!SheetCell::text(row, "Name")) {
            doubts.doubt("row " + std::to_string(i + 1) + " has no \"Name\" and is skipped");
        }
        if (names[i]) {
            if (!Constants::toName(*names[i]).starts_with("NAT_")) {
                doubts.doubt(where + ": a building has no place among the natural deposits");
            }
            if (++rows[*names[i]] == 2) {
                doubts.doubt(where + ": stands in several rows; only the first is found");
            }
        }
        try {
            const int low = getIntValue("QteMin", row);
            const int high = getIntValue("QteMax", row);
            if (low < 1 || high <= low) {
                doubts.doubt(where + ": a deposit starts with " + std::to_string(low) + " to " + std::to_string(high) +
                             " units; it needs at least one and a range to draw from");
            }
            if (getIntValue("Worker", row) < 1) {
                doubts.doubt(where + ": no civ can work it");
            }
            if (getFloatValue("ProdTime", row) * 10.0f < 1.0f) {
                doubts.doubt(where + ": a production time under one tick");
            }
            if (getIntValue("DestructionPrice", row) < 0) {
                doubts.doubt(where + ": a negative clearing price");
            }
            const auto levels = getArrayOfIntValue("Levels", row, '-');
            if (!std::ranges::is_sorted(levels) || std::ranges::adjacent_find(levels) != levels.end()) {
                doubts.doubt(where + ": its level thresholds do not rise");
            }
            for (int ground = 0; ground < Constants::NUMBER_OF_PLANET_TYPES; ++ground) {
                const int chance = getIntValue(GroundColumns::name(ground), row);
                if (chance < 0) {
                    doubts.doubt(where + ": a negative chance on the ground " +
                                 std::string(GroundColumns::name(ground)));
                }
                chances[static_cast<std::size_t>(ground)] += std::max(chance, 0);
            }
        } catch (const CellError&) {
            // The import reports the cell itself.
        }
    }
    for (const auto& member : Constants::members<Name>()) {
        if (member.name.starts_with("NAT_") && !rows.contains(member.value)) {
            doubts.doubt("no row gives the deposit " + std::string(member.name));
        }
    }
    for (int ground = 0; ground < Constants::NUMBER_OF_PLANET_TYPES; ++ground) {
        if (chances[static_cast<std::size_t>(ground)] > PER_MILLE) {
            doubts.doubt("the chances on the ground " + std::string(GroundColumns::name(ground)) + " add up to " +
                         std::to_string(chances[static_cast<std::size_t>(ground)]) +
                         " in 1000: the deposits late in the draw can never come");
        }
    }
    return doubts.count();
}
