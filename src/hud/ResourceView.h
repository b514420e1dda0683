#pragma once
// The resource bar of the game HUD: the whole stock, one cell per resource type, and under it the food line,
// what the colonised planets gain in ascension and eat in food each day, red with an alert when the stock
// cannot feed them, with the food trend of the last day.

#include "model/GameEvent.h"
#include "platform/core/Component.h"

class AllResources;
class AllResourcesText;
class ResourceCellManager;
class Resource;

namespace engine {
class Image;
class Label;
class Transform;
}  // namespace engine

class ResourceView : public engine::Component {
public:
    AllResourcesText* foodText = nullptr;
    ResourceCellManager* resourceCellManager = nullptr;
    engine::Label* foodPercentText = nullptr;
    engine::Image* foodArrowUp = nullptr;
    engine::Image* foodArrowDown = nullptr;
    // Behind the trend's arrow and figure, shown with them.
    engine::Image* foodTrendBacking = nullptr;

    // The bar laid out along the top of pParent (an overlay canvas or a node of one), standalone.
    static ResourceView& build(engine::Transform& pParent);

    void UpdateAllResources(AllResources& pStock);
    void updateFood(const Resource& pFood);
    void UpdateFoodPercent();
    // The circle menu buttons and the clock call these; the bar shows nothing for them.
    void addFilterForAllResource(const void*) {}
    void reinitFilterResource() {}
    void displayFeedbackRessourceText() {}

    // Seconds into the day after which a food shortfall is also told as a notice.
    static constexpr float FOOD_ALERT_AFTER_SECONDS = 10;

protected:
    void start() override;

private:
    void onResourceUpdated(Resource& pResource);
    void refreshFood();

    Subscription mResourceUpdated;
    Subscription mCivSpawned;
};
