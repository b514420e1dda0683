/*
 * Turns a recipe row into a payment and its scaled outputs. The overloads of
 * getAndTransformeResource form a chain: the one without a stock looks up the current game's, the
 * one returning an optional supplies a fresh vector, and the one filling a caller's vector pays
 * and scales. A refusal travels back up as false, then nullopt.
 */
#include "model/Recipe.h"

#include "data/ScriptableObjectManager.h"
#include "model/AllResources.h"
#include "model/GameInfo.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// isDefault reads recipeStruct because pRow has been moved from by then; this relies on
// recipeStruct being declared first.
Recipe::Recipe(RecipesSO::RecipeStruct pRow) : recipeStruct(std::move(pRow)), isDefault(recipeStruct.isDefault) {}

RecipesSO::RecipeStruct Recipe::getRecipeStruct(Constants::RECIPE_NAMES pName)
{
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->recipeSo) {
        engine::Log::error("No recipe table to read " + std::string(Constants::toName(pName)) + " from");
        return {};
    }
    return hub->recipeSo->getRecipStructFromName(pName);
}

std::optional<std::vector<Resource>> Recipe::getAndTransformeResource(int pQtyMultiplicator) const
{
    auto* game = GameInfo::Instance();
    if (!game) {
        engine::Log::error("No game in progress to pay " + std::string(Constants::toName(recipeStruct.name)) + " from");
        return std::nullopt;
    }
    return getAndTransformeResource(pQtyMultiplicator, game->allResources);
}

std::optional<std::vector<Resource>> Recipe::getAndTransformeResource(int pQtyMultiplicator, AllResources& pStock) const
{
    std::vector<Resource> outputs;
    if (!getAndTransformeResource(pQtyMultiplicator, pStock, outputs)) {
        return std::nullopt;
    }
    return outputs;
}

bool Recipe::getAndTransformeResource(int pQtyMultiplicator, AllResources& pStock, std::vector<Resource>& outputs) const
{
    outputs.clear();
    // A recipe without inputs skips the purchase and succeeds whatever the stock holds. A refused
    // payment leaves outputs empty.
    if (!recipeStruct.inResources.empty() && !pStock.buyWithPrimaryResources(recipeStruct.inResources)) {
        return false;
    }
    outputs.reserve(recipeStruct.outResources.size());
    for (const auto& output : recipeStruct.outResources) {
        // Stored as made, the stock they are added to clamps; worked out wide so a big multiplier cannot wrap.
        const auto quantity = static_cast<std::int64_t>(output.Quantity()) * pQtyMultiplicator;
        // 3 units times 4 stores 12; 2,000,000,000 times 2 is stored as 2,147,483,647.
        outputs.emplace_back(output.PrimaryType(),
                             static_cast<int>(std::clamp<std::int64_t>(quantity, std::numeric_limits<int>::min(),
                                                                       std::numeric_limits<int>::max())));
    }
    return true;
}
