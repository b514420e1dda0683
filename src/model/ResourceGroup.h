#pragma once
// A named list of resources: one start loadout of the custom game, titled by the text key "Loadout_" + name.

#include "model/Resource.h"

#include <string>
#include <vector>

struct ResourceGroup {
    std::string name;
    std::vector<Resource> listOfResources;

    // The text key of the group's title in the custom-game chooser.
    std::string textKey() const { return "Loadout_" + name; }
};
