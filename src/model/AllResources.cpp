/*
 * Keeps one quantity per primary resource type and turns gains and payments into profile unlocks
 * and resource events. Gains and purchases go through addPrimaryResource, so one call may change
 * two types when a discovery pays its reward. Lookups go through entry(), which takes the type
 * number as the index and answers an unknown index with a logged null instead of failing.
 * getAndSpendResource and the pointers handed out by getResource write quantities directly and
 * bypass the events.
 */
#include "model/AllResources.h"

#include "data/ResourceSO.h"
#include "data/ScriptableObjectManager.h"
#include "model/DelegatesAndEvents.h"
#include "model/PlayerInfo.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// The seconds of one day: the food samples hold one entry each.
int secondsPerDay()
{
    // At least 1, as the result is cast to an unsigned size: a negative constant would otherwise
    // ask for an enormous array.
    return std::max(1, tunableConstants().PLANET_DEFAULT_TIME_PERIOD);
}

}  // namespace

// The second food array copies the size of the first, which works because members are initialised
// in declaration order. Keep foodLastTurnPerSeconds declared before foodCurrentTurnPerSeconds.
AllResources::AllResources()
    : foodLastTurnPerSeconds(static_cast<std::size_t>(secondsPerDay()), 0),
      foodCurrentTurnPerSeconds(foodLastTurnPerSeconds.size(), 0),
      resourcesDiscovered(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES, false)
{
    primaryResources.reserve(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES);
    // Types are added in numeric order, so a type's number is also its position; entry() depends
    // on this.
    for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
        primaryResources.emplace_back(static_cast<Constants::RESOURCE_TYPES>(type), 0);
    }
    // Set beforehand, so a first gain of FOOD or ASCENSION in a new stock pays no discovery
    // reward.
    resourcesDiscovered[static_cast<std::size_t>(Constants::RESOURCE_TYPES::FOOD)] = true;
    resourcesDiscovered[static_cast<std::size_t>(Constants::RESOURCE_TYPES::ASCENSION)] = true;
}

// The failure half of entry(), which returns this null straight to its caller. pWhat opens the log
// line and tells which operation asked.
const Resource* AllResources::refused(int pIndex, const char* pWhat) const
{
    engine::Log::warning(std::string(pWhat) + ": resource type " + std::to_string(pIndex) +
                         " is outside this stock of " + std::to_string(primaryResources.size()) + " types; refused");
    return nullptr;
}

void AllResources::addPrimaryResource(int pIndex, int pValue, bool)
{
    Resource* resource = entry(pIndex, "Adding to a stock");
    if (!resource) {
        return;
    }
    resource->AddQuantity(pValue);
    const auto flag = static_cast<std::size_t>(pIndex);
    // A save may hold fewer flags than types: a type without a flag earns no reward.
    if (pValue > 0 && flag < resourcesDiscovered.size() && !resourcesDiscovered[flag]) {
        // The flag is set before the reward is added: the nested call may concern the same type,
        // and an unset flag would make it reward itself again without end. With 10 gained of a new
        // type, the stock gets those 10, then 75 ASCENSION.
        resourcesDiscovered[flag] = true;
        addPrimaryResource(static_cast<int>(Constants::RESOURCE_TYPES::ASCENSION), DISCOVERY_ASCENSION_REWARD);
    }
    PlayerInfo::Instance().UnlockResource(pIndex);
    DelegatesAndEvents::NewResourceUpdated(*resource);
}

void AllResources::addResource(const Resource& pResource, bool pUpdateScore)
{
    addPrimaryResource(static_cast<int>(pResource.PrimaryType()), pResource.Quantity(), pUpdateScore);
}

void AllResources::addResources(const std::vector<Resource>& pResources, bool pUpdateScore)
{
    for (const auto& resource : pResources) {
        addResource(resource, pUpdateScore);
    }
}

