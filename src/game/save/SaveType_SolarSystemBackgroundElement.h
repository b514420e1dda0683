/*
 * One list of position, rotation and elementType serves writing and reading a background element
 * alike, so a field added here takes part in both.
 */
#pragma once

#include "model/SolarSystemBackgroundElement.h"
#include "platform/io/SaveCodec.h"

struct SaveType_SolarSystemBackgroundElement
    : engine::SaveCodec<SolarSystemBackgroundElement, SaveType_SolarSystemBackgroundElement> {
    static void fields(auto& pFields, SolarSystemBackgroundElement& pElement)
    {
        pFields.value(pElement.position);
        pFields.value(pElement.rotation);
        pFields.value(pElement.elementType);
    }
};
template <>
struct engine::SaveType<SolarSystemBackgroundElement> : SaveType_SolarSystemBackgroundElement {
};
