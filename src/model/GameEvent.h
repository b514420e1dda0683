#pragma once
// One event of the hub: an ordered list of handlers, called at once, in subscription order, on each raise.

#include "model/Subscription.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class DelegatesAndEvents;

template <class... Args>
class GameEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Appends the handler; the same operation subscribed twice is called twice. The handle ends the subscription
    // (see Subscription), so keep it for as long as the subscriber wants the calls.
    [[nodiscard]] Subscription subscribe(Handler pHandler)
    {
        if (!pHandler) {
            engine::Log::error("An empty handler cannot subscribe to an event; nothing was added");
            return {};
        }
        if (!mList) {
            mList = std::make_shared<List>();
        }
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(pHandler);
        mList->slots.push_back(slot);
        return Subscription(mList, std::move(slot));
    }

    std::size_t handlerCount() const
    {
        if (!mList) {
            return 0;
        }
        return static_cast<std::size_t>(std::count_if(mList->slots.begin(), mList->slots.end(),
                                                      [](const auto& pSlot) { return !pSlot->removedAt; }));
    }

private:
    friend class DelegatesAndEvents;

    struct Slot : Subscription::Slot {
        Handler handler;
        // The list's removal count when it left the list during a raise (it stays until the raises end); 0 while in.
        std::uint64_t removedAt = 0;
    };

    class List : public Subscription::List {
    public:
        void remove(const Subscription::Slot& pSlot) override
        {
            if (raising == 0) {
                std::erase_if(slots, [&pSlot](const auto& pEntry) { return pEntry.get() == &pSlot; });
                return;
            }
            for (const auto& entry : slots) {
                if (entry.get() == &pSlot && !entry->removedAt) {
                    entry->removedAt = ++removals;
                    leftDuringRaise = true;
                }
            }
        }
        // The end of a raise: once none is under way, the handlers that left during them go.
        void endRaise()
        {
            if (--raising == 0 && leftDuringRaise) {
                leftDuringRaise = false;
                std::erase_if(slots, [](const auto& pEntry) { return pEntry->removedAt != 0; });
            }
        }

        std::vector<std::shared_ptr<Slot>> slots;
        int raising = 0;
        std::uint64_t removals = 0;
        bool leftDuringRaise = false;
    };

    // The list as it stood at the start, without a copy: a handler added during the raise waits for the next one
    // (only the first count entries are walked, and none leaves the list while a raise is under way), a handler
    // unsubscribed during it is still called, one unsubscribed before it (by a raise under way) is not, and one
    // whose subscriber was destroyed meanwhile is skipped.
    void raise(Args... pArgs) const
    {
        if (!mList || mList->slots.empty()) {
            return;
        }
        List& list = *mList;
        const std::size_t count = list.slots.size();
        const std::uint64_t startedAt = list.removals;
        ++list.raising;
        struct Ending {
            List& list;
            ~Ending() { list.endRaise(); }
        } ending{list};
        for (std::size_t index = 0; index < count; ++index) {
            Slot& slot = *list.slots[index];
            if (slot.subscriberDestroyed || (slot.removedAt != 0 && slot.removedAt <= startedAt)) {
                continue;
            }
            slot.handler(pArgs...);
        }
    }

    // Made at the first subscription, so an event is constant-initialised and can be used from any static.
    std::shared_ptr<List> mList;
};
