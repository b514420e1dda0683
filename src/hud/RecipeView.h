#pragma once
// The recipe drop-down of the structure panel: each recipe of the building as a line of resource icons, red
// where its level does not unlock it yet or the stock cannot pay its inputs; picking an unlocked one switches the
// building to it.

#include "platform/core/Component.h"

#include <string>

class AllResourcesText;
class ArtificialStructure;
class Recipe;

namespace engine {
class Dropdown;
}

class RecipeView : public engine::Component {
public:
    engine::Dropdown* dropDownRecip = nullptr;
    AllResourcesText* recipeInText = nullptr;
    AllResourcesText* recipeOutText = nullptr;
    ArtificialStructure* currentStructure = nullptr;
    int oldIndex = 0;

    void displayRecipes(ArtificialStructure& pStructure);
    static std::string getRecip(const Recipe& pRecipe);
    void selectRecipe(int pIndex);
    // The drop-down's change.
    void changeRecipe();
    // The panel lets go of a structure it stops showing.
    void forget() { currentStructure = nullptr; }
};
