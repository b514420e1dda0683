#pragma once
// On a rich-text label whose links lead to the encyclopedia: colours every link, and opens the encyclopedia on
// the entry of a touched link.

#include "platform/core/Component.h"
#include "platform/ui/UiEventHandler.h"

#include <string>
#include <string_view>

class LinkText : public engine::Component, public engine::UiEventHandler {
public:
    static constexpr const char* LINK_COLOR = "#0092ff";

    // Panels that change the label's text call it right after; a coloured text is left as it is.
    void InitLink();
    // The text with every link's visible text coloured, as InitLink writes it.
    static std::string colouredLinks(std::string_view pText);

    bool hasInitLink = false;

    std::uint16_t uiEventMask() const override;
    void onUiEvent(engine::UiEventType pType, engine::UiPointerEvent& pEvent) override;

protected:
    void onEnable() override;
    void update() override;
};
