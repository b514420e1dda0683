/*
 * Hands out index and generation pairs from one table, reusing freed slots before it grows, and
 * tells a stale handle from a current one by comparing generations.
 */
#include "platform/core/HandleTable.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    std::uint32_t generation = 1;
    bool alive = false;
};

struct Table {
    std::vector<Slot> slots = std::vector<Slot>(1);
    std::vector<std::uint32_t> freeSlots;
};

Table& table()
{
    static Table t;
    return t;
}

}  // namespace

Handle HandleTable::acquire()
{
    auto& t = table();
    std::uint32_t index = 0;
    // The slot freed last is reused first: once {3, 1} is released, the next acquire gives {3, 2}.
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].alive = true;
    return {index, t.slots[index].generation};
}

void HandleTable::release(Handle pHandle)
{
    // A repeated release stops here; otherwise the index would be queued twice and two objects
    // could share one slot.
    if (!alive(pHandle)) {
        return;
    }
    auto& t = table();
    Slot& slot = t.slots[pHandle.index];
    slot.alive = false;
    // Generation 0 is skipped so that a wrapped counter never matches a default handle.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    t.freeSlots.push_back(pHandle.index);
}

bool HandleTable::alive(Handle pHandle)
{
    const auto& t = table();
    return pHandle.index != 0 && pHandle.index < t.slots.size() && t.slots[pHandle.index].alive &&
           t.slots[pHandle.index].generation == pHandle.generation;
}

}  // namespace engine
