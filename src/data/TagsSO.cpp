#include "data/TagsSO.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRows.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

bool TagsSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    std::vector<TagStruct> imported;
    const bool read = SheetRows::readEach(pSource, pRows, [&imported](const Row& pRow) {
        TagStruct tag;
        tag.tagName = Constants::getPlanetTag(getRequiredText("Name", pRow));
        tag.name = std::string(Constants::toName(tag.tagName));
        tag.thresholdStructureValue =
            getListOfStructures<Scenario::StructureThresholdValues>(getRequiredText("StructureCondition", pRow));
        tag.score = getIntValue("ScoreBonus", pRow);
        imported.push_back(std::move(tag));
    });
    if (read) {
        listOfTags = std::move(imported);
    }
    return read;
}

int TagsSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    const auto names = SheetNames::read<Constants::PLANET_TAGS>(doubts, pRows, "Name", "tag");
    SheetNames::expectEachOnce(doubts, names, "tag");
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        const auto where =
            "row " + std::to_string(i + 1) + " (" + SheetCell::text(pRows[i], "Name").value_or("?") + ")";
        try {
            for (const auto& item : parseStructureItems(SheetCell::text(pRows[i], "StructureCondition").value_or(""))) {
                const auto name = Constants::toName(item.name);
                if (!SheetNames::isBuilding(name) || item.number < 1 || item.level < 1 ||
                    item.level > Constants::STRUCTURE_LEVEL_MAX) {
                    doubts.doubt(where + ": asks for " + std::to_string(item.number) + " " + std::string(name) +
                                 " at level " + std::to_string(item.level));
                }
            }
        } catch (const CellError&) {
            // The import reports the cell itself.
        }
    }
    return doubts.count();
}

TagsSO::TagStruct TagsSO::getTag(Constants::PLANET_TAGS pTag) const
{
    const auto found = std::ranges::find(listOfTags, pTag, &TagStruct::tagName);
    if (found != listOfTags.end()) {
        return *found;
    }
    const std::string name(Constants::toName(pTag));
    if (listOfTags.empty()) {
        engine::Log::error("The tag table is empty; " + name + " reads as an empty row");
        return {};
    }
    engine::Log::error("Le tage " + name + " est inconnu");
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
