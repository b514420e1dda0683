#pragma once
// A stock: one Resource per primary type with a discovered flag each, and the FOOD samples of the day. Every
// change made through its add operations unlocks the type in the profile and raises the resource event.

#include "model/Resource.h"

#include <utility>
#include <vector>

class AllResources {
public:
    // The ascension points a first gain of an undiscovered type earns.
    static constexpr int DISCOVERY_ASCENSION_REWARD = 75;

    // Every primary type at 0; FOOD and ASCENSION discovered from the start; the food samples at 0.
    AllResources();

    // The one place where a stock changes with side effects: the quantity through the clamp (in 64 bits, so a
    // payment stops at 0 and a gain at the maximum); a first gain discovers the type and earns the reward
    // (through this same operation, so its event comes first); then the profile unlock and the resource event.
    // An index below 0 or beyond this stock (an older save may hold fewer types) is logged and changes nothing.
    // pUpdateScore is not read.
    void addPrimaryResource(int pIndex, int pValue, bool pUpdateScore = true);
    void addResource(const Resource& pResource, bool pUpdateScore = true);
    // In list order, each with its own event.
    void addResources(const std::vector<Resource>& pResources, bool pUpdateScore = true);

    // The whole list, a type named twice needing the sum of its entries.
    bool HaveEnoughResourcesFor(const std::vector<Resource>& pResources) const;
    // NONE is always affordable; a type beyond this stock is logged and counts as none held.
    bool HaveEnoughResourcesFor(const Resource& pResource) const;
    // The whole price or nothing: false, with nothing spent and no event, when any type is short.
    bool buyWithPrimaryResources(const std::vector<Resource>& pPrice);
    bool buyWithPrimaryResource(const Resource& pPrice);
    // Takes what the stock can give of the wanted amount (never less than 0), without event, discovery or unlock.
    Resource getAndSpendResource(const Resource& pWanted);

    // 0, with a log, for a type beyond this stock.
    int getResourceQuantity(Constants::RESOURCE_TYPES pType) const;
    int getResourceQuantity(int pIndex) const;
    // The live entry; writing its Quantity skips every side effect. Null, with a log, beyond this stock.
    Resource* getResource(Constants::RESOURCE_TYPES pType);
    const Resource* getResource(Constants::RESOURCE_TYPES pType) const;
    bool isDiscovered(Constants::RESOURCE_TYPES pType) const;
    int NbFood() const;
    // The live entries holding more than 0, in type order.
    std::vector<Resource*> getListOfResourceAvailable();
    // quantity x the type's score value / 10, truncated; worked out in 64 bits and kept within an int.
    static int getScoreValue(Constants::RESOURCE_TYPES pType, int pQuantity);

    // The saved arrays. A loaded stock takes the lengths of the save.
    std::vector<Resource>& PrimaryResources() { return primaryResources; }
    const std::vector<Resource>& PrimaryResources() const { return primaryResources; }
    void setPrimaryResources(std::vector<Resource> pResources) { primaryResources = std::move(pResources); }
    const std::vector<bool>& ResourcesDiscovered() const { return resourcesDiscovered; }
    void setResourcesDiscovered(std::vector<bool> pDiscovered) { resourcesDiscovered = std::move(pDiscovered); }

    // FOOD sampled at each second of the previous and of the current day; the game controller fills them.
    std::vector<int> foodLastTurnPerSeconds;
    std::vector<int> foodCurrentTurnPerSeconds;

private:
    // The entry at pIndex, or null with a log naming what was refused. Asked for every resource produced.
    Resource* entry(int pIndex, const char* pWhat)
    {
        return const_cast<Resource*>(std::as_const(*this).entry(pIndex, pWhat));
    }
    const Resource* entry(int pIndex, const char* pWhat) const
    {
        if (pIndex < 0 || pIndex >= static_cast<int>(primaryResources.size())) {
            return refused(pIndex, pWhat);
        }
        return &primaryResources[static_cast<std::size_t>(pIndex)];
    }
    const Resource* refused(int pIndex, const char* pWhat) const;

    std::vector<Resource> primaryResources;
    std::vector<bool> resourcesDiscovered;
};
