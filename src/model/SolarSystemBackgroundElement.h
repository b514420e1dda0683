#pragma once
// One piece of the map's background decor: a star field or a nebula at a place on the map. Drawn once with the
// system and saved with it; it never changes.

#include "data/Constants.h"
#include "platform/core/Math.h"

struct SolarSystemBackgroundElement {
    // For the save reader.
    SolarSystemBackgroundElement() = default;
    SolarSystemBackgroundElement(engine::Vec2 pPosition, float pRotation,
                                 Constants::SOLAR_SYSTEM_BACKRGOUND_ELEMENT pElementType)
        : position(pPosition), rotation(pRotation), elementType(pElementType)
    {
    }

    // World units of the map.
    engine::Vec2 position;
    // Degrees.
    float rotation = 0;
    Constants::SOLAR_SYSTEM_BACKRGOUND_ELEMENT elementType = Constants::SOLAR_SYSTEM_BACKRGOUND_ELEMENT::STARS_BLUE;
};
