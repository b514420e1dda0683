#pragma once
// The production schedule: from a clock tick to the structures due at that tick. A structure stands in at most
// one bucket, an empty bucket is dropped and the tick 0 is never stored. It holds references only; the structures
// belong to their slots, and each carries its own tick (Structure::scheduleMark), so finding it costs no lookup.

#include "model/Structure.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class ProductionSchedule {
public:
    // In the order the structures joined it, so that a seeded game draws its random numbers in the same order on
    // every run (an order by address would not).
    using Bucket = std::vector<Structure*>;
    using Buckets = std::map<std::uint32_t, Bucket>;

    ProductionSchedule();
    // A copy would share the marks of the structures; the schedule is one of a kind.
    ProductionSchedule(const ProductionSchedule&) = delete;
    ProductionSchedule& operator=(const ProductionSchedule&) = delete;

    // Puts the structure at pTick, out of any bucket it stood in before. At 0 it only leaves.
    void place(Structure& pStructure, std::uint32_t pTick);
    // Takes it out of the bucket at pTick; false when it is not there.
    bool removeAt(const Structure& pStructure, std::uint32_t pTick);
    // Takes it out of wherever it stands; false when it was not scheduled.
    bool remove(const Structure& pStructure);
    void clear();

    // Asked for every structure a tick walks: read from the structure's own mark.
    bool contains(const Structure& pStructure) const { return pStructure.scheduleMark.schedule == mSerial; }
    bool isAt(const Structure& pStructure, std::uint32_t pTick) const
    {
        return contains(pStructure) && pStructure.scheduleMark.tick == pTick;
    }
    std::optional<std::uint32_t> tickOf(const Structure& pStructure) const
    {
        if (!contains(pStructure)) {
            return std::nullopt;
        }
        return pStructure.scheduleMark.tick;
    }
    // Moves the structures due at pTick into pInto (its old content dropped) and drops the bucket, so that a walk
    // over them costs no search in it. They stay scheduled at pTick: the walker places or removes each of them,
    // and a structure placed at pTick meanwhile stands in a new bucket there. False when nothing is due.
    bool takeBucket(std::uint32_t pTick, Bucket& pInto);
    // Null when nothing is due at pTick.
    const Bucket* bucketAt(std::uint32_t pTick) const;
    // The first tick at or after pTick holding a bucket.
    std::optional<std::uint32_t> firstTickFrom(std::uint32_t pTick) const;

    const Buckets& buckets() const { return mBuckets; }
    std::size_t bucketCount() const { return mBuckets.size(); }
    // Structures scheduled, all buckets together.
    std::size_t size() const { return mSize; }

private:
    // Out of the bucket at pTick, which goes when it is left empty; the structure's mark is the caller's.
    void leaveBucket(const Structure& pStructure, std::uint32_t pTick);
    Bucket& bucketFor(std::uint32_t pTick);
    // The bucket at pTick, or end().
    Buckets::iterator findBucket(std::uint32_t pTick);
    // Takes the bucket out of the map, its storage kept for a later tick.
    void dropBucket(Buckets::iterator pBucket);

    // This schedule's mark in the structures it holds: a serial, so that a structure that outlived an earlier
    // schedule, or stood here before a clear(), is never taken for one of this one.
    std::uint64_t mSerial;
    Buckets mBuckets;
    // Emptied buckets kept with their storage, to stand for the next new tick without an allocation.
    std::vector<Buckets::node_type> mSpare;
    std::size_t mSize = 0;
    // The bucket last found or made: the structures of one walk mostly move on to the same next tick.
    Buckets::iterator mLast;
    bool mHasLast = false;
    // The tick whose bucket the walk took, while no new bucket stands there: its structures stand in no bucket,
    // and moving them on needs no search.
    std::uint32_t mTaken = 0;
    bool mHasTaken = false;
};
