#pragma once
// The HUD switches the planet scene drives, at their least: it only keeps what it was told to show.

#include "platform/core/Component.h"

class UIManager : public engine::Component {
public:
    static inline UIManager* Instance = nullptr;

    bool isInCinematicMode() const { return cinematicMode; }
    void setPlanetUIActive(bool pActive) { planetUIActive = pActive; }
    void setBottomUIActive(bool pActive) { bottomUIActive = pActive; }
    void setCommonUIActive(bool pActive) { commonUIActive = pActive; }
    // The planet HUD refreshed; the main camera's per-frame call decides what shows.
    void displayPlanetUI() { ++planetUIRefreshes; }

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
