#include "data/ResourceSO.h"

#include "platform/core/Log.h"

#include <string>

int ResourceSO::getResourcesScoreValue(Constants::RESOURCE_TYPES pType) const
{
    return row(pType).scoreValue;
}

Constants::RESOURCE_STATES ResourceSO::getResourcesState(Constants::RESOURCE_TYPES pType) const
{
    return row(pType).resourceState;
}

const ResourceSO::ResourceStruct& ResourceSO::row(Constants::RESOURCE_TYPES pType) const
{
    static const ResourceStruct EMPTY;
    const auto index = static_cast<int>(pType);
    if (index < 0 || index >= static_cast<int>(listOfResourceStruct.size())) {
        engine::Log::error("The resource table has no row for " + std::string(Constants::toName(pType)) +
                           "; it reads as score 0 and no state");
        return EMPTY;
    }
    return listOfResourceStruct[static_cast<std::size_t>(index)];
}
