/*
 * Saves and loads a resource through one field list that serves both directions: the quantity
 * passes through its getter and setter, then comes the type, which is checked only when reading.
 */
#pragma once

#include "game/save/SaveFields.h"
#include "model/Resource.h"
#include "platform/io/SaveCodec.h"

struct SaveType_Resource : engine::SaveCodec<Resource, SaveType_Resource> {
    static void fields(auto& pFields, Resource& pResource)
    {
        pFields.property(pResource, &Resource::Quantity, &Resource::setQuantity);
        pFields.value(pResource.primaryType);
        if constexpr (std::remove_reference_t<decltype(pFields)>::READING) {
            SaveFields::expectMember(pResource.primaryType, "a resource");
        }
    }
};
template <>
struct engine::SaveType<Resource> : SaveType_Resource {
};
