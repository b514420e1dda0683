/*
 * Turns the rows of the species sheet into a table ordered by species, and answers lookups from
 * it. The import builds a new list row by row, refuses a repeated species or a wrong count, and
 * sorts the list so that a species' enum value is its index; the lookups rely on that order. The
 * strict check goes over the same columns but fills no table: it gathers doubts and returns their
 * count. The text keys at the end are made from the enum value alone and need no loaded table.
 */
#include "data/AnimalsSO.h"

#include "data/CellError.h"
#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "model/GameInfo.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn FOOD = SheetColumn::number("Food", 0, 1000);
    static constexpr SheetColumn FAV_RESOURCES = SheetColumn::quantities("FavResources", 0, 10000);
    static constexpr SheetColumn BONUS_TIME_PROD = SheetColumn::number("BonusTimeProd", 0, 1);
    static constexpr SheetColumn GROUND_TYPE_PREF{"GroundTypePref"};
    static constexpr SheetColumn SURVIVAL_BASE = SheetColumn::number("SurvivalBase", 0, 100);
    static constexpr SheetColumn TECHNO = SheetColumn::number("Techno", 0, 1000);
    static constexpr SheetColumn MILITARY = SheetColumn::number("Military", 0, 1000);
    static constexpr SheetColumn CONTACT = SheetColumn::number("Contact", 0, 100);
    static constexpr SheetColumn ABANDON = SheetColumn::number("Abandon", 0, 100);
    static constexpr SheetColumn ASCENSION_SPEED = SheetColumn::number("AscensionSpeed", 0, 1000);
    static constexpr SheetColumn HOSTILITY = SheetColumn::number("Hostility", 0, 100);
    static constexpr SheetColumn SUSCEPTIBILITY = SheetColumn::number("Susceptibility", 0, 100);
    static constexpr SheetColumn CRITICAL_PROD = SheetColumn::number("CriticalProd", 0, 1);
    static constexpr SheetColumn LOADOUT_RESOURCES = SheetColumn::quantities("LoadoutResources", 0, 10000);
    static constexpr SheetColumn RESEARCH_1{"Research_1"};
    static constexpr SheetColumn RESEARCH_2{"Research_2"};
    static constexpr SheetColumn DISPLAY_ID = SheetColumn::number("DisplayId", 0, 15);
    // Both the import's clamping and the check's range pass are given this array, so a column left
    // out of it escapes both.
    static constexpr SheetColumn ALL[] = {
        NAME,           FOOD,          FAV_RESOURCES,     BONUS_TIME_PROD, GROUND_TYPE_PREF, SURVIVAL_BASE,
        TECHNO,         MILITARY,      CONTACT,           ABANDON,         ASCENSION_SPEED,  HOSTILITY,
        SUSCEPTIBILITY, CRITICAL_PROD, LOADOUT_RESOURCES, RESEARCH_1,      RESEARCH_2,       DISPLAY_ID};
};

// A list the rules read the first entry of: empty is outside the grammar.
std::vector<Resource> requiredList(std::string_view pColumn, const PGScriptableObject::Row& pRow)
{
    // The cell's text is kept beside the parsed list so that the error can quote it as written.
    const auto text = PGScriptableObject::getRequiredText(pColumn, pRow);
    auto list = PGScriptableObject::getResourcesList<Resource>(text);
    if (list.empty()) {
        throw CellError(std::string(pColumn), text, "a species needs at least one resource here");
    }
    return list;
}

}  // namespace

// Returns true once the new table is in place. On false the running game is not told to update,
// since its species have not changed.
bool AnimalsSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    const auto readRow = [](const Row& pRow, std::vector<AnimalStruct>& pRead) {
        AnimalStruct animal;
        animal.civType = Constants::getAnimalName(getRequiredText(Column::NAME, pRow));
        // The name is taken back from the enum value, not from the cell, so it has the spelling
        // toName gives.
        animal.name = std::string(Constants::toName(animal.civType));
        // pRead holds the rows accepted so far. Without this test, a sheet with one species twice
        // and another left out would still pass the count below.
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
        // A gap would shift the rows after it: with species 1 left out, species 2 would sit at
        // index 1 and row() would return the wrong one.
        if (pRead.size() != static_cast<std::size_t>(Constants::NUMBER_OF_CIV_TYPE)) {
            engine::Log::error(std::string(pSource) + ": " + std::to_string(pRead.size()) + " species for " +
                               std::to_string(Constants::NUMBER_OF_CIV_TYPE) + "; the table stays as it was");
            return false;
        }
        // The sheet may list the species in any order. Rows for species 2, 0 and 1 end up as 0, 1,
        // 2, each at the index row() looks up.
        std::ranges::stable_sort(pRead, {}, &AnimalStruct::civType);
        return true;
    };
    if (!SheetRows::replaceIfRead(pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), listOfAnimalStruct,
                                  readRow, complete)) {
        return false;
    }
    // A game in progress reads its species anew: the production modifiers of its buildings follow.
    if (auto* game = GameInfo::Instance()) {
        game->UpdateProdLevelForCiv();
    }
    return true;
}

