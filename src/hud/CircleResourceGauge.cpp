/*
 * Turns a stock of points into a fill between minXpValue and maxXpValue. Enabling sets the level
 * first, because it fixes the range the points are measured against, then draws the stock. From
 * then on each resource event goes through checkResourceAndUpdateInfos(), which drops other
 * resource types and renews both fill and range.
 */
#include "hud/CircleResourceGauge.h"

#include "model/AllResources.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/Resource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <string>

namespace {

Resource stockOf(const GameInfo& pGame, Constants::RESOURCE_TYPES pType)
{
    return Resource(pType, pGame.allResources.getResourceQuantity(pType));
}

}  // namespace

void CircleResourceGauge::start()
{
    if (const GameInfo* game = GameInfo::Instance()) {
        UpdateInfos(stockOf(*game, resourceType));
    }
}

void CircleResourceGauge::onEnable()
{
    mResourceUpdated = DelegatesAndEvents::onResourceUpdated.subscribe(
        [this](Resource& pResource) { checkResourceAndUpdateInfos(pResource); });
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    if (resourceType == Constants::RESOURCE_TYPES::SCIENCE_UNIT) {
        // Research shows the level being worked towards: with 3 acquired, the ring reads 4.
        updateLevel(game->nbResearchAcquired + 1);
    } else if (resourceType == Constants::RESOURCE_TYPES::ASCENSION) {
        updateLevel(game->AscensionLevel());
    }
    UpdateInfos(stockOf(*game, resourceType));
    if (xpCircleGauge) {
        xpCircleGauge->setFillAmount(targetXpValue);
    }
}

void CircleResourceGauge::onDestroy()
{
    mResourceUpdated = {};
    // A newer gauge may have taken Instance in its awake(), and must keep it when this one goes.
    if (Instance == this) {
        Instance = nullptr;
    }
}

void CircleResourceGauge::updateLevel(int pLevel)
{
    if (levelText) {
        levelText->setText(std::to_string(pLevel));
    }
    minXpValue = 0;
    const GameInfo* game = GameInfo::Instance();
    maxXpValue = game ? static_cast<float>(game->getMaxXpForLevel(pLevel)) : 0;
    if (game) {
        updateXpPoints(game->allResources.getResourceQuantity(resourceType));
    }
}

void CircleResourceGauge::updateXpPoints(int pPoints)
{
    // A ring with nothing to fill is drawn full rather than divided by zero.
    const float range = maxXpValue - minXpValue;
    // With a range of 0 to 200, 50 points give 0.25.
    targetXpValue = range > 0 ? (static_cast<float>(pPoints) - minXpValue) / range : 1.f;
    if (xpCircleGauge) {
        xpCircleGauge->setFillAmount(targetXpValue);
    }
}

void CircleResourceGauge::UpdateInfos(const Resource& pResource)
{
    updateXpPoints(pResource.Quantity());
    if (fullGaugeImage) {
        // Reads the fill back from the ring, so it has to come after updateXpPoints().
        fullGaugeImage->gameObject().setActive(xpCircleGauge && xpCircleGauge->fillAmount() == 1);
    }
}

void CircleResourceGauge::checkResourceAndUpdateInfos(Resource& pResource)
{
    if (pResource.PrimaryType() != resourceType) {
        return;
    }
    UpdateInfos(pResource);
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    if (resourceType == Constants::RESOURCE_TYPES::SCIENCE_UNIT) {
        minXpValue = 0;
        // For research the range follows the price of the next one; the level text is not
        // rewritten here.
        maxXpValue = static_cast<float>(game->getPriceForNextResearch());
        updateXpPoints(game->allResources.getResourceQuantity(resourceType));
    } else if (resourceType == Constants::RESOURCE_TYPES::ASCENSION) {
        updateLevel(game->AscensionLevel());
    }
}
