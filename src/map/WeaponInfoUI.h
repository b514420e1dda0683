#pragma once
// The weapon panel of attack mode: the player's cannons, missile launchers and lasers over all colonies, the
// ammunition each kind needs against the stock, and the price and firing of a total attack.

#include "data/Constants.h"
#include "model/Resource.h"
#include "model/Subscription.h"
#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Label;
class Transform;
}  // namespace engine

class WeaponInfoUI : public engine::Component {
public:
    static constexpr float SIGHT_GROW_SECONDS = 0.5f;
    static constexpr const char* STOCK_SHORT = "FF0000";
    static constexpr const char* STOCK_ENOUGH = "FFFFFF";

    // The panel's rows and its attack button under pParent, the component on pParent's object.
    static WeaponInfoUI& build(engine::GameObject& pObject);

    void DisplayInfo();
    // The resource event: refreshes for the three ammunitions only, while the map fights.
    void DisplayInfo(const Resource& pResource);
    std::vector<Resource> getAttackTotalCost();
    // "<color=#RRGGBB>stock/need</color>", red when the stock falls short.
    static std::string getStringResources(int pNbProjectile, Constants::RESOURCE_TYPES pResourceType);
    // Fires the total attack and pays it, when the stock covers it.
    void AttackTotal();
    const std::vector<Resource>& AttackPrice() const { return attackPrice; }

    engine::GameObject* CanonGroup = nullptr;
    engine::Label* canonNumberText = nullptr;
    engine::Label* canonResourcesNumberText = nullptr;
    engine::GameObject* missileGroup = nullptr;
    engine::Label* missileNumberText = nullptr;
    engine::Label* missileResourcesNumberText = nullptr;
    engine::GameObject* laserGroup = nullptr;
    engine::Label* laserNumberText = nullptr;
    engine::Label* laserResourcesNumberText = nullptr;
    engine::Label* infoTxt = nullptr;
    engine::Button* attackButton = nullptr;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<Resource> attackPrice;
    Subscription mResourceUpdated;
};
