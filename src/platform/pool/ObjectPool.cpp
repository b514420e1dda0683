#include "platform/pool/ObjectPool.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/pool/Templates.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

struct PoolState {
    std::map<std::string, std::deque<Ref<GameObject>>, std::less<>> queues;
    // Per object (by handle): how many times it has been handed out, and whether it now waits in a queue.
    struct Entry {
        std::uint64_t lease = 0;
        bool pooled = false;
    };
    std::unordered_map<std::uint64_t, Entry> entries;
    // Bumped by reset, so despawns still pending from before do nothing.
    std::uint64_t epoch = 0;
    // The size of entries past which destroyed objects are next forgotten.
    std::size_t pruneAt = 0;
};

PoolState& pool()
{
    static PoolState s;
    return s;
}

std::uint64_t keyOf(const GameObject& pObject)
{
    return (static_cast<std::uint64_t>(pObject.handle().index) << 32) | pObject.handle().generation;
}

bool usable(const GameObject* pObject)
{
    return pObject && HandleTable::alive(pObject->handle()) && !pObject->isDestroyed();
}

// Entries of destroyed objects would pile up over a long session. They are walked only once the table has
// doubled since the last walk, so spawning many objects costs each one a constant share.
void forgetDestroyed()
{
    constexpr std::size_t PRUNE_ABOVE = 1024;
    auto& entries = pool().entries;
    auto& pruneAt = pool().pruneAt;
    if (entries.size() <= std::max(PRUNE_ABOVE, pruneAt)) {
        return;
    }
    std::erase_if(entries, [](const auto& pEntry) {
        return !HandleTable::alive(
            {static_cast<std::uint32_t>(pEntry.first >> 32), static_cast<std::uint32_t>(pEntry.first & 0xFFFFFFFFu)});
    });
    pruneAt = 2 * entries.size();
}

}  // namespace

GameObject* ObjectPool::spawn(std::string_view pTemplate)
{
    PoolState& s = pool();
    if (const auto queue = s.queues.find(pTemplate); queue != s.queues.end()) {
        while (!queue->second.empty()) {
            GameObject* object = queue->second.front().get();
            queue->second.pop_front();
            // Pooled objects that went with their scene are dropped here, one request at a time.
            if (!usable(object)) {
                continue;
            }
            PoolState::Entry& entry = s.entries[keyOf(*object)];
            entry.pooled = false;
            ++entry.lease;
            object->setActive(true);
            return object;
        }
    }
    GameObject* made = Templates::instantiate(pTemplate);
    if (made) {
        forgetDestroyed();
        s.entries[keyOf(*made)].lease = 1;
    }
    return made;
}

void ObjectPool::despawn(GameObject* pObject)
{
    if (!usable(pObject)) {
        return;
    }
    PoolState& s = pool();
    PoolState::Entry& entry = s.entries[keyOf(*pObject)];
    if (entry.pooled) {
        return;
    }
    entry.pooled = true;
    Tweens::killAllInTree(*pObject);
    pObject->cancelInvokes();
    // Deactivating stops the routines of every component below it.
    pObject->setActive(false);
    s.queues[pObject->name()].push_back(Ref<GameObject>(pObject));
}

void ObjectPool::despawn(GameObject& pObject, float pDelaySeconds)
{
    if (!(pDelaySeconds > 0) || !std::isfinite(pDelaySeconds)) {
        despawn(&pObject);
        return;
    }
    if (!usable(&pObject)) {
        return;
    }
    const Ref<GameObject> object(pObject);
    const std::uint64_t lease = pool().entries[keyOf(pObject)].lease;
    const std::uint64_t epoch = pool().epoch;
    Tweens::delayedCall(pDelaySeconds, [object, lease, epoch] {
        GameObject* target = object.get();
        if (!usable(target) || pool().epoch != epoch) {
            return;
        }
        const auto entry = pool().entries.find(keyOf(*target));
        if (entry != pool().entries.end() && entry->second.lease == lease) {
            despawn(target);
        }
    });
}

bool ObjectPool::isPooled(const GameObject& pObject)
{
    const auto entry = pool().entries.find(keyOf(pObject));
    return entry != pool().entries.end() && entry->second.pooled;
}

std::size_t ObjectPool::pooledCount(std::string_view pName)
{
    const auto queue = pool().queues.find(pName);
    if (queue == pool().queues.end()) {
        return 0;
    }
    std::size_t count = 0;
    for (const Ref<GameObject>& object : queue->second) {
        count += usable(object.get()) ? 1 : 0;
    }
    return count;
}

void ObjectPool::reset()
{
    PoolState& s = pool();
    s.queues.clear();
    s.entries.clear();
    s.pruneAt = 0;
    ++s.epoch;
}

}  // namespace engine