// Works on the rows as given, not on clamped ones, so a number out of range is still there to be
// reported. The result is the number of doubts, 0 when there are none.
int AnimalsSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    // The checks below look cells up by column, so they are skipped when the rows lack the
    // expected shape.
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetRanges::refuse(doubts, pRows, Column::ALL);
    // Only these names are kept, for the test that each species comes once; grounds and researches
    // may be shared between species.
    const auto names = SheetNames::read<Constants::CIV_TYPES>(doubts, pRows, Column::NAME, "species");
    SheetNames::expectEachOnce(doubts, names, "species");
    SheetNames::read<Constants::GROUND_TYPE>(doubts, pRows, Column::GROUND_TYPE_PREF, "ground");
    SheetNames::read<Constants::RESEARCH_TYPES>(doubts, pRows, Column::RESEARCH_1, "research");
    SheetNames::read<Constants::RESEARCH_TYPES>(doubts, pRows, Column::RESEARCH_2, "research");
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        // The species' name is added to the place in the sheet; a row without one shows "(?)".
        const auto where = pWhere + " (" + SheetCell::text(pRow, Column::NAME).value_or("?") + ")";
        for (const auto column : {Column::FAV_RESOURCES, Column::LOADOUT_RESOURCES}) {
            SheetNames::expectResourceList(doubts, SheetCell::text(pRow, column).value_or(""),
                                           where + ", " + std::string(column));
        }
        // A faction's growth divides by its food less the one a REDUCE_FOOD takes.
        if (getIntValue(Column::FOOD, pRow) < 2) {
            // With a food of 1, the one taken leaves 0 as the divisor; a food of 2 still leaves 1.
            doubts.doubt(where + ": a food below 2 leaves a faction that saves food nothing to grow by");
        }
        const int survival = getIntValue(Column::SURVIVAL_BASE, pRow);
        // Narrower than the column's range, which starts at 0: a survival of 0 passes there and is
        // caught here.
        if (survival < 1 || survival > 100) {
            doubts.doubt(where + ": a survival of " + std::to_string(survival) + " is no percentage");
        }
        const float critical = getFloatValue(Column::CRITICAL_PROD, pRow);
        const float speed = getFloatValue(Column::BONUS_TIME_PROD, pRow);
        // The column ranges include 1, this test does not: 0.99 passes and 1 raises a doubt.
        if (critical < 0 || critical >= 1 || speed < 0 || speed >= 1) {
            doubts.doubt(where + ": the critical chance and the time bonus are shares below 1");
        }
        if (getIntValue(Column::ASCENSION_SPEED, pRow) <= 0) {
            doubts.doubt(where + ": a species that brings no ascension can never rise");
        }
    });
    return doubts.count();
}

// The pointer leads into listOfAnimalStruct, so it must not be kept across an import that replaces
// the table.
const AnimalsSO::AnimalStruct* AnimalsSO::row(Constants::CIV_TYPES pType) const
{
    // An empty table is tested before the index, so it gives null for every type instead of
    // throwing.
    if (listOfAnimalStruct.empty()) {
        engine::Log::once(engine::LogLevel::Error, "The species table is empty; " +
                                                       std::string(Constants::toName(pType)) +
                                                       " reads as an empty row");
        return nullptr;
    }
    const auto index = static_cast<int>(pType);
    // With 8 rows, 0 to 7 pass while -1 and 8 throw.
    if (index < 0 || index >= static_cast<int>(listOfAnimalStruct.size())) {
        throw std::out_of_range("no species row at " + std::to_string(index));
    }
    return &listOfAnimalStruct[static_cast<std::size_t>(index)];
}

// Returns a copy of the whole row, which stays valid after a new import; an empty table gives a
// default row.
AnimalsSO::AnimalStruct AnimalsSO::getAnimalStruct(Constants::CIV_TYPES pType) const
{
    const auto* found = row(pType);
    return found ? *found : AnimalStruct{};
}

// An empty table gives 0, which is also a valid display id, so the result alone does not tell the
// two apart.
int AnimalsSO::getDisplayId(Constants::CIV_TYPES pType) const
{
    const auto* found = row(pType);
    return found ? found->displayId : 0;
}

// Sorts a copy, because row() needs the stored table to stay in species order. Species with equal
// display ids keep that order between them.
std::vector<AnimalsSO::AnimalStruct> AnimalsSO::getListOfAnimalStructByDisplayId() const
{
    auto sorted = listOfAnimalStruct;
    std::ranges::stable_sort(sorted, {}, &AnimalStruct::displayId);
    return sorted;
}

// Species 3 gives "FACTION_3". The key follows the enum's number, so renumbering the species would
// lead to other texts.
std::string AnimalsSO::nameKey(Constants::CIV_TYPES pType)
{
    return "FACTION_" + std::to_string(static_cast<int>(pType));
}

// Species 3 gives "FACTION_3_STORY".
std::string AnimalsSO::storyKey(Constants::CIV_TYPES pType)
{
    return nameKey(pType) + "_STORY";
}

// Here the addition goes in front: species 3 gives "ENCYCLOPEDIA_FACTION_3".
std::string AnimalsSO::encyclopediaKey(Constants::CIV_TYPES pType)
{
    return "ENCYCLOPEDIA_" + nameKey(pType);
}
