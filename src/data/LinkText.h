#pragma once
// On a rich-text label whose links lead to the encyclopedia: colours every link, and hands a touched link's entry
// to whoever opens the encyclopedia (the game controller sets that while it lives).

#include "platform/core/Component.h"
#include "platform/ui/UiEventHandler.h"

#include <functional>
#include <string>
#include <string_view>

class LinkText : public engine::Component, public engine::UiEventHandler {
public:
    static constexpr const char* LINK_COLOR = "#0092ff";

    // Called with a touched link's id; empty: a touch opens nothing.
    static inline std::function<void(const std::string& pLink)> openLink;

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
