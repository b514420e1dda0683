#pragma once
// Extra pointer handlers on any UI object, by kind of event (a parent told when the pointer leaves it).

#include "platform/core/Component.h"
#include "platform/ui/UiEventHandler.h"

#include <functional>
#include <vector>

namespace engine {

class EventTrigger : public Component, public UiEventHandler {
public:
    using Handler = std::function<void(UiPointerEvent&)>;

    // An id for remove().
    int add(UiEventType pType, Handler pHandler);
    void remove(int pId);

    std::uint16_t uiEventMask() const override;
    void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) override;

private:
    struct Entry {
        int id = 0;
        UiEventType type = UiEventType::CLICK;
        Handler handler;
    };
    std::vector<Entry> mEntries;
    int mLastId = 0;
};

}  // namespace engine
