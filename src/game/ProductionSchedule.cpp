#include "game/ProductionSchedule.h"

#include <algorithm>

void ProductionSchedule::place(Structure& pStructure, std::uint32_t pTick)
{
    const auto where = mTickOf.find(&pStructure);
    if (where != mTickOf.end()) {
        if (where->second == pTick) {
            return;
        }
        leaveBucket(pStructure, where->second);
        if (pTick == 0) {
            mTickOf.erase(where);
            return;
        }
        // Moved in place: a structure rescheduled at every production costs no new entry.
        where->second = pTick;
    } else if (pTick == 0) {
        return;
    } else {
        mTickOf.emplace(&pStructure, pTick);
    }
    mBuckets[pTick].push_back(&pStructure);
}

bool ProductionSchedule::removeAt(const Structure& pStructure, std::uint32_t pTick)
{
    const auto where = mTickOf.find(&pStructure);
    if (where == mTickOf.end() || where->second != pTick) {
        return false;
    }
    mTickOf.erase(where);
    leaveBucket(pStructure, pTick);
    return true;
}

void ProductionSchedule::leaveBucket(const Structure& pStructure, std::uint32_t pTick)
{
    const auto bucket = mBuckets.find(pTick);
    if (bucket == mBuckets.end()) {
        return;
    }
    std::erase(bucket->second, &pStructure);
    if (bucket->second.empty()) {
        mBuckets.erase(bucket);
    }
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
