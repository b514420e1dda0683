#pragma once
// The home circle menu, at its least: it counts its refreshes; its object's visibility is the menu's.

#include "platform/core/Component.h"

class CircleHomeMenu : public engine::Component {
public:
    void updateInfos() { ++infoUpdates; }

    int infoUpdates = 0;
};
