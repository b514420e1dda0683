#pragma once
// Plants a forest on an empty fertile, jungle or savanna slot for three tree seeds.

#include "model/Resource.h"
#include "model/Subscription.h"
#include "platform/core/Component.h"

class AllResourcesText;
class Slot;

namespace engine {
class Image;
}

class GrowTreeButton : public engine::Component {
public:
    AllResourcesText* growPrice = nullptr;
    Resource resourcePrice{Constants::RESOURCE_TYPES::TREE_SEED, SEEDS};
    engine::Image* gaugeImage = nullptr;
    Slot* currentSlot = nullptr;

    // Also colours the price for the stock as it is.
    void init(Slot& pSlot);
    void Grow();

    static constexpr int SEEDS = 3;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void checkPrice();

    Subscription mResourceUpdated;
};
