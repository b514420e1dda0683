#pragma once
// A button that puts the planet's first free civ on the slot whose menu is open.

#include "platform/core/Component.h"
#include "platform/input/PointerHandler.h"

class CivView;

class ButtonAddACiv : public engine::Component, public engine::PointerHandler {
public:
    CivView* civView = nullptr;

    void onPointerUpAsButton() override;
    void reinitPositon();
};
