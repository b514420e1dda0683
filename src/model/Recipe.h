#pragma once
// One transformation a building can run: it pays its inputs from the player's stock and yields its outputs, scaled
// by the building's output. A recipe holds nothing but its row.

#include "data/RecipesSO.h"
#include "model/Resource.h"

#include <optional>
#include <vector>

class AllResources;

class Recipe {
public:
    // An empty recipe.
    Recipe() = default;
    // The row's copy; IsDefault starts as the row says.
    explicit Recipe(RecipesSO::RecipeStruct pRow);

    Constants::RECIPE_NAMES getName() const { return recipeStruct.name; }
    const std::vector<Resource>& getInResources() const { return recipeStruct.inResources; }
    const std::vector<Resource>& getOutResources() const { return recipeStruct.outResources; }
    // The building's level reaches the row's.
    bool isUnlocked(int pLevel) const { return pLevel >= recipeStruct.unlockLevel; }
    bool IsDefault() const { return isDefault; }
    void setIsDefault(bool pValue) { isDefault = pValue; }
    const RecipesSO::RecipeStruct& RecipeStruct() const { return recipeStruct; }
    void setRecipeStruct(RecipesSO::RecipeStruct pRow) { recipeStruct = std::move(pRow); }

    // The recipe table's row of that name (its first row when none has it).
    static RecipesSO::RecipeStruct getRecipeStruct(Constants::RECIPE_NAMES pName);

    // Pays the inputs from pStock, all or nothing and once whatever the multiplier, and returns the outputs times
    // pQtyMultiplicator, stored as they are; nothing, with nothing paid, when the stock cannot cover the inputs. The
    // outputs are the caller's to add to a stock.
    std::optional<std::vector<Resource>> getAndTransformeResource(int pQtyMultiplicator, AllResources& pStock) const;
    // The same into pOutputs (emptied first), whose storage a production reuses; false when nothing was paid.
    bool getAndTransformeResource(int pQtyMultiplicator, AllResources& pStock, std::vector<Resource>& pOutputs) const;
    // The same from the stock of the game in progress; nothing, with a log, when no game is.
    std::optional<std::vector<Resource>> getAndTransformeResource(int pQtyMultiplicator) const;

private:
    RecipesSO::RecipeStruct recipeStruct;
    bool isDefault = false;
};
