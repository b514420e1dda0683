/*
 * Turns worksheet rows into a list of recipes and answers look-ups on it by recipe name, by
 * building and by building level. The import and the strict check work from the same column
 * definitions, so a column's range is stated once for both. The check is static and only counts
 * doubts, leaving the loaded recipes alone. The look-ups scan the list from its start, so the
 * order of the rows decides the order of results and which recipe serves as the fallback.
 */
#include "data/RecipesSO.h"

#include "data/SheetCell.h"
#include "data/SheetColumn.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRanges.h"
#include "data/SheetRows.h"
#include "model/Recipe.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace {

// The columns of its rows with the ranges of their numbers, read by the import and by the strict check alike.
struct Column {
    static constexpr SheetColumn NAME{"Name"};
    static constexpr SheetColumn STRUCTURE_NAME{"StructureName"};
    static constexpr SheetColumn IN_RESOURCES = SheetColumn::quantities("InResources", 0, 100000);
    static constexpr SheetColumn OUT_RESOURCES = SheetColumn::quantities("OutResources", 0, 100000);
    static constexpr SheetColumn UNLOCK_LEVEL = SheetColumn::number("UnlockLevel", 0, 100);
    static constexpr SheetColumn IS_DEFAULT{"isDefault"};
    // Both the range step of the import and that of the check receive just this list, so a new
    // numeric column must be added here or its range is applied in neither.
    static constexpr SheetColumn ALL[] = {NAME, STRUCTURE_NAME, IN_RESOURCES, OUT_RESOURCES, UNLOCK_LEVEL, IS_DEFAULT};
};

}  // namespace

bool RecipesSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    // The rows go through the ranges before the lambda reads a cell. The lambda appends to pRead
    // and never touches listOfRecipeStruct itself, so a reader that throws halfway has not left a
    // partial recipe in the live list.
    return SheetRows::replaceIfRead(
        pSource, SheetRanges::clamped(pSource, pRows, Column::ALL), listOfRecipeStruct,
        [](const Row& pRow, std::vector<RecipeStruct>& pRead) {
            RecipeStruct recipe;
            recipe.name = Constants::getRecipeName(getRequiredText(Column::NAME, pRow));
            recipe.structureName = Constants::getStructureName(getRequiredText(Column::STRUCTURE_NAME, pRow));
            recipe.inResources = getResourcesList<Resource>(getTextValue(Column::IN_RESOURCES, pRow));
            recipe.outResources = getResourcesList<Resource>(getRequiredText(Column::OUT_RESOURCES, pRow));
            recipe.unlockLevel = getIntValue(Column::UNLOCK_LEVEL, pRow);
            recipe.isDefault = getBoolValue(Column::IS_DEFAULT, pRow);
            pRead.push_back(std::move(recipe));
        });
}

int RecipesSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    // The later steps walk the rows and their cells, so a sheet of the wrong shape ends the check
    // here.
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    SheetRanges::refuse(doubts, pRows, Column::ALL);
    const auto names = SheetNames::read<Constants::RECIPE_NAMES>(doubts, pRows, Column::NAME, "recipe");
    SheetNames::expectEachOnce(doubts, names, "recipe");
    SheetDoubts::eachRow(pRows, [&](const Row& pRow, const std::string& pWhere) {
        const auto where = pWhere + " (" + SheetCell::text(pRow, Column::NAME).value_or("?") + ")";
        const auto building = SheetCell::text(pRow, Column::STRUCTURE_NAME);
        if (building && !SheetNames::isBuilding(*building)) {
            doubts.doubt(where + ": \"" + *building + "\" is no building of the player");
        }
        for (const auto column : {Column::IN_RESOURCES, Column::OUT_RESOURCES}) {
            SheetNames::expectResourceList(doubts, SheetCell::text(pRow, column).value_or(""),
                                           where + ", " + std::string(column));
        }
        // A missing cell is turned into empty text first, so it meets the same test as a blank
        // one.
        if (SheetCell::words(SheetCell::text(pRow, Column::OUT_RESOURCES).value_or("")).empty()) {
            doubts.doubt(where + ": the recipe makes nothing");
        }
    });
    return doubts.count();
}

RecipesSO::RecipeStruct RecipesSO::getRecipStructFromName(Constants::RECIPE_NAMES pName) const
{
    const auto found = std::ranges::find(listOfRecipeStruct, pName, &RecipeStruct::name);
    if (found != listOfRecipeStruct.end()) {
        return *found;
    }
    engine::Log::error("Y a pas de recette " + std::string(Constants::toName(pName)));
    // The fallback below calls front(), which is undefined on an empty vector, so this test has to
    // come first.
    if (listOfRecipeStruct.empty()) {
        return {};
    }
    return listOfRecipeStruct.front();
}

std::vector<Recipe> RecipesSO::getListOfRecipesForStructure(Constants::STRUCTURE_NAMES pStructure) const
{
    std::vector<Recipe> recipes;
    for (const auto& row : listOfRecipeStruct) {
        if (row.structureName == pStructure) {
            recipes.emplace_back(row);
        }
    }
    return recipes;
}

std::vector<Recipe> RecipesSO::getListOfRecipesUnlockedForStructure(Constants::STRUCTURE_NAMES pStructure,
                                                                    int pLevel) const
{
    std::vector<Recipe> recipes;
    for (const auto& row : listOfRecipeStruct) {
        // The bound is inclusive: with unlock levels 0, 2 and 3, a building of level 2 gets the
        // first two.
        if (row.structureName == pStructure && row.unlockLevel <= pLevel) {
            recipes.emplace_back(row);
        }
    }
    return recipes;
}

std::vector<Constants::RESOURCE_TYPES>
RecipesSO::getListOfResourceTypeProductForStructure(Constants::STRUCTURE_NAMES pStructure, int pLevel) const
{
    std::vector<Constants::RESOURCE_TYPES> products;
    for (const auto& row : listOfRecipeStruct) {
        // Skipping rows without outputs also protects the front() call below.
        if (row.structureName != pStructure || row.unlockLevel > pLevel || row.outResources.empty()) {
            continue;
        }
        const auto product = row.outResources.front().PrimaryType();
        // Searching the result keeps first-seen order: rows whose first outputs are A, B, A give
        // A, B.
        if (std::ranges::find(products, product) == products.end()) {
            products.push_back(product);
        }
    }
    return products;
}
