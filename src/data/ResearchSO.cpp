/*
 * Turns the rows of the research sheet into listOfResearchStruct and answers questions about a
 * research type from it. The import and the strict check go through the same column list, but the
 * import passes the rows through SheetRanges::clamped while the check passes them through
 * SheetRanges::refuse. One type may fill several rows, one per level, so the lookups take the
 * first match in table order and the level count is the number of matches. The text helpers are
 * static and work from a row or type alone, so they need no loaded table.
 */
#include "data/ResearchSO.h"

#include "data/LocalisationDatabase.h"
#include "data/NumberCast.h"
#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "data/TextUtilsPG.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn UNLOCK = SheetColumn::number("Unlock", 0, 1000);
    static constexpr SheetColumn PARAM_ONE = SheetColumn::number("ParamOne", -1000, 1000);
    static constexpr SheetColumn UNLOCK_STRUCTURE{"UnlockStructure"};
    // Both clamped and refuse are given this list alone, so a new numeric column has to be added
    // here too or its range is not applied.
    static constexpr SheetColumn ALL[] = {NAME, UNLOCK, PARAM_ONE, UNLOCK_STRUCTURE};
};

}  // namespace

bool ResearchSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    // The lambda appends to pRead rather than to the member list, so a row that throws half way
    // leaves the rows already loaded untouched.
    return SheetRows::replaceIfRead(
        pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), listOfResearchStruct,
        [](const Row& pRow, std::vector<ResearchStruct>& pRead) {
            ResearchStruct research;
            research.researchType = Constants::getReasearchName(getRequiredText(Column::NAME, pRow));
            research.ascentionUnlock = getIntValue(Column::UNLOCK, pRow);
            research.paramOne = getFloatValue(Column::PARAM_ONE, pRow);
            // This column is optional, unlike Name: a row without it is kept and simply opens no
            // building.
            research.structureName = hasColumn(Column::UNLOCK_STRUCTURE, pRow)
                                         ? Constants::getStructureName(getTextValue(Column::UNLOCK_STRUCTURE, pRow))
                                         : Constants::STRUCTURE_NAMES::NONE;
            pRead.push_back(research);
        });
}

int ResearchSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetRanges::refuse(doubts, pRows, Column::ALL);
    const auto names = SheetNames::read<Constants::RESEARCH_TYPES>(doubts, pRows, Column::NAME, "research");
    SheetNames::expectEachOnce(doubts, names, "research");
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        // A row without this cell is passed over; only a name that is given and is no building
        // raises a doubt.
        const auto opens = SheetCell::text(pRow, Column::UNLOCK_STRUCTURE);
        if (opens && !SheetNames::isBuilding(*opens)) {
            doubts.doubt(pWhere + ": " + SheetCell::text(pRow, Column::NAME).value_or("?") + " opens \"" + *opens +
                         "\", which is no building of the player");
        }
    });
    // The research screen opens its grid rows by position, three to a level: a level drawing fewer would open
    // every later row at the wrong level. A game draws each level's three among the rows of that level or below
    // not drawn before, so what is left to draw does not depend on the shuffle.
    int drawn = 0;
    // With five rows unlocked by level 2, that level has 5 to offer and uses 3. Level 3 then
    // starts at -3, so one more row unlocking at 3 gives -3 + 6 = 3 and passes, while none gives 2
    // and a doubt.
    for (int level = 2; level <= Constants::ASCENCION_LEVEL_MAX; ++level) {
        // Starting below zero takes off the rows used by earlier levels, since the loop counts
        // every row unlocked so far and not just the new ones.
        int offered = -drawn;
        SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string&) {
            const auto unlock = SheetCell::text(pRow, Column::UNLOCK.name());
            try {
                offered += unlock && SheetCell::toInt(*unlock) <= level ? 1 : 0;
            } catch (const std::exception&) {
                // Its cell is refused above.
            }
        });
        if (offered < OFFERS_PER_LEVEL) {
            doubts.doubt("ascension level " + std::to_string(level) + " has " + std::to_string(std::max(offered, 0)) +
                         " research rows left to offer, fewer than " + std::to_string(OFFERS_PER_LEVEL));
            // Later levels would be counted against draws that could not all take place, so only
            // the first shortage is reported.
            break;
        }
        drawn += OFFERS_PER_LEVEL;
    }
    return doubts.count();
}

std::optional<ResearchSO::ResearchStruct> ResearchSO::getResearchStruct(Constants::RESEARCH_TYPES pType) const
{
    const auto found = std::ranges::find(listOfResearchStruct, pType, &ResearchStruct::researchType);
    if (found != listOfResearchStruct.end()) {
        return *found;
    }
    const std::string name(Constants::toName(pType));
    // An empty table fails every lookup for the same reason, so it is logged once; an unknown type
    // in a filled table is logged at each call.
    if (listOfResearchStruct.empty()) {
        engine::Log::once(engine::LogLevel::Error, "The research table is empty; " + name + " has no row");
        return std::nullopt;
    }
    engine::Log::error("La recherche " + name + " est inconnue");
    return std::nullopt;
}

int ResearchSO::getMaxLevel(Constants::RESEARCH_TYPES pType) const
{
    return static_cast<int>(std::ranges::count(listOfResearchStruct, pType, &ResearchStruct::researchType));
}

float ResearchSO::getParamOne(Constants::RESEARCH_TYPES pType, int) const
{
    // Unlike getResearchStruct, a type without a row gives 0 here without a log entry.
    const auto found = std::ranges::find(listOfResearchStruct, pType, &ResearchStruct::researchType);
    return found != listOfResearchStruct.end() ? found->paramOne : 0.0f;
}

bool ResearchSO::isShownAsPercentage(Constants::RESEARCH_TYPES pType)
{
    using R = Constants::RESEARCH_TYPES;
    // A new research whose parameter is a share has to be listed here, or getDescription would
    // truncate a value such as 0.25 to 0 instead of showing 25.
    switch (pType) {
    case R::RECYCLING:
    case R::EVOLUTION:
    case R::RATIONING:
    case R::CULTURE:
    case R::FONDAMENTAL_RESEARCH:
    case R::TRANSANIMALI:
    case R::TRANSANIMALII:
        return true;
    default:
        return false;
    }
}

std::string ResearchSO::getDescription(const ResearchStruct& pRow)
{
    // Scaling comes before truncation so that the digits of a share survive. The small nudge below
    // takes the sign of the value, so -0.29 shows as -29, and it is too small to lift 12.5 to 13.
    float shown = pRow.paramOne;
    if (isShownAsPercentage(pRow.researchType)) {
        shown *= 100.0f;
    }
    // Truncated toward zero; the float product of 0.29 x 100 is a hair below 29, so round off that hair first.
    const auto whole = NumberCast::truncate<long long>(std::trunc(shown + std::copysign(1e-4f, shown)));
    const auto text = LocalisationDatabase::Instance().getString(descriptionKey(pRow.researchType));
    return TextUtilsPG::replaceText(text, {std::to_string(whole)});
}

std::string ResearchSO::nameKey(Constants::RESEARCH_TYPES pType)
{
    // The key is built from the name toName gives, so a renamed type needs its localisation
    // entries renamed as well.
    return "SEARCH_NAME_" + std::string(Constants::toName(pType));
}

std::string ResearchSO::descriptionKey(Constants::RESEARCH_TYPES pType)
{
    return "SEARCH_DESC_" + std::string(Constants::toName(pType));
}
