/*
 * Reads the planet tags with their building conditions and score bonus, checks such rows strictly,
 * and looks a tag up by its enum value. The import replaces the list as a whole or leaves it
 * alone, while the check only collects doubts. A lookup depends on the import having run: an empty
 * table is tolerated, but a filled one without the tag throws.
 */
#include "data/TagsSO.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn STRUCTURE_CONDITION{"StructureCondition"};
    static constexpr SheetColumn SCORE_BONUS = SheetColumn::number("ScoreBonus", -1000000, 1000000);
    // Clamping and the range check go through this list, so a new numeric column needs an entry
    // here to have its range applied.
    static constexpr SheetColumn ALL[] = {NAME, STRUCTURE_CONDITION, SCORE_BONUS};
};

}  // namespace

bool TagsSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    return SheetRows::replaceIfRead(pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), listOfTags,
                                    [](const Row& pRow, std::vector<TagStruct>& pRead) {
                                        TagStruct tag;
                                        tag.tagName = Constants::getPlanetTag(getRequiredText(Column::NAME, pRow));
                                        // The name is taken back from the enum value, not from the
                                        // cell, so it agrees with the keys built by nameKey and
                                        // descriptionKey.
                                        tag.name = std::string(Constants::toName(tag.tagName));
                                        tag.thresholdStructureValue =
                                            getListOfStructures<Scenario::StructureThresholdValues>(
                                                getRequiredText(Column::STRUCTURE_CONDITION, pRow));
                                        tag.score = getIntValue(Column::SCORE_BONUS, pRow);
                                        pRead.push_back(std::move(tag));
                                    });
}

int TagsSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetRanges::refuse(doubts, pRows, Column::ALL);
    // The names are judged across the whole table first, as a repeated tag cannot be seen from one
    // row; the walk below then looks at the conditions row by row.
    const auto names = SheetNames::read<Constants::PLANET_TAGS>(doubts, pRows, Column::NAME, "tag");
    SheetNames::expectEachOnce(doubts, names, "tag");
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        const auto where = pWhere + " (" + SheetCell::text(pRow, Column::NAME).value_or("?") + ")";
        // An absent condition is parsed as empty text here, whereas the import asks for the cell
        // as required.
        for (const auto& item : parseStructureItems(SheetCell::text(pRow, Column::STRUCTURE_CONDITION).value_or(""))) {
            const auto name = Constants::toName(item.name);
            // A condition must name a building, ask for at least one, and give a level from 1 to
            // STRUCTURE_LEVEL_MAX. Asking for 0 buildings at level 1 is therefore a doubt.
            if (!SheetNames::isBuilding(name) || item.number < 1 || item.level < 1 ||
                item.level > Constants::STRUCTURE_LEVEL_MAX) {
                doubts.doubt(where + ": asks for " + std::to_string(item.number) + " " + std::string(name) +
                             " at level " + std::to_string(item.level));
            }
        }
    });
    return doubts.count();
}

// Returns a copy of the first row with that tag.
TagsSO::TagStruct TagsSO::getTag(Constants::PLANET_TAGS pTag) const
{
    const auto found = std::ranges::find(listOfTags, pTag, &TagStruct::tagName);
    if (found != listOfTags.end()) {
        return *found;
    }
    const std::string name(Constants::toName(pTag));
    if (listOfTags.empty()) {
        // Logged once, so lookups repeated before the table is filled do not flood the log.
        engine::Log::once(engine::LogLevel::Error, "The tag table is empty; " + name + " reads as an empty row");
        return {};
    }
    engine::Log::error("Le tage " + name + " est inconnu");
    // Callers must be ready for this exception whenever the table is filled but may lack a tag.
    throw std::out_of_range("no tag row for " + name);
}

std::string TagsSO::nameKey(Constants::PLANET_TAGS pTag)
{
    return "STATUS_NAME_" + std::string(Constants::toName(pTag));
}

std::string TagsSO::descriptionKey(Constants::PLANET_TAGS pTag)
{
    return "ENCYCLOPEDIA_STATUS_DESC_" + std::string(Constants::toName(pTag));
}
