#include "data/RecipesSO.h"

#include "data/SheetCell.h"
#include "data/SheetDoubts.h"
#include "data/SheetNames.h"
#include "data/SheetRows.h"
#include "model/Recipe.h"
#include "platform/core/Log.h"

#include <algorithm>

bool RecipesSO::DoSomethingWithTheData(const Rows& pRows, std::string_view pSource)
{
    std::vector<RecipeStruct> imported;
    const bool read = SheetRows::readEach(pSource, pRows, [&imported](const Row& pRow) {
        RecipeStruct recipe;
        recipe.name = Constants::getRecipeName(getRequiredText("Name", pRow));
        recipe.structureName = Constants::getStructureName(getRequiredText("StructureName", pRow));
        recipe.inResources = getResourcesList<Resource>(getTextValue("InResources", pRow));
        recipe.outResources = getResourcesList<Resource>(getRequiredText("OutResources", pRow));
        recipe.unlockLevel = getIntValue("UnlockLevel", pRow);
        recipe.isDefault = getBoolValue("isDefault", pRow);
        imported.push_back(std::move(recipe));
    });
    if (read) {
        listOfRecipeStruct = std::move(imported);
    }
    return read;
}

int RecipesSO::checkWorksheetRows(const Rows& pRows, std::string_view pSource)
{
    SheetDoubts doubts(pSource);
    if (!doubts.haveRowShape(pRows)) {
        return doubts.count();
    }
    const auto names = SheetNames::read<Constants::RECIPE_NAMES>(doubts, pRows, "Name", "recipe");
    SheetNames::expectEachOnce(doubts, names, "recipe");
    for (std::size_t i = 0; i < pRows.size(); ++i) {
        const auto& row = pRows[i];
        const auto where = "row " + std::to_string(i + 1) + " (" + SheetCell::text(row, "Name").value_or("?") + ")";
        const auto building = SheetCell::text(row, "StructureName");
        if (building && !SheetNames::isBuilding(*building)) {
            doubts.doubt(where + ": \"" + *building + "\" is no building of the player");
        }
        for (const char* column : {"InResources", "OutResources"}) {
            SheetNames::expectResourceList(doubts, SheetCell::text(row, column).value_or(""), where + ", " + column);
        }
        if (SheetCell::words(SheetCell::text(row, "OutResources").value_or("")).empty()) {
            doubts.doubt(where + ": the recipe makes nothing");
        }
    }
    return doubts.count();
}

RecipesSO::RecipeStruct RecipesSO::getRecipStructFromName(Constants::RECIPE_NAMES pName) const
{
    const auto found = std::ranges::find(listOfRecipeStruct, pName, &RecipeStruct::name);
    if (found != listOfRecipeStruct.end()) {
        return *found;
    }
    engine::Log::error("Y a pas de recette " + std::string(Constants::toName(pName)));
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
        if (row.structureName != pStructure || row.unlockLevel > pLevel || row.outResources.empty()) {
            continue;
        }
        const auto product = row.outResources.front().PrimaryType();
        if (std::ranges::find(products, product) == products.end()) {
            products.push_back(product);
        }
    }
    return products;
}
