#pragma once
// The recipe table (worksheet "Recipes"): what each building can turn into what, per production, from which
// level, and the recipe it falls back to when the chosen one cannot be paid.

#include "data/PGScriptableObject.h"
#include "model/Resource.h"

#include <string_view>
#include <vector>

class Recipe;

class RecipesSO : public PGScriptableObject {
public:
    struct RecipeStruct {
        Constants::RECIPE_NAMES name = Constants::RECIPE_NAMES::REC_PAPER;
        // The building that runs it.
        Constants::STRUCTURE_NAMES structureName = Constants::STRUCTURE_NAMES::NONE;
        // Paid once per production; empty for a recipe that costs nothing.
        std::vector<Resource> inResources;
        // Per production and per unit of the building's output; the first is the recipe's product.
        std::vector<Resource> outResources;
        // The lowest level of the building that may run it.
        int unlockLevel = 0;
        bool isDefault = false;
    };

    std::vector<RecipeStruct> listOfRecipeStruct;

    static constexpr std::string_view WORKSHEET = "Recipes";

    // A row without "Name", "StructureName" or "OutResources", or with a cell outside the grammar, refuses the
    // whole import and the recipes stay as they were.
    bool DoSomethingWithTheData(const Rows& pRows, std::string_view pSource = WORKSHEET);
    // --check-data's stricter eye: every recipe once, run by a building of the player, with real resource names
    // and at least one product. Returns how many doubts were reported.
    static int checkWorksheetRows(const Rows& pRows, std::string_view pSource);

    // The first row of that name; none is logged and gives row 0, and an empty table an empty row.
    RecipeStruct getRecipStructFromName(Constants::RECIPE_NAMES pName) const;
    // A new recipe per row of the building, in table order; the second form only those its level may run.
    std::vector<Recipe> getListOfRecipesForStructure(Constants::STRUCTURE_NAMES pStructure) const;
    std::vector<Recipe> getListOfRecipesUnlockedForStructure(Constants::STRUCTURE_NAMES pStructure, int pLevel) const;
    // The products (first outputs) of the recipes the building's level may run, each type once, in table order.
    std::vector<Constants::RESOURCE_TYPES>
    getListOfResourceTypeProductForStructure(Constants::STRUCTURE_NAMES pStructure, int pLevel) const;
};
