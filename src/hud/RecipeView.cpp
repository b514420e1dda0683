/*
 * Fills the recipe drop-down for one structure and carries the player's pick back to it.
 * displayRecipes binds the structure and builds the lines; changeRecipe reads the picked line,
 * applies or refuses it, then has the planet view and the panel refreshed. Both go through
 * selectRecipe, which records the index in oldIndex, the one a refused pick returns to. A line's
 * position is the recipe's index in the structure, so the two lists must keep the same order.
 */
#include "hud/RecipeView.h"

#include "data/LocalisationDatabase.h"
#include "hud/AllResourcesText.h"
#include "hud/ScreenUI.h"
#include "model/AllResources.h"
#include "model/ArtificialStructure.h"
#include "model/GameInfo.h"
#include "model/Recipe.h"
#include "model/Slot.h"
#include "planet/PlanetView.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "screens/InfoUI.h"

#include <vector>

namespace {

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

constexpr const char* RED = "<color=#FF0000>";
constexpr const char* END = "</color>";

}  // namespace

std::string RecipeView::getRecip(const Recipe& pRecipe)
{
    const std::string outs = AllResourcesText::getBasicStringFromResources(&pRecipe.getOutResources());
    if (pRecipe.getInResources().empty()) {
        return text("GENERATE") + " -> " + outs;
    }
    std::string ins = AllResourcesText::getBasicStringFromResources(&pRecipe.getInResources());
    const GameInfo* game = GameInfo::Instance();
    // With no game to ask, the inputs count as unpayable and turn red too.
    if (!game || !game->allResources.HaveEnoughResourcesFor(pRecipe.getInResources())) {
        ins = RED + ins + END;
    }
    return text("TRANSFORM") + " " + ins + " -> " + outs;
}

void RecipeView::displayRecipes(ArtificialStructure& pStructure)
{
    currentStructure = &pStructure;
    if (!dropDownRecip) {
        return;
    }
    dropDownRecip->clearOptions();
    const std::vector<Recipe>& recipes = pStructure.ListOfRecipe();
    std::vector<std::string> lines;
    // Stays -1 when the structure has no current recipe; no line is selected here then.
    int current = -1;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const Recipe& recipe = recipes[i];
        std::string line = getRecip(recipe);
        // Locked recipes stay in the list, since leaving one out would shift the index of each
        // line after it. One with unlockLevel 3 ends in the level text and 3, in brackets.
        if (!recipe.isUnlocked(pStructure.getLevel())) {
            line = RED + line + "(" + text("lvl") + std::to_string(recipe.RecipeStruct().unlockLevel) + ")" + END;
        }
        lines.push_back(std::move(line));
        if (pStructure.CurrentRecipe() && i == static_cast<std::size_t>(pStructure.CurrentRecipeIndex())) {
            current = static_cast<int>(i);
        }
    }
    dropDownRecip->addOptions(lines);
    if (current >= 0) {
        selectRecipe(current);
    }
}

void RecipeView::selectRecipe(int pIndex)
{
    oldIndex = pIndex;
    if (!dropDownRecip) {
        return;
    }
    // Set without notice, as a notified change would lead back into changeRecipe.
    dropDownRecip->setValueWithoutNotify(pIndex);
    const Recipe* recipe = currentStructure ? currentStructure->getRecipe(pIndex) : nullptr;
    if (engine::Label* caption = dropDownRecip->caption(); caption && recipe) {
        caption->setText(getRecip(*recipe));
    }
}

void RecipeView::changeRecipe()
{
    ArtificialStructure* structure = currentStructure;
    // A preview from the build menu stands on no slot: browsing its recipes changes nothing.
    if (!structure || !dropDownRecip || !structure->parentSlot || structure->parentSlot->structure.get() != structure) {
        return;
    }
    const int picked = dropDownRecip->value();
    const Recipe* recipe = structure->getRecipe(picked);
    // The drop-down already holds the refused index, while oldIndex still holds the one before it.
    // With oldIndex 0 and a locked pick 2, structure and drop-down both go back to 0.
    if (!recipe || !recipe->isUnlocked(structure->getLevel())) {
        structure->selectRecipe(oldIndex);
        selectRecipe(oldIndex);
    } else {
        structure->selectRecipe(picked);
        selectRecipe(picked);
    }
    if (PlanetView::Instance) {
        PlanetView::Instance->UpdateCivView(*structure->parentSlot);
    }
    if (ScreenUI::Instance && ScreenUI::Instance->infoUI) {
        ScreenUI::Instance->infoUI->updateInfo();
    }
}
