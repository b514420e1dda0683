#pragma once
// The production schedule: from a clock tick to the structures due at that tick. A structure stands in at most
// one bucket, an empty bucket is dropped and the tick 0 is never stored. It holds references only; the structures
// belong to their slots.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

class Structure;

class ProductionSchedule {
public:
    // In the order the structures joined it, so that a seeded game draws its random numbers in the same order on
    // every run (an order by address would not).
    using Bucket = std::vector<Structure*>;
    using Buckets = std::map<std::uint32_t, Bucket>;

    // Puts the structure at pTick, out of any bucket it stood in before. At 0 it only leaves.
    void place(Structure& pStructure, std::uint32_t pTick);
    // Takes it out of the bucket at pTick; false when it is not there.
    bool removeAt(const Structure& pStructure, std::uint32_t pTick);
    // Takes it out of wherever it stands; false when it was not scheduled.
    bool remove(const Structure& pStructure);
    void clear();

    bool contains(const Structure& pStructure) const { return mTickOf.contains(&pStructure); }
    bool isAt(const Structure& pStructure, std::uint32_t pTick) const;
    std::optional<std::uint32_t> tickOf(const Structure& pStructure) const;
    // Null when nothing is due at pTick.
    const Bucket* bucketAt(std::uint32_t pTick) const;
    // The first tick at or after pTick holding a bucket.
    std::optional<std::uint32_t> firstTickFrom(std::uint32_t pTick) const;

    const Buckets& buckets() const { return mBuckets; }
    std::size_t bucketCount() const { return mBuckets.size(); }
    // Structures scheduled, all buckets together.
    std::size_t size() const { return mTickOf.size(); }

private:
    // Out of the bucket at pTick, which goes when it is left empty; its place in mTickOf is the caller's.
    void leaveBucket(const Structure& pStructure, std::uint32_t pTick);

    Buckets mBuckets;
    // Where each scheduled structure stands: what keeps it in one bucket and finds it without a walk.
    std::unordered_map<const Structure*, std::uint32_t> mTickOf;
};
