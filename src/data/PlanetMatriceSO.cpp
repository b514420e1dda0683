#include "data/PlanetMatriceSO.h"

#include "data/CellError.h"
#include "data/GroundColumns.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRows.h"
#include "data/TextUtilsPG.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr std::array<std::string_view, 4> MAIN_RESOURCE_COLUMNS{"RES1", "RES2", "RES3", "RES4"};

}  // namespace

bool PlanetMatriceSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    std::vector<PlanetMatriceStruct> imported;
    const bool read = SheetRows::readEach(pSource, pRows, [&imported](const Row& pRow) {
        if (!hasColumn("Name", pRow)) {
            engine::Log::info("Eeeeeh un soucis ici ");
            return;
        }
        PlanetMatriceStruct preset;
        preset.name = getTextValue("Name", pRow);
        preset.weight = getIntValue("Weight", pRow);
        preset.wind = getIntValue("Wind", pRow);
        preset.minTemperature = getIntValue("minTemperature", pRow);
        preset.maxTemperature = getIntValue("maxTemperature", pRow);
        preset.athmosphere = getBoolValue("athmosphere", pRow);
        preset.graphicalPreset = Constants::getPlanetGraphicalPreset(getRequiredText("GraphicalPreset", pRow));
        preset.miniPlanetGraph = Constants::getPlanetMatriceType(getRequiredText("MiniPlanetGraph", pRow));
        for (const auto column : MAIN_RESOURCE_COLUMNS) {
            preset.mainResourcesType.push_back(Constants::getResourceType(getRequiredText(column, pRow)));
        }
        preset.growBonus = getFloatValue("GrowBonus", pRow);
        preset.technoBonus = getFloatValue("TechnoBonus", pRow);
        preset.militaryBonus = getFloatValue("MilitaryBonus", pRow);
        preset.firstPlanetForbidden = getBoolValue("FirstPlanetForbidden", pRow);
        preset.percentPerGroundType = GroundColumns::read(pRow);
        imported.push_back(std::move(preset));
    });
    if (read) {
        listOfPLanetMatriceStruct = std::move(imported);
    }
    return read;
}

int PlanetMatriceSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    if (pRows.empty()) {
        doubts.doubt("no preset at all, so no planet can be made");
        return doubts.count();
    }
    SheetNames::read<Constants::PLANET_GRAPHICAL_PRESET>(doubts, pRows, "GraphicalPreset", "picture set");
    SheetNames::read<Constants::PLANET_MATRICE_TYPE>(doubts, pRows, "MiniPlanetGraph", "kind of planet");
    for (const auto column : MAIN_RESOURCE_COLUMNS) {
        SheetNames::read<Constants::RESOURCE_TYPES>(doubts, pRows, column, "resource");
    }
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        const auto& row = pRows[i];
        const auto where = "row " + std::to_string(i + 1) + " (" + SheetCell::text(row, "Name").value_or("?") + ")";
        if (!SheetCell::text(row, "Name")) {
            doubts.doubt("row " + std::to_string(i + 1) + " has no \"Name\" and is skipped");
        }
        try {
            if (getIntValue("minTemperature", row) > getIntValue("maxTemperature", row)) {
                doubts.doubt(where + ": its temperature band is upside down");
            }
            if (getIntValue("Weight", row) < 0 || getIntValue("Wind", row) < 0) {
                doubts.doubt(where + ": a negative weight or wind");
            }
            int grounds = 0;
            for (int ground = 0; ground < Constants::NUMBER_OF_PLANET_TYPES; ++ground) {
                const int weight = getIntValue(GroundColumns::name(ground), row);
                if (weight < 0) {
                    doubts.doubt(where + ": a negative weight for the ground " +
                                 std::string(GroundColumns::name(ground)));
                }
                grounds += std::max(weight, 0);
            }
            if (grounds == 0) {
                doubts.doubt(where + ": no ground has a weight, so its ring cannot be drawn");
            }
        } catch (const CellError&) {
            // The import reports the cell itself.
        }
    }
    // Row 0 is what any planet falls back on, first planets included.
    if (getBoolValue("FirstPlanetForbidden", pRows[0])) {
        doubts.doubt("row 1 is every planet's fallback, the first planet's too, and cannot be forbidden to it");
    }
    return doubts.count();
}

PlanetMatriceSO::PlanetMatriceStruct PlanetMatriceSO::fallback() const
{
    if (listOfPLanetMatriceStruct.empty()) {
        engine::Log::error("The planet presets are empty; an empty preset is used");
        return {};
    }
    return listOfPLanetMatriceStruct.front();
}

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

PlanetMatriceSO::PlanetMatriceStruct PlanetMatriceSO::getPlanetMatriceStruct(float pKelvinTemperature,
                                                                             bool pIsFirstPlanet) const
{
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
    if (index < 0 || static_cast<std::size_t>(index) >= fitting.size()) {
        return fallback();
    }
    return *fitting[static_cast<std::size_t>(index)];
}
