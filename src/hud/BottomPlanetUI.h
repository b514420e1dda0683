#pragma once
// The planet info bar, at its least: it counts the refreshes it is asked for.

#include "platform/core/Component.h"

class BottomPlanetUI : public engine::Component {
public:
    void UpdateDisplay() { ++displayUpdates; }
    void UpdateTags() { ++tagUpdates; }

    int displayUpdates = 0;
    int tagUpdates = 0;
};
