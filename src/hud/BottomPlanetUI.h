#pragma once
// The planet info bar, at its least: it shows nothing yet, no name field, wind, temperature, distance to the sun
// or tag row, and no buttons to the previous and next colonised planet. It counts the refreshes it is asked for.

#include "platform/core/Component.h"

class BottomPlanetUI : public engine::Component {
public:
    void UpdateDisplay() { ++displayUpdates; }
    void UpdateTags() { ++tagUpdates; }

    int displayUpdates = 0;
    int tagUpdates = 0;
};
