#pragma once
// The sun at the map's centre; a tap on it asks for the system's map, which does nothing while it is shown.

#include "platform/core/Component.h"
#include "platform/input/PointerHandler.h"

class SolarSystem;

class MiniSun : public engine::Component, public engine::PointerHandler {
public:
    void Init(SolarSystem& pSolarSystem) { solarSystem = &pSolarSystem; }
    void onPointerUpAsButton() override;

    SolarSystem* solarSystem = nullptr;
};
