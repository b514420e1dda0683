#pragma once
// The data hub: the one component that publishes the game's data assets to the rest of the program, kept from the
// title scene for the whole run (the first instance wins; a later copy destroys itself and its own assets).

#include "data/GameDataAssets.h"
#include "platform/core/Singleton.h"

class ScriptableObjectManager : public engine::FirstInstanceWins<ScriptableObjectManager>, public GameDataAssets {
protected:
    // Survives scene loads and fills its assets from the shipped tables, through the import entry points.
    void awake() override;
};
