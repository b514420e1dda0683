#pragma once
// The ring of the player's level in ascension or in research: how far the stock of points has gone towards
// the next level, full with its full image once there.

#include "data/Constants.h"
#include "model/Subscription.h"
#include "platform/core/Component.h"

class Resource;

namespace engine {
class Image;
class Label;
}  // namespace engine

class CircleResourceGauge : public engine::Component {
public:
    // The last one made; null once it is gone.
    static inline CircleResourceGauge* Instance = nullptr;

    engine::Image* xpCircleGauge = nullptr;
    engine::Label* levelText = nullptr;
    engine::Image* fullGaugeImage = nullptr;
    float minXpValue = 0;
    float maxXpValue = 0;
    float targetXpValue = 0;
    Constants::RESOURCE_TYPES resourceType = Constants::RESOURCE_TYPES::ASCENSION;

    void updateLevel(int pLevel);
    void updateXpPoints(int pPoints);
    void UpdateInfos(const Resource& pResource);
    void checkResourceAndUpdateInfos(Resource& pResource);

protected:
    void awake() override { Instance = this; }
    void start() override;
    void onEnable() override;
    void onDisable() override { mResourceUpdated = {}; }
    void onDestroy() override;

private:
    Subscription mResourceUpdated;
};
