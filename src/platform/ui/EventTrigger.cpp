/*
 * Keeps handlers tagged with a kind of event and runs the matching ones in the order they were
 * added; the mask is worked out from the present entries at each call.
 */
#include "platform/ui/EventTrigger.h"

namespace engine {

int EventTrigger::add(UiEventType pType, Handler pHandler)
{
    mEntries.push_back({++mLastId, pType, std::move(pHandler)});
    return mLastId;
}

void EventTrigger::remove(int pId)
{
    std::erase_if(mEntries, [pId](const Entry& pEntry) { return pEntry.id == pId; });
}

std::uint16_t EventTrigger::uiEventMask() const
{
    std::uint16_t mask = 0;
    for (const Entry& entry : mEntries) {
        mask = mask | entry.type;
    }
    return mask;
}

// A handler removed during an event still runs for it; one added waits for the next.
void EventTrigger::onUiEvent(UiEventType pType, UiPointerEvent& pEvent)
{
    const auto entries = mEntries;  // a handler may add or remove entries
    for (const Entry& entry : entries) {
        if (entry.type == pType && entry.handler) {
            entry.handler(pEvent);
        }
    }
}

}  // namespace engine
