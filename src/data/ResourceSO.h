#pragma once
// The resource table (worksheet "ResourceData"): per resource type its score value and its state. Row t is
// resource type t.

#include "data/PGScriptableObject.h"

#include <string>
#include <string_view>
#include <vector>

class Resource;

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

    static constexpr std::string_view WORKSHEET = "ResourceData";

    // The rows are found by position, so row t must name type t, every primary type once and in order. A row
    // without "Name" or "State", a type out of its place, a missing type, or a cell outside the grammar refuses
    // the whole import and the table stays as it was.
    bool DoSomethingWithTheData(const Rows& pRows, std::string_view pSource = WORKSHEET);
    // --check-data's stricter eye: every score value above 0 and a state of the four a resource can have.
    static int checkWorksheetRows(const Rows& pRows, std::string_view pSource);

    // Row t's values; a type without a row is logged and reads as the empty row (score 0, state NONE).
    int getResourcesScoreValue(Constants::RESOURCE_TYPES pType) const;
    Constants::RESOURCE_STATES getResourcesState(Constants::RESOURCE_TYPES pType) const;
    int MaxScoreValue() const { return maxScoreValue; }
    // How many units of pTo's type are worth pFrom: its score over the score value of pTo's type, truncated; 0
    // when that score value is 0 or less (nothing is worth a worthless type) and for a negative result. pTo's
    // quantity is not read.
    int getQuantityEquivalent(const Resource& pFrom, const Resource& pTo) const;

    // The text key of a resource's encyclopedia description ("RESOURCE_" and the number names it).
    static std::string descriptionKey(Constants::RESOURCE_TYPES pType);

private:
    const ResourceStruct& row(Constants::RESOURCE_TYPES pType) const;
};
