/*
 * Keeps one conversion per button: init fills the target ground and the price, and the image and
 * text pointers may each stay null.
 */
#pragma once
// Turns an empty slot's ground into another for 1000 of one resource, with the old ground draining into the new.

#include "data/Constants.h"
#include "model/Resource.h"
#include "model/Subscription.h"
#include "platform/core/Component.h"

#include <optional>

class AllResourcesText;
class Slot;

namespace engine {
class Image;
}

class TerraformButton : public engine::Component {
public:
    AllResourcesText* terraformPrice = nullptr;
    engine::Image* slotImageIn = nullptr;
    engine::Image* slotImageOut = nullptr;
    engine::Image* gaugeImage = nullptr;
    Constants::GROUND_TYPE groundTypeTransformed = Constants::GROUND_TYPE::NONE;
    // NONE means there is nothing to sell for the current slot.
    Resource resourcePrice{Constants::RESOURCE_TYPES::NONE, 0};
    // Set from the moment the old ground has drained until reanim refills it.
    bool duringAnim = false;

    struct Change {
        Constants::GROUND_TYPE from;
        Constants::GROUND_TYPE to;
        Constants::RESOURCE_TYPES price;
        // When true, the change is offered only on a planet whose hasAtmosphere() holds.
        bool needsAtmosphere;
    };
    static const std::vector<Change>& changes();
    static constexpr int PRICE = 1000;

    void init(Slot& pSlot);
    void Terraform();

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void checkPrice();
    void reanim();

    Subscription mResourceUpdated;
};
