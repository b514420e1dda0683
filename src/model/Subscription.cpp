/*
 * Ties one handler to one event's list. The list is held weakly, so a handle may outlive its
 * event, and the slot is shared, so a mark set here reaches a raise that still holds it.
 */
#include "model/Subscription.h"

#include <utility>

Subscription::Subscription(std::weak_ptr<List> pList, std::shared_ptr<Slot> pSlot)
    : mList(std::move(pList)), mSlot(std::move(pSlot))
{
}

Subscription::Subscription(Subscription&& pOther) noexcept
    : mList(std::move(pOther.mList)), mSlot(std::move(pOther.mSlot))
{
}

Subscription& Subscription::operator=(Subscription&& pOther) noexcept
{
    if (this != &pOther) {
        // The old slot must be marked before it is overwritten: afterwards this handle could no
        // longer reach it.
        end();
        mList = std::move(pOther.mList);
        mSlot = std::move(pOther.mSlot);
    }
    return *this;
}

Subscription::~Subscription()
{
    end();
}

void Subscription::end()
{
    // Comes first, since remove() needs the slot dropped below.
    unsubscribe();
    if (mSlot) {
        mSlot->subscriberDestroyed = true;
        mSlot.reset();
    }
}

void Subscription::unsubscribe()
{
    if (const auto list = mList.lock(); list && mSlot) {
        list->remove(*mSlot);
    }
    mList.reset();
}

bool Subscription::isSubscribed() const
{
    return mSlot && !mList.expired();
}
