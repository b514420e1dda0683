/*
 * Builds a row of tag icons once, then for each planet switches icons on or off and centres those
 * that are on. An icon's index in the list is also its tag's bit index, and the sprite, the link
 * and the planet test all rely on that match. Hidden icons stay in the list, so indices never
 * shift.
 */
#include "hud/TagsUI.h"

#include "data/LinkText.h"
#include "data/PrefabSO.h"
#include "model/Planet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

void TagsUI::awake()
{
    makeIcons();
}

// Called from awake and again from DisplayTags, so the row exists even if a planet is displayed
// first; a full list returns at once.
void TagsUI::makeIcons()
{
    if (static_cast<int>(tags.size()) == ICONS) {
        return;
    }
    if (!firstTag) {
        firstTag = &engine::UiFactory::image("Tag", transform(), {ICON, ICON});
    }
    // The list restarts with the template alone, so index 0 reuses it and the loop makes copies
    // from index 1 on, beside it under the same parent.
    tags.assign(1, firstTag);
    engine::Transform& parent = firstTag->transform().parent() ? *firstTag->transform().parent() : transform();
    // Through the last tag's bit: every tag, the windy one too, has its icon.
    for (int i = 0; i < ICONS; ++i) {
        if (i >= static_cast<int>(tags.size())) {
            engine::Image& copy = engine::UiFactory::image("Tag", parent, firstTag->rectTransform().sizeDelta());
            copy.transform().setLocalScale({1, 1, 1});
            tags.push_back(&copy);
        }
        engine::Image& icon = *tags[static_cast<std::size_t>(i)];
        const PrefabSO* names = PrefabSO::current();
        icon.setSprite(engine::Sprite{.name = names ? names->tagSpriteOf(i) : std::string()});
        icon.setPreserveAspect(true);
        auto* button = icon.gameObject().getComponent<engine::Button>();
        if (!button) {
            button = &icon.gameObject().addComponent<engine::Button>();
            button->setTargetGraphic(&icon);
            // The index is captured by value, so each button keeps its own tag after the loop
            // ends.
            button->onClick.add([this, i] { openTag(i); });
        }
        icon.gameObject().setActive(false);
    }
}

std::string TagsUI::linkOf(int pIndex)
{
    return "ENCYCLOPEDIA-TAGS-" + std::string(Constants::toName(Constants::getPlanetTagValue(pIndex)));
}

void TagsUI::openTag(int pIndex) const
{
    // Without an encyclopedia to open, a link opens nothing and the game goes on.
    if (LinkText::openLink) {
        LinkText::openLink(linkOf(pIndex));
    }
}

// An index out of range counts as not shown. This reads the icon's own active flag, not whether
// its parents are active.
bool TagsUI::iconShown(int pIndex) const
{
    return pIndex >= 0 && pIndex < static_cast<int>(tags.size()) &&
           tags[static_cast<std::size_t>(pIndex)]->gameObject().activeSelf();
}

void TagsUI::DisplayTags(const Planet* pPlanet)
{
    if (!pPlanet) {
        return;
    }
    makeIcons();
    for (int i = 0; i < static_cast<int>(tags.size()); ++i) {
        tags[static_cast<std::size_t>(i)]->gameObject().setActive(pPlanet->hasTag(Constants::getPlanetTagValue(i)));
    }
    placeIcons();
}

// Counts the shown icons first, since the starting x depends on how many there are. With a step of
// 44 + 6 = 50, three icons stand at -50, 0 and 50, and two at -25 and 25. With none shown, nothing
// is moved.
void TagsUI::placeIcons()
{
    int count = 0;
    for (const engine::Image* icon : tags) {
        count += icon->gameObject().activeSelf() ? 1 : 0;
    }
    const float step = ICON + ICON_GAP;
    float x = -step * static_cast<float>(count - 1) * 0.5f;
    for (engine::Image* icon : tags) {
        if (icon->gameObject().activeSelf()) {
            icon->rectTransform().setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            icon->rectTransform().setAnchoredPosition({x, 0});
            x += step;
        }
    }
}
