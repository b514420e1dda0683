#pragma once
// One handler's place on an event of the hub, held by its subscriber. unsubscribe() takes effect from the next
// raise; destroying the handle takes effect at once, so the handler of a destroyed subscriber is never called.

#include <memory>

class Subscription {
public:
    // What the event's list and the handle share: the handle marks it when its subscriber is gone.
    struct Slot {
        virtual ~Slot() = default;
        bool subscriberDestroyed = false;
    };
    // The event's list, which the handle leaves when it ends.
    class List {
    public:
        virtual ~List() = default;
        virtual void remove(const Slot& pSlot) = 0;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<List> pList, std::shared_ptr<Slot> pSlot);
    Subscription(Subscription&& pOther) noexcept;
    // Taking another subscription ends this one at once, as destroying it does: the handle can no longer tell
    // whether the subscriber of the old one will outlive a raise already under way.
    Subscription& operator=(Subscription&& pOther) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    // Leaves the event's list; a raise already under way still calls the handler. Nothing when not subscribed.
    void unsubscribe();
    bool isSubscribed() const;

private:
    // Leaves the list and marks the handler so that a raise under way skips it.
    void end();

    std::weak_ptr<List> mList;
    std::shared_ptr<Slot> mSlot;
};
