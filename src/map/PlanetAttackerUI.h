#pragma once
// The small panel beside one colony in attack mode that fires that planet's weapons at the selected target: one
// button per kind of weapon the colony holds. It follows its planet and widens its attack line.

#include "data/Constants.h"
#include "platform/core/Component.h"

#include <array>

class ButtonWarUI;
class MiniPlanet;

class PlanetAttackerUI : public engine::Component {
public:
    static constexpr float LINE_START_WIDTH = 0.2f;
    static constexpr float LINE_END_WIDTH = 0.5f;
    static constexpr float LINE_WIDTH = 0.1f;

    // Its three weapon buttons, cannons, missiles and lasers, side by side.
    void build();
    void Init(MiniPlanet& pMiniPlanet);
    void hide();
    // Called by a weapon button once it has paid.
    void Attack(Constants::PROJECTILE_TYPES pProjectileType, int pNumberOfProjectiles);
    // In attack mode, a living colony of the map is set and the map's selection is a live target.
    bool canFire() const;
    MiniPlanet* currentMiniPlanet = nullptr;
    std::array<ButtonWarUI*, 3> warButtons{};

protected:
    void lateUpdate() override;
};
