#include "data/AnimalsSO.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRows.h"
#include "model/GameInfo.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A list the rules read the first entry of: empty is outside the grammar.
std::vector<Resource> requiredList(std::string_view pColumn, const PGScriptableObject::Row& pRow)
{
    const auto text = PGScriptableObject::getRequiredText(pColumn, pRow);
    auto list = PGScriptableObject::getResourcesList<Resource>(text);
    if (list.empty()) {
        throw CellError(std::string(pColumn), text, "a species needs at least one resource here");
    }
    return list;
}

}  // namespace

bool AnimalsSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    std::vector<AnimalStruct> imported;
    const bool read = SheetRows::readEach(pSource, pRows, [&imported](const Row& pRow) {
        AnimalStruct animal;
        animal.civType = Constants::getAnimalName(getRequiredText("Name", pRow));
        animal.name = std::string(Constants::toName(animal.civType));
        if (std::ranges::find(imported, animal.civType, &AnimalStruct::civType) != imported.end()) {
            throw CellError("Name", animal.name, animal.name + " is given twice");
        }
        animal.food = getIntValue("Food", pRow);
        animal.prefResoures = requiredList("FavResources", pRow);
        animal.prodTimeModifier = getFloatValue("BonusTimeProd", pRow);
        animal.groundTypePref = Constants::getGroundType(getRequiredText("GroundTypePref", pRow));
        animal.survivalBase = getIntValue("SurvivalBase", pRow);
        animal.techno = getIntValue("Techno", pRow);
        animal.military = getIntValue("Military", pRow);
        animal.contact = getIntValue("Contact", pRow);
        animal.abandon = getIntValue("Abandon", pRow);
        animal.ascensionSpeed = getIntValue("AscensionSpeed", pRow);
        animal.hostility = getIntValue("Hostility", pRow);
        animal.susceptibility = getIntValue("Susceptibility", pRow);
        animal.criticalProd = getFloatValue("CriticalProd", pRow);
        animal.loadoutResoures = requiredList("LoadoutResources", pRow);
        animal.researchTypes[0] = Constants::getReasearchName(getRequiredText("Research_1", pRow));
        animal.researchTypes[1] = Constants::getReasearchName(getRequiredText("Research_2", pRow));
        animal.displayId = getIntValue("DisplayId", pRow);
        imported.push_back(std::move(animal));
    });
    if (!read) {
        return false;
    }
    if (imported.size() != static_cast<std::size_t>(Constants::NUMBER_OF_CIV_TYPE)) {
        engine::Log::error(std::string(pSource) + ": " + std::to_string(imported.size()) + " species for " +
                           std::to_string(Constants::NUMBER_OF_CIV_TYPE) + "; the table stays as it was");
        return false;
    }
    std::ranges::stable_sort(imported, {}, &AnimalStruct::civType);
    listOfAnimalStruct = std::move(imported);
    // A game in progress reads its species anew: the production modifiers of its buildings follow.
    if (auto* game = GameInfo::Instance()) {
        game->UpdateProdLevelForCiv();
    }
    return true;
}

int AnimalsSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    const auto names = SheetNames::read<Constants::CIV_TYPES>(doubts, pRows, "Name", "species");
    SheetNames::expectEachOnce(doubts, names, "species");
    SheetNames::read<Constants::GROUND_TYPE>(doubts, pRows, "GroundTypePref", "ground");
    SheetNames::read<Constants::RESEARCH_TYPES>(doubts, pRows, "Research_1", "research");
    SheetNames::read<Constants::RESEARCH_TYPES>(doubts, pRows, "Research_2", "research");
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        const auto& row = pRows[i];
        const auto where = "row " + std::to_string(i + 1) + " (" + SheetCell::text(row, "Name").value_or("?") + ")";
        for (const char* column : {"FavResources", "LoadoutResources"}) {
            SheetNames::expectResourceList(doubts, SheetCell::text(row, column).value_or(""), where + ", " + column);
        }
        try {
            // A faction's growth divides by its food less the one a REDUCE_FOOD takes.
            if (getIntValue("Food", row) < 2) {
                doubts.doubt(where + ": a food below 2 leaves a faction that saves food nothing to grow by");
            }
            const int survival = getIntValue("SurvivalBase", row);
            if (survival < 1 || survival > 100) {
                doubts.doubt(where + ": a survival of " + std::to_string(survival) + " is no percentage");
            }
            const float critical = getFloatValue("CriticalProd", row);
            const float speed = getFloatValue("BonusTimeProd", row);
            if (critical < 0 || critical >= 1 || speed < 0 || speed >= 1) {
                doubts.doubt(where + ": the critical chance and the time bonus are shares below 1");
            }
            if (getIntValue("AscensionSpeed", row) <= 0) {
                doubts.doubt(where + ": a species that brings no ascension can never rise");
            }
        } catch (const CellError&) {
            // The import reports the cell itself.
        }
    }
    return doubts.count();
}

const AnimalsSO::AnimalStruct* AnimalsSO::row(Constants::CIV_TYPES pType) const
{
    if (listOfAnimalStruct.empty()) {
        engine::Log::error("The species table is empty; " + std::string(Constants::toName(pType)) +
                           " reads as an empty row");
        return nullptr;
    }
    const auto index = static_cast<int>(pType);
    if (index < 0 || index >= static_cast<int>(listOfAnimalStruct.size())) {
        throw std::out_of_range("no species row at " + std::to_string(index));
    }
    return &listOfAnimalStruct[static_cast<std::size_t>(index)];
}

AnimalsSO::AnimalStruct AnimalsSO::getAnimalStruct(Constants::CIV_TYPES pType) const
{
    const auto* found = row(pType);
    return found ? *found : AnimalStruct{};
}

int AnimalsSO::getDisplayId(Constants::CIV_TYPES pType) const
{
    const auto* found = row(pType);
    return found ? found->displayId : 0;
}

std::vector<AnimalsSO::AnimalStruct> AnimalsSO::getListOfAnimalStructByDisplayId() const
{
    auto sorted = listOfAnimalStruct;
    std::ranges::stable_sort(sorted, {}, &AnimalStruct::displayId);
    return sorted;
}

std::string AnimalsSO::nameKey(Constants::CIV_TYPES pType)
{
    return "FACTION_" + std::to_string(static_cast<int>(pType));
}

std::string AnimalsSO::storyKey(Constants::CIV_TYPES pType)
{
    return nameKey(pType) + "_STORY";
}

std::string AnimalsSO::encyclopediaKey(Constants::CIV_TYPES pType)
{
    return "ENCYCLOPEDIA_" + nameKey(pType);
}
