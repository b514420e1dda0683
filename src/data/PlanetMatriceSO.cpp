/*
 * Turns worksheet rows into planet presets, checks the same rows more strictly, and answers
 * lookups by picture set, by kind or by temperature. The column descriptions and columnsOf serve
 * both the import and the check, so the two work from the same names and ranges. The lookups
 * search the imported list and return copies. One that finds nothing ends in fallback(), so the
 * order of the rows matters: the first row serves for whatever has no row of its own.
 */
#include "data/PlanetMatriceSO.h"

#include "data/CellError.h"
#include "data/GroundColumns.h"
#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "data/TextUtilsPG.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn WEIGHT = SheetColumn::number("Weight", 0, 1000);
    static constexpr SheetColumn WIND = SheetColumn::number("Wind", 0, 200);
    static constexpr SheetColumn MIN_TEMPERATURE = SheetColumn::number("minTemperature", -273, 10000);
    static constexpr SheetColumn MAX_TEMPERATURE = SheetColumn::number("maxTemperature", -273, 10000);
    static constexpr SheetColumn ATHMOSPHERE{"athmosphere"};
    static constexpr SheetColumn GRAPHICAL_PRESET{"GraphicalPreset"};
    static constexpr SheetColumn MINI_PLANET_GRAPH{"MiniPlanetGraph"};
    static constexpr SheetColumn GROW_BONUS = SheetColumn::number("GrowBonus", 0, 10);
    static constexpr SheetColumn TECHNO_BONUS = SheetColumn::number("TechnoBonus", 0, 10);
    static constexpr SheetColumn MILITARY_BONUS = SheetColumn::number("MilitaryBonus", 0, 10);
    static constexpr SheetColumn FIRST_PLANET_FORBIDDEN{"FirstPlanetForbidden"};
    // columnsOf describes the sheet from this list, so a new ranged column must be added here too,
    // or its range reaches neither the import nor the check.
    static constexpr SheetColumn ALL[] = {NAME,
                                          WEIGHT,
                                          WIND,
                                          MIN_TEMPERATURE,
                                          MAX_TEMPERATURE,
                                          ATHMOSPHERE,
                                          GRAPHICAL_PRESET,
                                          MINI_PLANET_GRAPH,
                                          GROW_BONUS,
                                          TECHNO_BONUS,
                                          MILITARY_BONUS,
                                          FIRST_PLANET_FORBIDDEN};
};

// The order here becomes the order of mainResourcesType, because the import appends one resource
// per name.
constexpr std::array<std::string_view, 4> MAIN_RESOURCE_COLUMNS{"RES1", "RES2", "RES3", "RES4"};

// The named columns and a weight per ground.
std::vector<SheetColumn> columnsOf(const nlohmann::json&)
{
    // Built on the first call and kept, since the description does not depend on the rows. The
    // unnamed parameter is only there to fit the callback that SheetRanges takes.
    static const auto columns = GroundColumns::withGrounds(Column::ALL, 1000);
    return columns;
}

}  // namespace

bool PlanetMatriceSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    // The lambda fills pRead and never touches the live list, so an exception halfway through the
    // sheet cannot leave a mix of old and new presets.
    return SheetRows::replaceIfRead(
        pSource, SheetRanges::clamped(pSource, pRows, &columnsOf), listOfPLanetMatriceStruct,
        [](const Row& pRow, std::vector<PlanetMatriceStruct>& pRead) {
            // Tested before the required cells: a nameless row is dropped alone, whereas a missing
            // required cell further down throws and ends the whole import.
            if (!hasColumn(Column::NAME, pRow)) {
                engine::Log::info("Eeeeeh un soucis ici ");
                return;
            }
            PlanetMatriceStruct preset;
            preset.name = getTextValue(Column::NAME, pRow);
            preset.weight = getIntValue(Column::WEIGHT, pRow);
            preset.wind = getIntValue(Column::WIND, pRow);
            preset.minTemperature = getIntValue(Column::MIN_TEMPERATURE, pRow);
            preset.maxTemperature = getIntValue(Column::MAX_TEMPERATURE, pRow);
            preset.athmosphere = getBoolValue(Column::ATHMOSPHERE, pRow);
            preset.graphicalPreset =
                Constants::getPlanetGraphicalPreset(getRequiredText(Column::GRAPHICAL_PRESET, pRow));
            preset.miniPlanetGraph = Constants::getPlanetMatriceType(getRequiredText(Column::MINI_PLANET_GRAPH, pRow));
            for (const auto column : MAIN_RESOURCE_COLUMNS) {
                preset.mainResourcesType.push_back(Constants::getResourceType(getRequiredText(column, pRow)));
            }
            preset.growBonus = getFloatValue(Column::GROW_BONUS, pRow);
            preset.technoBonus = getFloatValue(Column::TECHNO_BONUS, pRow);
            preset.militaryBonus = getFloatValue(Column::MILITARY_BONUS, pRow);
            preset.firstPlanetForbidden = getBoolValue(Column::FIRST_PLANET_FORBIDDEN, pRow);
            preset.percentPerGroundType = GroundColumns::read(pRow);
            pRead.push_back(std::move(preset));
        });
}

