/*
 * Moves an index instead of the elements. first marks where the oldest entry lies and count how
 * many are live; push_back writes behind the newest until the array is full, then reuses the
 * oldest place and advances first. Reading goes through operator[], which maps a logical position
 * onto the array, so iterators need not know where the ring wraps.
 */
#pragma once
// The last resources produced on a planet, oldest first, in a fixed ring: a new entry past the capacity drops the
// oldest, and none of it ever touches the heap.

#include "model/Resource.h"

#include <array>
#include <cstddef>
#include <iterator>

template <std::size_t Capacity>
class ResourceHistory {
public:
    // Holds a logical index, not an address, so after a push_back on a full ring the same iterator
    // refers to the next newer entry.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Resource;
        using difference_type = std::ptrdiff_t;
        using pointer = const Resource*;
        using reference = const Resource&;

        const_iterator() = default;
        const_iterator(const ResourceHistory* pRing, std::size_t pIndex) : ring(pRing), index(pIndex) {}
        reference operator*() const { return (*ring)[index]; }
        pointer operator->() const { return &(*ring)[index]; }
        const_iterator& operator++()
        {
            ++index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++index;
            return before;
        }
        bool operator==(const const_iterator& pOther) const = default;

    private:
        const ResourceHistory* ring = nullptr;
        std::size_t index = 0;
    };

    static constexpr std::size_t capacity() { return Capacity; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // pIndex 0 is the oldest entry; pIndex must be below size().
    const Resource& operator[](std::size_t pIndex) const { return entries[(first + pIndex) % Capacity]; }
    const Resource& front() const { return (*this)[0]; }
    // The ring must not be empty, since count - 1 would wrap to a huge index.
    const Resource& back() const { return (*this)[count - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count}; }

    void push_back(const Resource& pResource)
    {
        if (count < Capacity) {
            entries[(first + count) % Capacity] = pResource;
            ++count;
            return;
        }
        // With capacity 3 and first at 2, the write goes to place 2 and first returns to 0.
        entries[first] = pResource;
        first = first + 1 == Capacity ? 0 : first + 1;
    }
    // pTimes copies, as many push_back calls would leave them.
    void push_back(const Resource& pResource, std::size_t pTimes)
    {
        // This many copies push out every earlier entry, so one fill reads the same as pushing
        // them singly.
        if (pTimes >= Capacity) {
            entries.fill(pResource);
            first = 0;
            count = Capacity;
            return;
        }
        std::size_t left = pTimes;
        // Free places go first, then the oldest entries: with capacity 5, 4 entries and pTimes 3,
        // one copy fills the last place and two replace the two oldest.
        for (; left > 0 && count < Capacity; --left, ++count) {
            const std::size_t at = first + count;
            entries[at < Capacity ? at : at - Capacity] = pResource;
        }
        for (; left > 0; --left) {
            entries[first] = pResource;
            first = first + 1 == Capacity ? 0 : first + 1;
        }
    }
    void clear()
    {
        first = 0;
        count = 0;
    }

private:
    std::array<Resource, Capacity> entries{};
    std::size_t first = 0;
    std::size_t count = 0;
};
