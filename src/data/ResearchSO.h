#pragma once
// The research table (worksheet "ResearchsData"): one row per research subject and level, with the ascension level
// that offers it, its bonus parameter and the building it opens.

#include "data/PGScriptableObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ResearchSO : public PGScriptableObject {
public:
    struct ResearchStruct {
        Constants::RESEARCH_TYPES researchType = Constants::RESEARCH_TYPES::NONE;
        // The ascension level from which the row may be offered.
        int ascentionUnlock = 0;
        float paramOne = 0;
        // NONE when it opens no building.
        Constants::STRUCTURE_NAMES structureName = Constants::STRUCTURE_NAMES::NONE;
    };

    std::vector<ResearchStruct> listOfResearchStruct;

    static constexpr std::string_view WORKSHEET = "ResearchsData";
    // Rows a game offers at each ascension level from 2 up.
    static constexpr int OFFERS_PER_LEVEL = 3;

    // A row without "Name", or with a cell outside the grammar, refuses the whole import and the rows stay.
    bool DoSomethingWithTheData(const Rows& pRows, std::string_view pSource = WORKSHEET);
    // --check-data's stricter eye: every subject has a row, names exist, the building a row opens is one the
    // player builds, every level from 2 has three rows left to offer. Returns how many doubts were reported.
    static int checkWorksheetRows(const Rows& pRows, std::string_view pSource);

    // The first row of that type; nothing, logged, for a type without a row or an empty table (its load failed).
    std::optional<ResearchStruct> getResearchStruct(Constants::RESEARCH_TYPES pType) const;
    // The number of rows of the type: its number of levels.
    int getMaxLevel(Constants::RESEARCH_TYPES pType) const;
    // The first row's parameter, whatever the level; 0 for a type without a row.
    float getParamOne(Constants::RESEARCH_TYPES pType, int pLevel) const;
    // The text of "SEARCH_DESC_" + the type's name with {0} the parameter as a whole number, as a percentage for
    // the researches whose parameter is a share.
    static std::string getDescription(const ResearchStruct& pRow);

    // The text keys of a research's title and description.
    static std::string nameKey(Constants::RESEARCH_TYPES pType);
    static std::string descriptionKey(Constants::RESEARCH_TYPES pType);
    // True for the researches whose parameter is a share shown as a percentage.
    static bool isShownAsPercentage(Constants::RESEARCH_TYPES pType);
};
