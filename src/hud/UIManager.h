#pragma once
// Switches the groups of the in-game HUD: the planet's info bar, the top bar, the common group, the slot menu
// with its home circle menu, and the whole HUD against the cinematic borders.

#include "model/Subscription.h"
#include "platform/core/Component.h"

class BottomPlanetUI;
class SlotMenu;

namespace engine {
class GameObject;
}

class UIManager : public engine::Component {
public:
    // Null once its scene is gone.
    static inline UIManager* Instance = nullptr;

    void setBottomUIActive(bool pActive);
    void setCommonUIActive(bool pActive);
    void setCinematicMode(bool pValue);
    bool isInCinematicMode() const { return cinematicMode; }
    // Acts only on a change of the home circle menu's visibility: showing refreshes the planet HUD, hiding hides
    // the menu and the info bar.
    void setPlanetUIActive(bool pActive);
    // The planet HUD refresh; off the planet screen or outside NORMAL it only hides the home circle menu.
    void displayPlanetUI();
    void initTopUI();
    void UpdateTags();
    // Planet HUD refreshes that went through (tests follow the HUD by it).
    int getNbPlanetUIRefreshes() const { return planetUIRefreshes; }

    BottomPlanetUI* bottomPlanetUI = nullptr;
    engine::GameObject* topUI = nullptr;
    engine::GameObject* communUI = nullptr;
    engine::GameObject* simulationTimer = nullptr;
    SlotMenu* circleUI = nullptr;
    engine::GameObject* ressourceUI = nullptr;
    engine::GameObject* cinematicBorder = nullptr;
    engine::GameObject* gameUI = nullptr;

    // What the main camera last asked for.
    bool planetUIActive = false;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void hideHomeMenu();
    bool homeMenuShown() const;

    bool cinematicMode = false;
    int planetUIRefreshes = 0;
    Subscription mScreenChanged;
    Subscription mPlanetColonized;
};
