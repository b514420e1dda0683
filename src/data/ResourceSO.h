#pragma once
// The resource table: per resource type its score value and its state. Row t is resource type t.

#include "data/PGScriptableObject.h"

#include <vector>

class ResourceSO : public PGScriptableObject {
public:
    struct ResourceStruct {
        Constants::RESOURCE_TYPES resourceType = Constants::RESOURCE_TYPES::NONE;
        int scoreValue = 0;
        Constants::RESOURCE_STATES resourceState = Constants::RESOURCE_STATES::NONE;
    };

    // The highest score value of the rows.
    int maxScoreValue = 0;
    std::vector<ResourceStruct> listOfResourceStruct;

    // Row t's values; a type without a row is logged and reads as the empty row (score 0, state NONE).
    int getResourcesScoreValue(Constants::RESOURCE_TYPES pType) const;
    Constants::RESOURCE_STATES getResourcesState(Constants::RESOURCE_TYPES pType) const;

private:
    const ResourceStruct& row(Constants::RESOURCE_TYPES pType) const;
};
