#pragma once
// The structure information panel, at its least: which structure it is open on.

#include "platform/core/Component.h"

class Structure;

class InfoUI : public engine::Component {
public:
    void Open(Structure& pStructure) { openOn = &pStructure; }
    void Close() { openOn = nullptr; }
    bool isOpen() const { return openOn != nullptr; }

    Structure* openOn = nullptr;
};
