/*
 * Brings a stock read from an older save up to today's count of primary resource types, in its
 * amounts and its discovered flags alike.
 */
#include "game/save/SaveType_AllResources.h"

void SaveType_AllResources::padToToday(AllResources& pStock)
{
    constexpr auto count = static_cast<std::size_t>(Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES);
    std::vector<Resource>& resources = pStock.PrimaryResources();
    // With 5 stored and a count of 8, types 5, 6 and 7 are appended; a longer list stays whole.
    for (std::size_t type = resources.size(); type < count; ++type) {
        resources.emplace_back(static_cast<Constants::RESOURCE_TYPES>(type), 0);
    }
    if (pStock.ResourcesDiscovered().size() < count) {
        std::vector<bool> discovered = pStock.ResourcesDiscovered();
        discovered.resize(count, false);
        pStock.setResourcesDiscovered(std::move(discovered));
    }
}
