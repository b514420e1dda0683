/*
 * Keeps structures sorted by due tick in a map of buckets, with a mark in each structure that says
 * which schedule holds it and at which tick. place and remove go from the mark to the bucket,
 * while a walk takes a whole bucket with takeBucket and then places or removes its structures one
 * by one. Mark, bucket and mSize have to change together.
 */
#include "game/ProductionSchedule.h"

#include <algorithm>

namespace {

// Counts from 1, so 0 is never a schedule's serial.
std::uint64_t nextSerial()
{
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

ProductionSchedule::ProductionSchedule() : mSerial(nextSerial()) {}

void ProductionSchedule::place(Structure& pStructure, std::uint32_t pTick)
{
    Structure::ScheduleMark& mark = pStructure.scheduleMark;
    if (mark.schedule == mSerial) {
        if (mark.tick == pTick) {
            return;
        }
        // Needs the old tick, so it comes before the mark is rewritten. Moving from tick 40 to 55
        // leaves bucket 40, joins bucket 55 and keeps mSize as it was.
        leaveBucket(pStructure, mark.tick);
        if (pTick == 0) {
            mark = {};
            --mSize;
            return;
        }
    } else if (pTick == 0) {
        return;
    } else {
        ++mSize;
    }
    mark = {mSerial, pTick};
    bucketFor(pTick).push_back(&pStructure);
}

ProductionSchedule::Buckets::iterator ProductionSchedule::findBucket(std::uint32_t pTick)
{
    if (mHasLast && mLast->first == pTick) {
        return mLast;
    }
    if (mHasTaken && mTaken == pTick) {
        return mBuckets.end();
    }
    return mBuckets.find(pTick);
}

void ProductionSchedule::dropBucket(Buckets::iterator pBucket)
{
    if (mHasLast && mLast == pBucket) {
        mHasLast = false;
    }
    // The bucket must be empty by now, because bucketFor reuses the spare node without clearing
    // it.
    mSpare.push_back(mBuckets.extract(pBucket));
}

ProductionSchedule::Bucket& ProductionSchedule::bucketFor(std::uint32_t pTick)
{
    if (mHasLast && mLast->first == pTick) {
        return mLast->second;
    }
    auto found = mBuckets.lower_bound(pTick);
    if (found == mBuckets.end() || found->first != pTick) {
        if (mSpare.empty()) {
            found = mBuckets.emplace_hint(found, pTick, Bucket());
        } else {
            Buckets::node_type node = std::move(mSpare.back());
            mSpare.pop_back();
            node.key() = pTick;
            found = mBuckets.insert(found, std::move(node));
        }
        // A bucket stands at the taken tick again, so findBucket must stop answering end() for it.
        if (mHasTaken && mTaken == pTick) {
            mHasTaken = false;
        }
    }
    mLast = found;
    mHasLast = true;
    return found->second;
}

bool ProductionSchedule::removeAt(const Structure& pStructure, std::uint32_t pTick)
{
    if (!isAt(pStructure, pTick)) {
        return false;
    }
    pStructure.scheduleMark = {};
    --mSize;
    leaveBucket(pStructure, pTick);
    return true;
}

void ProductionSchedule::leaveBucket(const Structure& pStructure, std::uint32_t pTick)
{
    const auto bucket = findBucket(pTick);
    // A structure whose bucket the walk has taken stands in none, so there is nothing to erase.
    if (bucket == mBuckets.end()) {
        return;
    }
    std::erase(bucket->second, &pStructure);
    if (bucket->second.empty()) {
        dropBucket(bucket);
    }
}

bool ProductionSchedule::remove(const Structure& pStructure)
{
    const auto where = tickOf(pStructure);
    return where && removeAt(pStructure, *where);
}

void ProductionSchedule::clear()
{
    // The structures are not touched (those of a game that ended are gone): a new serial disowns their marks.
    mSerial = nextSerial();
    mBuckets.clear();
    mSize = 0;
    // The remembered iterator died with the map's nodes.
    mHasLast = false;
    mHasTaken = false;
}

bool ProductionSchedule::takeBucket(std::uint32_t pTick, Bucket& pInto)
{
    pInto.clear();
    const auto bucket = findBucket(pTick);
    if (bucket == mBuckets.end()) {
        return false;
    }
    // pInto was emptied above, so the swap leaves an empty bucket for dropBucket and hands it
    // pInto's old storage.
    pInto.swap(bucket->second);
    dropBucket(bucket);
    mTaken = pTick;
    mHasTaken = true;
    return true;
}

const ProductionSchedule::Bucket* ProductionSchedule::bucketAt(std::uint32_t pTick) const
{
    const auto bucket = mBuckets.find(pTick);
    return bucket == mBuckets.end() ? nullptr : &bucket->second;
}

std::optional<std::uint32_t> ProductionSchedule::firstTickFrom(std::uint32_t pTick) const
{
    // With buckets at 10 and 25, asking from 11 gives 25 and asking from 26 gives nothing.
    const auto bucket = mBuckets.lower_bound(pTick);
    if (bucket == mBuckets.end()) {
        return std::nullopt;
    }
    return bucket->first;
}
