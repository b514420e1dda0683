/*
 * Wraps the visible text of a label's links in a colour tag and passes the id of a pressed link to
 * the shared openLink callback. Enabling the component clears hasInitLink, and update then calls
 * InitLink until the label has links to colour.
 */
#include "data/LinkText.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

#include <vector>

std::string LinkText::colouredLinks(std::string_view pText)
{
    const engine::RichTextDocument document = engine::RichText::parse(pText, 24);
    // One slot per link, as a link's visible text can be spread over several runs.
    std::vector<std::u32string> shown(document.links.size());
    for (const engine::RichTextRun& run : document.runs) {
        if (run.kind == engine::RichTextRun::Kind::TEXT && run.link >= 0) {
            shown[static_cast<std::size_t>(run.link)] += run.text;
        }
    }
    std::string text(pText);
    for (const std::u32string& each : shown) {
        const std::string visible = engine::Utf8::encode(each);
        if (visible.empty()) {
            continue;
        }
        // The closing tag ties the match to a link's end. Once coloured, the text is followed by
        // "</color></link>" instead, so a second pass finds nothing to wrap.
        const std::string from = visible + "</link>";
        const std::string to = std::string("<color=") + LINK_COLOR + ">" + visible + "</color></link>";
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

void LinkText::InitLink()
{
    engine::Label* label = gameObject().getComponent<engine::Label>();
    // Returning with hasInitLink still false makes update try again on the next frame.
    if (!label || label->linkCount() == 0) {
        return;
    }
    std::string coloured = colouredLinks(label->text());
    if (coloured != label->text()) {
        label->setText(std::move(coloured));
    }
    hasInitLink = true;
}

void LinkText::onEnable()
{
    hasInitLink = false;
}

void LinkText::update()
{
    if (!hasInitLink) {
        InitLink();
    }
}

std::uint16_t LinkText::uiEventMask() const
{
    return static_cast<std::uint16_t>(engine::UiEventType::DOWN);
}

void LinkText::onUiEvent(engine::UiEventType pType, engine::UiPointerEvent& pEvent)
{
    engine::Label* label = gameObject().getComponent<engine::Label>();
    if (pType != engine::UiEventType::DOWN || !label) {
        return;
    }
    if (const std::optional<std::string> link = label->linkAt(pEvent.position); link && openLink) {
        openLink(*link);
    }
}
