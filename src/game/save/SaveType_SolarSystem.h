#pragma once

#include "game/save/SaveType_Faction.h"
#include "game/save/SaveType_Planet.h"
#include "game/save/SaveType_Resource.h"
#include "model/SolarSystem.h"
#include "platform/core/Math.h"
#include "platform/io/SaveCodec.h"

#include <vector>

struct SaveType_SolarSystem : engine::SaveCodec<SolarSystem, SaveType_SolarSystem> {
    static void fields(auto& pFields, SolarSystem& pSystem)
    {
        pFields.value(pSystem.name);
        pFields.value(pSystem.planets);
        pFields.value(pSystem.sunType);
        // The values the system does not hold yet (its sun's temperature, drifting asteroids, decor, colour and
        // size) keep their places in the record with their empty values.
        float temperatureModificator = 0;
        pFields.value(temperatureModificator);
        std::vector<Resource> interestPoints;
        pFields.value(interestPoints);
        std::vector<Resource> solarSystemElement;
        pFields.value(solarSystemElement);
        std::int32_t colorIndex = 0;
        pFields.value(colorIndex);
        float distanceMax = 0;
        pFields.value(distanceMax);
        pFields.value(pSystem.factions);
    }
};
template <>
struct engine::SaveType<SolarSystem> : SaveType_SolarSystem {
};
