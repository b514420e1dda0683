#pragma once
// The planet-tag table (worksheet "TagsData"): per tag the buildings a planet must hold to earn it and the score
// the tag brings.

#include "data/PGScriptableObject.h"
#include "model/Scenario.h"

#include <string>
#include <string_view>
#include <vector>

class TagsSO : public PGScriptableObject {
public:
    struct TagStruct {
        // The tag's member name.
        std::string name;
        Constants::PLANET_TAGS tagName = Constants::PLANET_TAGS::VERDUROUS;
        // Empty for a tag that no building earns (pollution, species, the planet's making).
        std::vector<Scenario::StructureThresholdValues> thresholdStructureValue;
        int score = 0;
    };

    std::vector<TagStruct> listOfTags;

    static constexpr std::string_view WORKSHEET = "TagsData";

    // A row without "Name" or "StructureCondition", or with a cell outside the grammar, refuses the whole import
    // and the tags stay as they were.
    bool DoSomethingWithTheData(const Rows& pRows, std::string_view pSource = WORKSHEET);
    // --check-data's stricter eye: every tag once, buildings of the player at levels they have.
    static int checkWorksheetRows(const Rows& pRows, std::string_view pSource);

    // The first row of the tag. A tag without a row is logged and throws std::out_of_range; an empty table (its
    // load failed) logs and gives an empty row.
    TagStruct getTag(Constants::PLANET_TAGS pTag) const;

    // The text keys of a tag's title and encyclopedia description.
    static std::string nameKey(Constants::PLANET_TAGS pTag);
    static std::string descriptionKey(Constants::PLANET_TAGS pTag);
};
