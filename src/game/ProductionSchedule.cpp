#include "game/ProductionSchedule.h"

#include <algorithm>

void ProductionSchedule::place(Structure& pStructure, std::uint32_t pTick)
{
    if (const auto where = tickOf(pStructure); where && *where == pTick) {
        return;
    }
    remove(pStructure);
    if (pTick == 0) {
        return;
    }
    mBuckets[pTick].push_back(&pStructure);
    mTickOf.emplace(&pStructure, pTick);
}

bool ProductionSchedule::removeAt(const Structure& pStructure, std::uint32_t pTick)
{
    const auto where = mTickOf.find(&pStructure);
    if (where == mTickOf.end() || where->second != pTick) {
        return false;
    }
    mTickOf.erase(where);
    const auto bucket = mBuckets.find(pTick);
    if (bucket == mBuckets.end()) {
        return false;
    }
    std::erase(bucket->second, &pStructure);
    if (bucket->second.empty()) {
        mBuckets.erase(bucket);
    }
    return true;
}

bool ProductionSchedule::remove(const Structure& pStructure)
{
    const auto where = tickOf(pStructure);
    return where && removeAt(pStructure, *where);
}

void ProductionSchedule::clear()
{
    mBuckets.clear();
    mTickOf.clear();
}

bool ProductionSchedule::isAt(const Structure& pStructure, std::uint32_t pTick) const
{
    const auto where = tickOf(pStructure);
    return where && *where == pTick;
}

std::optional<std::uint32_t> ProductionSchedule::tickOf(const Structure& pStructure) const
{
    const auto where = mTickOf.find(&pStructure);
    if (where == mTickOf.end()) {
        return std::nullopt;
    }
    return where->second;
}

const ProductionSchedule::Bucket* ProductionSchedule::bucketAt(std::uint32_t pTick) const
{
    const auto bucket = mBuckets.find(pTick);
    return bucket == mBuckets.end() ? nullptr : &bucket->second;
}

std::optional<std::uint32_t> ProductionSchedule::firstTickFrom(std::uint32_t pTick) const
{
    const auto bucket = mBuckets.lower_bound(pTick);
    if (bucket == mBuckets.end()) {
        return std::nullopt;
    }
    return bucket->first;
}
