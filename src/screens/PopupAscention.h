#pragma once
// The ascension popup: the player's level with its name and the species' portrait, a ring of the points owned
// towards the next level, and the buy button once they are enough (never at the last level nor in a tutorial).
// A purchase turns it to the new level's page: the science units granted and a button per structure the level
// opens, each a link to its entry. Closing after a purchase plays the planet's level-up animation.

#include "screens/Popup.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace engine

class AllResourcesText;

class PopupAscention : public Popup {
public:
    // The popup over pOverlay, hidden, with as many structure buttons as the most structures a level opens.
    static PopupAscention& build(engine::Transform& pOverlay);

    static constexpr float NEW_LEVEL_DELAY = 0.7f;
    static constexpr float LEVEL_PUNCH = 0.5f;
    static constexpr float LEVEL_PUNCH_SECONDS = 0.5f;
    static constexpr float POPUP_PUNCH = 0.1f;
    static constexpr float POPUP_PUNCH_SECONDS = 0.8f;
    static constexpr float STRUCTURE_GROW_SECONDS = 0.5f;
    static constexpr float STRUCTURE_STAGGER = 0.2f;

    // Refused while a popup holds the input.
    void display();
    void initDisplay();
    void displayUpgradeButton();
    void BuyAscensionLevel();
    void displayNewLevel();
    void closeAfterLevelUp();
    void desactive() override;

    static inline PopupAscention* instance = nullptr;
    engine::Button* upgradeButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Image* factionImage = nullptr;
    engine::Label* levelText = nullptr;
    engine::Label* levelNameText = nullptr;
    bool mustPlayLevelUpAnimation = false;
    AllResourcesText* nextLevel = nullptr;
    engine::GameObject* AscentionGroup = nullptr;
    engine::GameObject* newLevelGroup = nullptr;
    std::vector<engine::Button*> listOfStructuresUnlocked;
    AllResourcesText* scienceOptained = nullptr;
    // The ring around the level: the share of the next level's price the player holds.
    engine::Image* gaugeFill = nullptr;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void showLevelName();
};
