#pragma once
// One level's look of a building whose levels are objects of their own: its production effect and its
// wind-driven clip (a turbine's rotor turning with the planet's wind).

#include "platform/core/Component.h"

namespace engine {
class ParticleSystem;
class SpriteAnimation;
}  // namespace engine

class StructureLevelView : public engine::Component {
public:
    // Each may be absent.
    engine::SpriteAnimation* productionAnimation = nullptr;
    engine::ParticleSystem* gfxPolution = nullptr;
    engine::ParticleSystem* gfxEnergie = nullptr;
    engine::ParticleSystem* gfxProduction = nullptr;
    engine::SpriteAnimation* windEnergie = nullptr;
    bool EmissionGfxEnergie = false;

    void DisplayProduction();
    // The energy the structure makes shows nothing yet.
    void DisplayEnergy(float) {}
    void DisplayWindSpeed(float pSpeed);

protected:
    void start() override;
};