bool AllResources::HaveEnoughResourcesFor(const std::vector<Resource>& pResources) const
{
    return Resource::HaveEnoughResources(primaryResources, pResources);
}

bool AllResources::HaveEnoughResourcesFor(const Resource& pResource) const
{
    if (pResource.PrimaryType() == Constants::RESOURCE_TYPES::NONE) {
        return true;
    }
    return getResourceQuantity(pResource.PrimaryType()) >= pResource.Quantity();
}

// The check covers the whole price before the first payment, so the loop has no shortage to handle
// halfway. Each entry is then added as a negative amount and raises its own event.
bool AllResources::buyWithPrimaryResources(const std::vector<Resource>& pPrice)
{
    if (!HaveEnoughResourcesFor(pPrice)) {
        return false;
    }
    for (const auto& resource : pPrice) {
        addPrimaryResource(static_cast<int>(resource.PrimaryType()), -resource.Quantity());
    }
    return true;
}

bool AllResources::buyWithPrimaryResource(const Resource& pPrice)
{
    return buyWithPrimaryResources({pPrice});
}

// A stock of 30 asked for 50 gives 30 and keeps 0; asked for 20 it gives 20 and keeps 10. A type
// beyond this stock gives a resource of quantity 0.
Resource AllResources::getAndSpendResource(const Resource& pWanted)
{
    Resource taken(pWanted.PrimaryType(), 0);
    if (Resource* resource = entry(static_cast<int>(pWanted.PrimaryType()), "Taking from a stock")) {
        taken.setQuantity(std::min(resource->Quantity(), pWanted.Quantity()));
        resource->setQuantity(resource->Quantity() - taken.Quantity());
    }
    return taken;
}

int AllResources::getResourceQuantity(Constants::RESOURCE_TYPES pType) const
{
    return getResourceQuantity(static_cast<int>(pType));
}

int AllResources::getResourceQuantity(int pIndex) const
{
    const Resource* resource = entry(pIndex, "Reading a stock");
    return resource ? resource->Quantity() : 0;
}

// The pointer leads into primaryResources, so replacing or resizing that list makes it invalid.
Resource* AllResources::getResource(Constants::RESOURCE_TYPES pType)
{
    return entry(static_cast<int>(pType), "Reading a stock");
}

const Resource* AllResources::getResource(Constants::RESOURCE_TYPES pType) const
{
    return entry(static_cast<int>(pType), "Reading a stock");
}

// Unlike the quantity lookups, this logs nothing: NONE or a type without a saved flag is simply
// undiscovered.
bool AllResources::isDiscovered(Constants::RESOURCE_TYPES pType) const
{
    const auto index = static_cast<std::size_t>(pType);
    return pType != Constants::RESOURCE_TYPES::NONE && index < resourcesDiscovered.size() && resourcesDiscovered[index];
}

int AllResources::NbFood() const
{
    return getResourceQuantity(Constants::RESOURCE_TYPES::FOOD);
}

// The pointers are valid only until primaryResources is replaced or resized, and an entry may drop
// to 0 after the list was made.
std::vector<Resource*> AllResources::getListOfResourceAvailable()
{
    std::vector<Resource*> available;
    for (auto& resource : primaryResources) {
        if (resource.Quantity() > 0) {
            available.push_back(&resource);
        }
    }
    return available;
}

int AllResources::getScoreValue(Constants::RESOURCE_TYPES pType, int pQuantity)
{
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->resourceSo) {
        engine::Log::error("No resource table to read the score value of " + std::string(Constants::toName(pType)) +
                           " from; it scores 0");
        return 0;
    }
    // Multiplying before dividing keeps the fraction until the end: 7 units scored 15 give 105 /
    // 10 = 10, whereas 15 / 10 first would give 7.
    const std::int64_t score =
        static_cast<std::int64_t>(pQuantity) * hub->resourceSo->getResourcesScoreValue(pType) / 10;
    return static_cast<int>(
        std::clamp<std::int64_t>(score, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
