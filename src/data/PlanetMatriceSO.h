#pragma once
// The planet presets (worksheet "PlanetMatriceData"): per kind of planet its temperature band, wind, atmosphere,
// pictures, the weight of each ground type on its ring, its four main resources and the bonuses it gives a faction.

#include "data/PGScriptableObject.h"

#include <string>
#include <string_view>
#include <vector>

class PlanetMatriceSO : public PGScriptableObject {
public:
    struct PlanetMatriceStruct {
        std::string name;
        // Weight of the preset in the draw by temperature.
        int weight = 0;
        int wind = 0;
        bool athmosphere = false;
        // The temperature band in kelvin, both ends included.
        int minTemperature = 0;
        int maxTemperature = 0;
        // One weight per ground type, indexed by GROUND_TYPE value.
        std::vector<int> percentPerGroundType = std::vector<int>(Constants::NUMBER_OF_PLANET_TYPES, 0);
        Constants::PLANET_GRAPHICAL_PRESET graphicalPreset = Constants::PLANET_GRAPHICAL_PRESET::COLD_DEAD;
        Constants::PLANET_MATRICE_TYPE miniPlanetGraph = Constants::PLANET_MATRICE_TYPE::NONE;
        // Always four, in the order of the columns RES1 to RES4.
        std::vector<Constants::RESOURCE_TYPES> mainResourcesType;
        float growBonus = 0;
        float technoBonus = 0;
        float militaryBonus = 0;
        // Never drawn for the player's first planet.
        bool firstPlanetForbidden = false;
    };

    // Row 0 stands in for every lookup that finds nothing, so it must suit any planet.
    std::vector<PlanetMatriceStruct> listOfPLanetMatriceStruct;

    static constexpr std::string_view WORKSHEET = "PlanetMatriceData";

    // A row without "Name" is logged and skipped. "GraphicalPreset", "MiniPlanetGraph" and "RES1" to "RES4" are
    // required: a row without one, or a cell outside the grammar, refuses the whole import and the presets stay
    // as they were.
    bool DoSomethingWithTheData(const Rows& pRows, std::string_view pSource = WORKSHEET);
    // --check-data's stricter eye: real names, sound bands, grounds to draw and a fallback in row 0.
    static int checkWorksheetRows(const Rows& pRows, std::string_view pSource);

    // The first row of that picture set, or of that map picture; else row 0. An empty table logs and gives an
    // empty row.
    PlanetMatriceStruct getPlanetMatriceStruct(Constants::PLANET_GRAPHICAL_PRESET pPreset) const;
    PlanetMatriceStruct getPlanetMatriceStruct(Constants::PLANET_MATRICE_TYPE pType) const;
    // A preset drawn by weight among the rows whose band holds the temperature, the rows forbidden to a first
    // planet left out for one; row 0 when none fits or their weights sum to nothing.
    PlanetMatriceStruct getPlanetMatriceStruct(float pKelvinTemperature, bool pIsFirstPlanet) const;

private:
    PlanetMatriceStruct fallback() const;
};
