#pragma once
// The common bottom bar, at its least: it has no research, ascension or back button yet, so neither the back
// navigation between the screens nor their Escape key. It keeps the variant it was last put in.

#include "platform/core/Component.h"

class CommonBottomUI : public engine::Component {
public:
    enum class MODE { PLANET, RESEARCH, SOLAR_SYSTEM, STARSHIP };

    void DisplayPlanet() { mode = MODE::PLANET; }
    void DisplayResearch() { mode = MODE::RESEARCH; }
    void DisplaySolarSystem() { mode = MODE::SOLAR_SYSTEM; }
    void DisplayStarship() { mode = MODE::STARSHIP; }

    MODE mode = MODE::PLANET;
};
