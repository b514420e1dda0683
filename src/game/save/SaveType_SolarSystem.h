/*
 * Saves and loads a solar system as one ordered field list used in both directions, with its
 * planets, interest points and factions as values among the rest. After loading, SavedGame::relink
 * rebuilds the factions from the copies read with the planets and uses the list read here only for
 * its order.
 */
#pragma once

#include "game/InterestPoint.h"
#include "game/save/SaveType_Faction.h"
#include "game/save/SaveType_InterestPoint.h"
#include "game/save/SaveType_Planet.h"
#include "game/save/SaveType_SolarSystemBackgroundElement.h"
#include "model/SolarSystem.h"
#include "platform/io/SaveCodec.h"

struct SaveType_SolarSystem : engine::SaveCodec<SolarSystem, SaveType_SolarSystem> {
    static void fields(auto& pFields, SolarSystem& pSystem)
    {
        pFields.value(pSystem.name);
        pFields.value(pSystem.planets);
        pFields.value(pSystem.sunType);
        pFields.value(pSystem.temperatureModificator);
        pFields.value(pSystem.interestPoints);
        pFields.value(pSystem.solarSystemElement);
        pFields.value(pSystem.colorIndex);
        pFields.value(pSystem.distanceMax);
        pFields.value(pSystem.factions);
    }
};
template <>
struct engine::SaveType<SolarSystem> : SaveType_SolarSystem {
};
