#pragma once
// The biomes, one per ground type: the resources a slot of that ground holds and how many, the ground's colour
// and the natural regeneration each slot of it gives its planet. Authored data with no worksheet.

#include "data/PGScriptableObject.h"
#include "platform/render/Color.h"

#include <string_view>
#include <vector>

class BiomeSO : public PGScriptableObject {
public:
    struct BiomeStruct {
        Constants::GROUND_TYPE groundType = Constants::GROUND_TYPE::FERTILE;
        std::vector<Constants::RESOURCE_TYPES> prefResources;
        // The quantity of the resource at the same index of prefResources.
        std::vector<int> qtyResources;
        engine::Color color;
        // Added to the planet's regeneration per slot of this ground.
        int regenValue = 0;
    };

    std::vector<BiomeStruct> listOfBiomeStruct;

    static constexpr std::string_view AUTHORED_FILE = "BiomeSO";

    // Rows of "GroundType", "PrefResources" (a resource list, "40 CLAY+30 WATER"), "Color" ("RRGGBB") and
    // "RegenValue". A ground given twice, or a cell outside the grammar, refuses the whole table.
    bool loadAuthoredBiomes(const Rows& pRows, std::string_view pSource = AUTHORED_FILE);
    // --check-data's stricter eye: every ground once, real resources in real quantities.
    static int checkAuthoredRows(const Rows& pRows, std::string_view pSource);

    // The first row of that ground, else row 0; an empty table logs and gives an empty row.
    BiomeStruct getBiomeStruct(Constants::GROUND_TYPE pGround) const;
};
