#pragma once
// One event of the hub: an ordered list of handlers, called at once, in subscription order, on each raise.

#include "model/Subscription.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cstddef>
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

    std::size_t handlerCount() const { return mList ? mList->slots.size() : 0; }

private:
    friend class DelegatesAndEvents;

    struct Slot : Subscription::Slot {
        Handler handler;
    };

    class List : public Subscription::List {
    public:
        void remove(const Subscription::Slot& pSlot) override
        {
            std::erase_if(slots, [&pSlot](const auto& pEntry) { return pEntry.get() == &pSlot; });
        }

        std::vector<std::shared_ptr<Slot>> slots;
    };

    // The list is taken once at the start: a handler added during the raise waits for the next one, a handler
    // unsubscribed during it is still called, and one whose subscriber was destroyed meanwhile is skipped.
    void raise(Args... pArgs) const
    {
        if (!mList || mList->slots.empty()) {
            return;
        }
        const auto snapshot = mList->slots;
        for (const auto& slot : snapshot) {
            if (!slot->subscriberDestroyed) {
                slot->handler(pArgs...);
            }
        }
    }

    // Made at the first subscription, so an event is constant-initialised and can be used from any static.
    std::shared_ptr<List> mList;
};
