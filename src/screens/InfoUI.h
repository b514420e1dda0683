#pragma once
// The structure information panel, at its least: it draws nothing yet, no name and description, figures,
// production, recipes, output so far, removal price, ground or ship page, no tabs or upgrade preview, none of
// the structure's actions and no slide-in, nor a preview of a structure to build. It keeps which structure it
// is open on.

#include "platform/core/Component.h"

class Structure;

class InfoUI : public engine::Component {
public:
    // Without a close button of its own, the slot menu lets the player out of a built slot's focus: Escape and a
    // tap away from the slot leave it. Once the panel closes itself, Escape goes back one level.
    static constexpr bool HAS_CLOSE_BUTTON = false;

    void Open(Structure& pStructure) { openOn = &pStructure; }
    void Close() { openOn = nullptr; }
    bool isOpen() const { return openOn != nullptr; }

    Structure* openOn = nullptr;
};
