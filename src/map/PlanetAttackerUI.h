#pragma once
// The small panel beside one colony in attack mode that fires that planet's weapons at the selected target. Its
// weapon buttons come with the war buttons; until then it follows its planet and widens its attack line.

#include "data/Constants.h"
#include "platform/core/Component.h"

class MiniPlanet;

class PlanetAttackerUI : public engine::Component {
public:
    static constexpr float LINE_START_WIDTH = 0.2f;
    static constexpr float LINE_END_WIDTH = 0.5f;
    static constexpr float LINE_WIDTH = 0.1f;

    void Init(MiniPlanet& pMiniPlanet);
    void hide();
    // Called by a weapon button once it has paid.
    void Attack(Constants::PROJECTILE_TYPES pProjectileType, int pNumberOfProjectiles);
    MiniPlanet* currentMiniPlanet = nullptr;

protected:
    void lateUpdate() override;
};
