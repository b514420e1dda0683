#include "model/Resource.h"

#include "data/ResourceSO.h"
#include "data/ScriptableObjectManager.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

// Each type's summed need, in type order.
std::map<int, std::int64_t> needPerType(const std::vector<Resource>& pNeeded)
{
    std::map<int, std::int64_t> need;
    for (const auto& resource : pNeeded) {
        need[static_cast<int>(resource.PrimaryType())] += resource.Quantity();
    }
    return need;
}

std::int64_t ownedOf(const std::vector<Resource>& pOwned, int pType)
{
    if (pType < 0 || pType >= static_cast<int>(pOwned.size())) {
        engine::Log::warning("Resource type " + std::to_string(pType) + " is outside a stock of " +
                             std::to_string(pOwned.size()) + " types; it counts as none held");
        return 0;
    }
    return pOwned[static_cast<std::size_t>(pType)].Quantity();
}

}  // namespace

Resource::Resource(Constants::RESOURCE_TYPES pType, int pQuantity) : quantity(pQuantity), primaryType(pType) {}

void Resource::Init(Constants::RESOURCE_TYPES pType, int pQuantity)
{
    primaryType = pType;
    quantity = pQuantity;
}

int Resource::clampQuantity(std::int64_t pValue)
{
    return static_cast<int>(std::clamp<std::int64_t>(pValue, 0, Constants::RESSOURCE_QUANTITY_MAX));
}

void Resource::setQuantity(int pValue)
{
    quantity = clampQuantity(pValue);
}

void Resource::AddQuantity(int pDelta)
{
    quantity = clampQuantity(static_cast<std::int64_t>(quantity) + pDelta);
}

Constants::RESOURCE_STATES Resource::State() const
{
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->resourceSo) {
        engine::Log::error("No resource table to read the state of " + std::string(Constants::toName(primaryType)) +
                           " from");
        return Constants::RESOURCE_STATES::NONE;
    }
    return hub->resourceSo->getResourcesState(primaryType);
}

bool Resource::HaveEnoughResources(const std::vector<Resource>& pOwned, const std::vector<Resource>& pNeeded)
{
    for (const auto& [type, need] : needPerType(pNeeded)) {
        if (ownedOf(pOwned, type) < need) {
            return false;
        }
    }
    return true;
}

float Resource::getPercentageOfResources(const std::vector<Resource>& pOwned, const std::vector<Resource>& pNeeded)
{
    double total = 0;
    double covered = 0;
    for (const auto& [type, need] : needPerType(pNeeded)) {
        total += static_cast<double>(need);
        covered += static_cast<double>(std::min(ownedOf(pOwned, type), need));
    }
    if (total == 0) {
        return 100.f;
    }
    return static_cast<float>(covered * 100.0 / total);
}
