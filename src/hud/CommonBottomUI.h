#pragma once
// The common bottom bar, at its least: it has no research, ascension or back button yet. It owns the back key
// for every screen but the slot menu's own states: on the planet with nothing over it, the key opens the pause
// popup. It keeps the variant it was last put in.

#include "platform/core/Component.h"

class CommonBottomUI : public engine::Component {
public:
    enum class MODE { PLANET, RESEARCH, SOLAR_SYSTEM, STARSHIP, WAR_SOLAR_SYSTEM, CREATE_PLANET_SOLAR_SYSTEM };

    void DisplayPlanet() { mode = MODE::PLANET; }
    void DisplayResearch() { mode = MODE::RESEARCH; }
    void DisplaySolarSystem() { mode = MODE::SOLAR_SYSTEM; }
    void DisplayStarship() { mode = MODE::STARSHIP; }
    void DisplayWarSolarSystem() { mode = MODE::WAR_SOLAR_SYSTEM; }
    void DisplayCreatePlanetSolarSystem() { mode = MODE::CREATE_PLANET_SOLAR_SYSTEM; }

    MODE mode = MODE::PLANET;

protected:
    // After every other use of the key in the frame.
    void lateUpdate() override;
};
