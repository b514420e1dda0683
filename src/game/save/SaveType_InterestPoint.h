/*
 * Saves and loads a point of interest as a flat run of values, with one more at the end for
 * planets.
 */
#pragma once

#include "game/InterestPoint.h"
#include "game/save/SaveType_Resource.h"
#include "platform/io/SaveCodec.h"

struct SaveType_InterestPoint : engine::SaveCodec<InterestPoint, SaveType_InterestPoint> {
    static void fields(auto& pFields, InterestPoint& pPoint)
    {
        pFields.value(pPoint.xPosition);
        pFields.value(pPoint.yPosition);
        pFields.value(pPoint.wasActivated);
        pFields.value(pPoint.wasReclaimed);
        pFields.value(pPoint.asteroidType);
        pFields.value(pPoint.moveVector);
        /* On a read this tests the type just read, so asteroidType must stay ahead of it. */
        if (pPoint.asteroidType == Constants::ASTEROID_TYPES::PLANET) {
            pFields.value(pPoint.resourceFromPlanet);
        }
    }
};
template <>
struct engine::SaveType<InterestPoint> : SaveType_InterestPoint {
};
