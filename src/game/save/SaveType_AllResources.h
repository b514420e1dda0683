/*
 * Gives a stock's record its layout, the discovered flags first and the amounts second. A read
 * pads the stock only after both setters have run, since the padding measures the lists they put
 * in place.
 */
#pragma once

#include "game/save/SaveFields.h"
#include "game/save/SaveType_Resource.h"
#include "model/AllResources.h"
#include "platform/io/SaveCodec.h"

struct SaveType_AllResources : engine::SaveCodec<AllResources, SaveType_AllResources> {
    static void fields(auto& pFields, AllResources& pStock)
    {
        pFields.property(pStock, &AllResources::ResourcesDiscovered, &AllResources::setResourcesDiscovered);
        pFields.property(pStock, qualifiedPrimaryResources, &AllResources::setPrimaryResources);
        if constexpr (std::remove_reference_t<decltype(pFields)>::READING) {
            padToToday(pStock);
        }
    }

    // A stock saved before later resource types existed gets them at 0, undiscovered.
    static void padToToday(AllResources& pStock);

private:
    // Takes the stock as const, so the getter handed to property gives read-only access, while
    // padToToday gets a mutable list from the same name.
    static const std::vector<Resource>& qualifiedPrimaryResources(const AllResources& pStock)
    {
        return pStock.PrimaryResources();
    }
};
template <>
struct engine::SaveType<AllResources> : SaveType_AllResources {
};
