#pragma once

#include "model/Resource.h"
#include "platform/io/SaveCodec.h"

struct SaveType_Resource : engine::SaveCodec<Resource, SaveType_Resource> {
    static void fields(auto& pFields, Resource& pResource)
    {
        pFields.property(pResource, &Resource::Quantity, &Resource::setQuantity);
        pFields.value(pResource.primaryType);
    }
};
template <>
struct engine::SaveType<Resource> : SaveType_Resource {
};
