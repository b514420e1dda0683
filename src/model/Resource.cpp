/*
 * Tells whether a stock covers a price, and what percentage of it. Both queries first fold the
 * price into a NeedPerType, which sums repeated types and keeps them sorted, then compare each sum
 * with the stock entry at that type's index. State takes a separate path, through the resource
 * table of the shared ScriptableObjectManager.
 */
#include "model/Resource.h"

#include "data/ResourceSO.h"
#include "data/ScriptableObjectManager.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// Each type's summed need, in type order. A price names a few types: up to INLINE_TYPES of them stay on the
// stack, so that paying a recipe on every production allocates nothing.
class NeedPerType {
public:
    using Entry = std::pair<int, std::int64_t>;

    explicit NeedPerType(const std::vector<Resource>& pNeeded)
    {
        // A list of up to 8 entries cannot name more than 8 types, so only a longer one may
        // outgrow the array. Reserving leaves heap empty, so the array stays in use until a ninth
        // distinct type arrives.
        if (pNeeded.size() > INLINE_TYPES) {
            heap.reserve(pNeeded.size());
        }
        for (const auto& resource : pNeeded) {
            add(static_cast<int>(resource.PrimaryType()), resource.Quantity());
        }
    }
    const Entry* begin() const { return data(); }
    const Entry* end() const { return data() + count; }

private:
    static constexpr std::size_t INLINE_TYPES = 8;

    // Whether heap has entries decides which storage is live; after the switch the array's content
    // is stale.
    Entry* data() { return heap.empty() ? inlined.data() : heap.data(); }
    const Entry* data() const { return heap.empty() ? inlined.data() : heap.data(); }

    void add(int pType, std::int64_t pQuantity)
    {
        Entry* first = data();
        // Finds the entry to add to, or the place where a new one keeps the order: with types 1
        // and 4 held, type 3 goes to index 1.
        Entry* at = std::lower_bound(first, first + count, pType,
                                     [](const Entry& pEntry, int pKey) { return pEntry.first < pKey; });
        if (at != first + count && at->first == pType) {
            at->second += pQuantity;
            return;
        }
        // Kept as an index because the pointer would still refer to the array after the move to
        // heap below.
        const auto index = static_cast<std::size_t>(at - first);
        if (heap.empty() && count == INLINE_TYPES) {
            heap.assign(inlined.begin(), inlined.end());
        }
        if (heap.empty()) {
            // Shifting from the back keeps the overlapping ranges from overwriting entries not yet
            // moved. count is below INLINE_TYPES here, so the shifted end fits.
            std::copy_backward(inlined.begin() + static_cast<std::ptrdiff_t>(index),
                               inlined.begin() + static_cast<std::ptrdiff_t>(count),
                               inlined.begin() + static_cast<std::ptrdiff_t>(count + 1));
            inlined[index] = {pType, pQuantity};
        } else {
            heap.insert(heap.begin() + static_cast<std::ptrdiff_t>(index), {pType, pQuantity});
        }
        ++count;
    }

    std::array<Entry, INLINE_TYPES> inlined{};
    std::vector<Entry> heap;
    std::size_t count = 0;
};

NeedPerType needPerType(const std::vector<Resource>& pNeeded)
{
    return NeedPerType(pNeeded);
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
        // Each type is capped at its own need: 30 held of 10 needed, with 0 held of another 10,
        // gives 10 of 20, so 50.
        covered += static_cast<double>(std::min(ownedOf(pOwned, type), need));
    }
    if (total == 0) {
        return 100.f;
    }
    return static_cast<float>(covered * 100.0 / total);
}
