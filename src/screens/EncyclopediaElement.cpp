/*
 * Builds and resizes one collapsible list entry: a header strip that stays at the top and a
 * description area that takes whatever height is left below it. Opening and closing only change
 * the root's height, the arrow picture and whether the content is active. Init replaces the texts
 * and the icon without touching the open or closed state, so whoever refills an entry must also
 * collapse or expand it.
 */
#include "screens/EncyclopediaElement.h"

#include "data/PrefabSO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/EncyclopediaUI.h"
#include "screens/PlainLook.h"

#include <algorithm>
#include <utility>

namespace {

using engine::UiFactory;

constexpr float ICON = 56;
constexpr float DESCRIPTION_WIDTH = EncyclopediaElement::WIDTH - 40;
constexpr float HEADER_BORDER = 12;

void showArrow(engine::Image* pArrow, bool pOpen)
{
    // The two pictures are passed as pointers to fields, so the lookup of the current picture
    // table stays in one place.
    if (pArrow) {
        pArrow->setSprite({.name = PrefabSO::currentPicture(pOpen ? &PrefabSO::encyclopediaArrowOpen
                                                                  : &PrefabSO::encyclopediaArrowClosed)});
    }
}

}  // namespace

EncyclopediaElement& EncyclopediaElement::build(engine::Transform& pParent, EncyclopediaUI& pPanel)
{
    // The panel is captured by reference, so it must outlive the entry.
    return build(pParent, [&pPanel](EncyclopediaElement& pEntry) { pPanel.SelectEncyclopediaElement(pEntry); });
}

EncyclopediaElement& EncyclopediaElement::build(engine::Transform& pParent,
                                                std::function<void(EncyclopediaElement&)> pOnSelect)
{
    engine::RectTransform& root = UiFactory::node("EncyclopediaElement", pParent, {WIDTH, 64});
    EncyclopediaElement& entry = root.gameObject().addComponent<EncyclopediaElement>();
    entry.layoutElement = &root;

    engine::Button& header = UiFactory::button("Header", root.transform(), {WIDTH, 64}, "", 28);
    // Anchor and pivot both sit on the root's top edge, so the header stays put while the root
    // grows downwards on expansion.
    rectOf(header).setAnchors({0.5f, 1}, {0.5f, 1});
    rectOf(header).setPivot({0.5f, 1});
    rectOf(header).setAnchoredPosition({0, 0});
    entry.headerImage = header.gameObject().getComponent<engine::Image>();
    if (entry.headerImage) {
        engine::Sprite look{.name = PrefabSO::currentPicture(&PrefabSO::encyclopediaHeader)};
        // The 12-unit borders go with the sliced type set below: the corners keep their shape when
        // the picture is stretched to the header's width.
        look.border = {HEADER_BORDER, HEADER_BORDER, HEADER_BORDER, HEADER_BORDER};
        entry.headerImage->setSprite(look);
        entry.headerImage->setType(engine::Image::Type::SLICED);
        entry.headerImage->setColor(engine::Color{1, 1, 1, 1});
    }
    entry.arrowImage = &UiFactory::image("Arrow", header.transform(), {40, 40});
    entry.arrowImage->rectTransform().setAnchoredPosition({WIDTH / 2 - 32, 0});
    // The arrow, like the icon, ignores touches so that a tap on it reaches the header button
    // underneath.
    entry.arrowImage->setRaycastTarget(false);
    if (pOnSelect) {
        header.onClick.add([onSelect = std::move(pOnSelect), &entry] { onSelect(entry); });
    }
    entry.titleImage = &UiFactory::image("Icon", header.transform(), {ICON, ICON});
    entry.titleImage->rectTransform().setAnchoredPosition({-WIDTH / 2 + ICON / 2 + 8, 0});
    entry.titleImage->setRaycastTarget(false);
    // With a width of 680 the icon ends at x = -276, the title runs from -260 to 268 and the arrow
    // starts at 288, so the three never overlap.
    entry.title = &plainLabel("Title", header.transform(), {WIDTH - ICON - 96, 56}, {ICON / 2 - 24, 0}, 30,
                              engine::HorizontalAlignment::LEFT);

    engine::RectTransform& content = UiFactory::node("Content", root.transform(), {DESCRIPTION_WIDTH, 0});
    content.setAnchors({0.5f, 0}, {0.5f, 1});
    // The size and the offset work together: the area is 64 shorter than the root and shifted down
    // by 32, which leaves exactly the header's 64 units free at the top.
    content.setSizeDelta({DESCRIPTION_WIDTH, -64});
    content.setAnchoredPosition({0, -32});
    entry.content = &content.gameObject();
    entry.description = &UiFactory::label("Description", content.transform(), {DESCRIPTION_WIDTH, 0}, "", 26);
    entry.description->rectTransform().stretch();
    entry.description->setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::TOP);
    entry.description->setWrap(true);
    entry.description->setRichText(true);
    // Ends in the collapsed state, so the arrow gets its first picture here.
    entry.hideDirect();
    return entry;
}

void EncyclopediaElement::Init(const engine::Sprite& pImage, const std::string& pTitle, const std::string& pDescription,
                               int pIndex, const std::string& pLink)
{
    if (titleImage) {
        titleImage->setSprite(pImage);
        titleImage->setColor(engine::Color{1, 1, 1, 1});
    }
    if (title) {
        title->setText(pTitle);
    }
    if (description) {
        description->setText(pDescription);
    }
    index = pIndex;
    link = pLink;
}

float EncyclopediaElement::expandedHeight() const
{
    const std::string text = description ? description->text() : std::string();
    // Pieces split at every space, empty ones too.
    const auto words = static_cast<float>(std::count(text.begin(), text.end(), ' ') + 1);
    float laidOut = 0;
    if (description) {
        laidOut = description->preferredSize().y + defaultHeaderSize + 16;
    }
    // The largest of three wins. With the default minHeight of 200 the floor is 250, so a text of
    // 10 words (130) that lays out 100 high (100 + 64 + 16 = 180) still gives 250.
    return std::max({static_cast<float>(minHeight) + EXPAND_MARGIN, HEIGHT_PER_WORD * words, laidOut});
}

float EncyclopediaElement::height() const
{
    return layoutElement ? layoutElement->sizeDelta().y : 0;
}

void EncyclopediaElement::setHeight(float pHeight)
{
    if (layoutElement) {
        layoutElement->setSizeDelta({WIDTH, pHeight});
    }
}

void EncyclopediaElement::Expand()
{
    const float expanded = expandedHeight();
    setHeight(expanded);
    showArrow(arrowImage, true);
    if (content) {
        // The expanded height is at least minHeight + 50, so this shows the content.
        content->setActive(expanded >= static_cast<float>(minHeight));
    }
}

void EncyclopediaElement::hide()
{
    setHeight(defaultHeaderSize);
    showArrow(arrowImage, false);
    if (content) {
        // With the default sizes 64 is below 200, so the content is hidden; a header size of
        // minHeight or more would keep it visible, unlike in hideDirect.
        content->setActive(defaultHeaderSize >= static_cast<float>(minHeight));
    }
}

void EncyclopediaElement::hideDirect()
{
    setHeight(defaultHeaderSize);
    showArrow(arrowImage, false);
    if (content) {
        content->setActive(false);
    }
}
