#pragma once
// The HUD switches the planet scene drives, at their least: it keeps what it was told to show, and shows the home
// ring of the slot menu only on the planet screen in the NORMAL input state.

#include "platform/core/Component.h"

class UIManager : public engine::Component {
public:
    static inline UIManager* Instance = nullptr;

    bool isInCinematicMode() const { return cinematicMode; }
    // Acts only when the home ring's visibility differs: shown through displayPlanetUI, or hidden.
    void setPlanetUIActive(bool pActive);
    void setBottomUIActive(bool pActive) { bottomUIActive = pActive; }
    void setCommonUIActive(bool pActive) { commonUIActive = pActive; }
    // The home ring refreshed and shown, or hidden off the planet screen or outside NORMAL.
    void displayPlanetUI();

    bool cinematicMode = false;
    bool planetUIActive = false;
    bool bottomUIActive = true;
    bool commonUIActive = true;
    int planetUIRefreshes = 0;

protected:
    void awake() override { Instance = this; }
    void onDestroy() override
    {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};