// Gathers doubts instead of stopping at the first, and returns their number. It goes from the
// shape of the rows to ranges, names and sense, and the early returns protect the later steps,
// which read rows by column.
int PlanetMatriceSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetRanges::refuse(doubts, pRows, &columnsOf);
    // An empty sheet has to leave here, because pRows[0] is read near the end.
    if (pRows.empty()) {
        doubts.doubt("no preset at all, so no planet can be made");
        return doubts.count();
    }
    SheetNames::read<Constants::PLANET_GRAPHICAL_PRESET>(doubts, pRows, Column::GRAPHICAL_PRESET, "picture set");
    SheetNames::read<Constants::PLANET_MATRICE_TYPE>(doubts, pRows, Column::MINI_PLANET_GRAPH, "kind of planet");
    for (const auto column : MAIN_RESOURCE_COLUMNS) {
        SheetNames::read<Constants::RESOURCE_TYPES>(doubts, pRows, column, "resource");
    }
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        const auto where = pWhere + " (" + SheetCell::text(pRow, Column::NAME).value_or("?") + ")";
        // The tests below still run for a nameless row, although the import will skip it.
        if (!SheetCell::text(pRow, Column::NAME)) {
            doubts.doubt(pWhere + " has no \"Name\" and is skipped");
        }
        // Equal ends pass: a band from 300 to 300 still holds 300. With 400 and 300 no temperature
        // meets both comparisons, and the draw could never pick the preset.
        if (getIntValue(Column::MIN_TEMPERATURE, pRow) > getIntValue(Column::MAX_TEMPERATURE, pRow)) {
            doubts.doubt(where + ": its temperature band is upside down");
        }
        // pRows is read here as it came, not clamped as in the import, so a negative number is
        // still visible.
        if (getIntValue(Column::WEIGHT, pRow) < 0 || getIntValue(Column::WIND, pRow) < 0) {
            doubts.doubt(where + ": a negative weight or wind");
        }
        int grounds = 0;
        for (int ground = 0; ground < Constants::NUMBER_OF_PLANET_TYPES; ++ground) {
            const int weight = getIntValue(GroundColumns::name(ground), pRow);
            if (weight < 0) {
                doubts.doubt(where + ": a negative weight for the ground " + std::string(GroundColumns::name(ground)));
            }
            // A negative weight counts as 0 and cannot cancel a real one: 5 and -5 add up to 5, so
            // the ring is not reported as empty too.
            grounds += std::max(weight, 0);
        }
        if (grounds == 0) {
            doubts.doubt(where + ": no ground has a weight, so its ring cannot be drawn");
        }
    });
    // Row 0 is what any planet falls back on, first planets included.
    if (getBoolValue(Column::FIRST_PLANET_FORBIDDEN, pRows[0])) {
        doubts.doubt("row 1 is every planet's fallback, the first planet's too, and cannot be forbidden to it");
    }
    return doubts.count();
}

// The empty preset has weight 0, a band from 0 to 0 and no main resources, so a caller that reads
// the four resources by position must allow for an empty list.
PlanetMatriceSO::PlanetMatriceStruct PlanetMatriceSO::fallback() const
{
    if (listOfPLanetMatriceStruct.empty()) {
        engine::Log::error("The planet presets are empty; an empty preset is used");
        return {};
    }
    return listOfPLanetMatriceStruct.front();
}

// Several rows may share a picture set; the first in sheet order wins here.
PlanetMatriceSO::PlanetMatriceStruct
PlanetMatriceSO::getPlanetMatriceStruct(Constants::PLANET_GRAPHICAL_PRESET pPreset) const
{
    const auto found = std::ranges::find(listOfPLanetMatriceStruct, pPreset, &PlanetMatriceStruct::graphicalPreset);
    return found != listOfPLanetMatriceStruct.end() ? *found : fallback();
}

PlanetMatriceSO::PlanetMatriceStruct PlanetMatriceSO::getPlanetMatriceStruct(Constants::PLANET_MATRICE_TYPE pType) const
{
    const auto found = std::ranges::find(listOfPLanetMatriceStruct, pType, &PlanetMatriceStruct::miniPlanetGraph);
    return found != listOfPLanetMatriceStruct.end() ? *found : fallback();
}

// Keeps fitting and weights in step, so an index drawn from the weights is also the index of the
// preset. At 300 with bands 0-200, 250-350 and 280-400 weighted 5, 1 and 3, weights is {1, 3}, and
// index 1 means the third row of the table.
PlanetMatriceSO::PlanetMatriceStruct PlanetMatriceSO::getPlanetMatriceStruct(float pKelvinTemperature,
                                                                             bool pIsFirstPlanet) const
{
    // Points into the member list, which does not change during the call; the chosen row is copied
    // on return.
    std::vector<const PlanetMatriceStruct*> fitting;
    std::vector<int> weights;
    for (const auto& preset : listOfPLanetMatriceStruct) {
        const bool inBand = static_cast<float>(preset.minTemperature) <= pKelvinTemperature &&
                            pKelvinTemperature <= static_cast<float>(preset.maxTemperature);
        if (inBand && !(pIsFirstPlanet && preset.firstPlanetForbidden)) {
            fitting.push_back(&preset);
            weights.push_back(preset.weight);
        }
    }
    const int index = TextUtilsPG::getRandomIndex(weights);
    // With nothing fitting, any index is refused, as the size is 0. The fallback row is then
    // returned even for a first planet, which is why the check objects to one that is forbidden to
    // it.
    if (index < 0 || static_cast<std::size_t>(index) >= fitting.size()) {
        return fallback();
    }
    return *fitting[static_cast<std::size_t>(index)];
}
