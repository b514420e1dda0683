#pragma once
// The screen switcher of the game scene, at its least: which world screen is shown. The title scene has none,
// which is how the planet scene tells it is on the title.

#include "platform/core/Component.h"

class ScreenManager : public engine::Component {
public:
    enum class SCREEN { PLANET_SCREEN = 0, SOLAR_SYSTEM_SCREEN = 1 };

    // Null once its scene is gone.
    static inline ScreenManager* Instance = nullptr;

    SCREEN CurrentScreen = SCREEN::PLANET_SCREEN;

protected:
    void awake() override { Instance = this; }
    void onDestroy() override
    {
        if (Instance == this) {
            Instance = nullptr;
        }
    }
};
