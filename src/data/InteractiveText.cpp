/*
 * Turns pointer events on a label into two remembered facts, the hover state and the last link
 * pressed, using the label found once in awake.
 */
#include "data/InteractiveText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

void InteractiveText::awake()
{
    m_label = gameObject().getComponent<engine::Label>();
}

std::uint16_t InteractiveText::uiEventMask() const
{
    using engine::UiEventType;
    // These are the three kinds onUiEvent handles; keep the two in step.
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(UiEventType::DOWN) |
                                      static_cast<std::uint16_t>(UiEventType::ENTER) |
                                      static_cast<std::uint16_t>(UiEventType::EXIT));
}

void InteractiveText::onUiEvent(engine::UiEventType pType, engine::UiPointerEvent& pEvent)
{
    switch (pType) {
    case engine::UiEventType::ENTER:
        isHoveringObject = true;
        break;
    case engine::UiEventType::EXIT:
        isHoveringObject = false;
        break;
    case engine::UiEventType::DOWN:
        if (engine::Label* label = m_label.get()) {
            const int link = label->linkIndexAt(pEvent.position);
            // A negative index means no link was hit, so the earlier selection stays.
            if (link >= 0) {
                m_selectedLink = link;
            }
        }
        break;
    default:
        break;
    }
}
