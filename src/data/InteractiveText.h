#pragma once
// On a rich-text label: remembers which of its links was touched last, and whether the pointer is over it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiEventHandler.h"

namespace engine {
class Label;
}

class InteractiveText : public engine::Component, public engine::UiEventHandler {
public:
    engine::Ref<engine::Label> m_label;
    bool isHoveringObject = false;
    int m_selectedLink = -1;

    std::uint16_t uiEventMask() const override;
    void onUiEvent(engine::UiEventType pType, engine::UiPointerEvent& pEvent) override;

protected:
    void awake() override;
};
