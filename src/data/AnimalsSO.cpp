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

// The columns of its rows, read by the import and by the strict check alike.
struct Column {
    static constexpr std::string_view NAME = "Name";
    static constexpr std::string_view FOOD = "Food";
    static constexpr std::string_view FAV_RESOURCES = "FavResources";
    static constexpr std::string_view BONUS_TIME_PROD = "BonusTimeProd";
    static constexpr std::string_view GROUND_TYPE_PREF = "GroundTypePref";
    static constexpr std::string_view SURVIVAL_BASE = "SurvivalBase";
    static constexpr std::string_view TECHNO = "Techno";
    static constexpr std::string_view MILITARY = "Military";
    static constexpr std::string_view CONTACT = "Contact";
    static constexpr std::string_view ABANDON = "Abandon";
    static constexpr std::string_view ASCENSION_SPEED = "AscensionSpeed";
    static constexpr std::string_view HOSTILITY = "Hostility";
    static constexpr std::string_view SUSCEPTIBILITY = "Susceptibility";
    static constexpr std::string_view CRITICAL_PROD = "CriticalProd";
    static constexpr std::string_view LOADOUT_RESOURCES = "LoadoutResources";
    static constexpr std::string_view RESEARCH_1 = "Research_1";
    static constexpr std::string_view RESEARCH_2 = "Research_2";
    static constexpr std::string_view DISPLAY_ID = "DisplayId";
};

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
    const auto readRow = [](const Row& pRow, std::vector<AnimalStruct>& pRead) {
        AnimalStruct animal;
        animal.civType = Constants::getAnimalName(getRequiredText(Column::NAME, pRow));
        animal.name = std::string(Constants::toName(animal.civType));
        if (std::ranges::find(pRead, animal.civType, &AnimalStruct::civType) != pRead.end()) {
            throw CellError(Column::NAME, animal.name, animal.name + " is given twice");
        }
        animal.food = getIntValue(Column::FOOD, pRow);
        animal.prefResoures = requiredList(Column::FAV_RESOURCES, pRow);
        animal.prodTimeModifier = getFloatValue(Column::BONUS_TIME_PROD, pRow);
        animal.groundTypePref = Constants::getGroundType(getRequiredText(Column::GROUND_TYPE_PREF, pRow));
        animal.survivalBase = getIntValue(Column::SURVIVAL_BASE, pRow);
        animal.techno = getIntValue(Column::TECHNO, pRow);
        animal.military = getIntValue(Column::MILITARY, pRow);
        animal.contact = getIntValue(Column::CONTACT, pRow);
        animal.abandon = getIntValue(Column::ABANDON, pRow);
        animal.ascensionSpeed = getIntValue(Column::ASCENSION_SPEED, pRow);
        animal.hostility = getIntValue(Column::HOSTILITY, pRow);
        animal.susceptibility = getIntValue(Column::SUSCEPTIBILITY, pRow);
        animal.criticalProd = getFloatValue(Column::CRITICAL_PROD, pRow);
        animal.loadoutResoures = requiredList(Column::LOADOUT_RESOURCES, pRow);
        animal.researchTypes[0] = Constants::getReasearchName(getRequiredText(Column::RESEARCH_1, pRow));
        animal.researchTypes[1] = Constants::getReasearchName(getRequiredText(Column::RESEARCH_2, pRow));
        animal.displayId = getIntValue(Column::DISPLAY_ID, pRow);
        pRead.push_back(std::move(animal));
    };
    const auto complete = [pSource](std::vector<AnimalStruct>& pRead) {
        if (pRead.size() != static_cast<std::size_t>(Constants::NUMBER_OF_CIV_TYPE)) {
            engine::Log::error(std::string(pSource) + ": " + std::to_string(pRead.size()) + " species for " +
                               std::to_string(Constants::NUMBER_OF_CIV_TYPE) + "; the table stays as it was");
            return false;
        }
        std::ranges::stable_sort(pRead, {}, &AnimalStruct::civType);
        return true;
    };
    if (!SheetRows::replaceIfRead(pSource, pRows, listOfAnimalStruct, readRow, complete)) {
        return false;
    }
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
    const auto names = SheetNames::read<Constants::CIV_TYPES>(doubts, pRows, Column::NAME, "species");
    SheetNames::expectEachOnce(doubts, names, "species");
    SheetNames::read<Constants::GROUND_TYPE>(doubts, pRows, Column::GROUND_TYPE_PREF, "ground");
    SheetNames::read<Constants::RESEARCH_TYPES>(doubts, pRows, Column::RESEARCH_1, "research");
    SheetNames::read<Constants::RESEARCH_TYPES>(doubts, pRows, Column::RESEARCH_2, "research");
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        const auto where = pWhere + " (" + SheetCell::text(pRow, Column::NAME).value_or("?") + ")";
        for (const auto column : {Column::FAV_RESOURCES, Column::LOADOUT_RESOURCES}) {
            SheetNames::expectResourceList(doubts, SheetCell::text(pRow, column).value_or(""),
                                           where + ", " + std::string(column));
        }
        // A faction's growth divides by its food less the one a REDUCE_FOOD takes.
        if (getIntValue(Column::FOOD, pRow) < 2) {
            doubts.doubt(where + ": a food below 2 leaves a faction that saves food nothing to grow by");
        }
        const int survival = getIntValue(Column::SURVIVAL_BASE, pRow);
        if (survival < 1 || survival > 100) {
            doubts.doubt(where + ": a survival of " + std::to_string(survival) + " is no percentage");
        }
        const float critical = getFloatValue(Column::CRITICAL_PROD, pRow);
        const float speed = getFloatValue(Column::BONUS_TIME_PROD, pRow);
        if (critical < 0 || critical >= 1 || speed < 0 || speed >= 1) {
            doubts.doubt(where + ": the critical chance and the time bonus are shares below 1");
        }
        if (getIntValue(Column::ASCENSION_SPEED, pRow) <= 0) {
            doubts.doubt(where + ": a species that brings no ascension can never rise");
        }
    });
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
