#pragma once
// One weapon button of a colony's attack panel: it stands for one kind of weapon structure, prices a salvo (one
// shot per such structure on the colony), fills its cooldown gauge and fires the salvo once the gauge is full,
// a live target is set and the stock pays.

#include "data/Constants.h"
#include "model/Resource.h"
#include "platform/core/Component.h"

#include <vector>

class AllResourcesText;
class PlanetAttackerUI;

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

class ButtonWarUI : public engine::Component {
public:
    static constexpr float SIZE = 96;

    // The button of that weapon under pParent.
    static ButtonWarUI& build(engine::Transform& pParent, Constants::STRUCTURE_NAMES pStructureName,
                              PlanetAttackerUI& pAttackerUI);

    // pNumber weapons of the kind on the colony: the salvo and its price.
    void Init(int pNumber);
    // The button's click.
    void Action();
    // Between 0 and 1; full once timeBetweenAttacks has passed since the last salvo.
    float gaugeFill() const;

    // The cooldown of that weapon from the tunable constants; 0 for what is no weapon.
    static float cooldownOf(Constants::STRUCTURE_NAMES pStructureName);

    engine::Image* gauge = nullptr;
    AllResourcesText* priceText = nullptr;
    engine::Button* button = nullptr;
    Constants::STRUCTURE_NAMES structureName = Constants::STRUCTURE_NAMES::NONE;
    Constants::PROJECTILE_TYPES projectileType = Constants::PROJECTILE_TYPES::CANONBALL;
    float timeBetweenAttacks = 0;
    PlanetAttackerUI* attackerUI = nullptr;
    int numberOfProjectile = 0;
    std::vector<Resource> priceResourceList;
    // Long ago, so that a new button is ready at once.
    float lastAttackTime = -1000;

protected:
    void update() override;
};
