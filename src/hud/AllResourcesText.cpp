/*
 * Turns resources into rich text for a label and opens the encyclopedia page behind a tapped link.
 * Most display methods build their string with getStringFromResource, whose form depends on the
 * widget's flags, and hand it to setText, which reaches the label through label(). The link tags
 * tie the two halves together: getEncyclopediaLink puts an id into the text, and onPointerClick
 * gets the id under the tap back from the label and passes it to GameManager. The static basic
 * variants ignore the flags and touch no label.
 */
#include "hud/AllResourcesText.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

#include <cmath>
#include <cstdio>

namespace {

std::string sprite(Constants::RESOURCE_TYPES pType)
{
    // The enum's number is the icon's index in the sprite sheet, so reordering RESOURCE_TYPES
    // changes which icons appear.
    return "<sprite=\"icons_ressources\" index=" + std::to_string(static_cast<int>(pType)) + ">";
}

std::string colorTag(engine::Color pColor)
{
    return "<color=#" + TextUtilsPG::ColorToHex(pColor) + ">";
}

// Every pKey in pText becomes pBy.
std::string replaceAll(std::string pText, const std::string& pKey, const std::string& pBy)
{
    // The search resumes behind the inserted text, so a pBy that contains pKey is not replaced
    // again. pKey must not be empty, as an empty key matches at every position and the loop would
    // not end.
    for (std::size_t at = pText.find(pKey); at != std::string::npos; at = pText.find(pKey, at + pBy.size())) {
        pText.replace(at, pKey.size(), pBy);
    }
    return pText;
}

}  // namespace

void AllResourcesText::awake()
{
    // Without a label at this point initColor keeps its default, and reinitColor then uses that.
    if (engine::Label* found = label()) {
        initColor = found->color();
    }
}

engine::Label* AllResourcesText::label()
{
    if (!resourceText) {
        resourceText = gameObject().getComponent<engine::Label>();
    }
    return resourceText;
}

std::string AllResourcesText::getEncyclopediaLink(Constants::RESOURCE_TYPES pType)
{
    return "ENCYCLOPEDIA-RESOURCES-" + std::string(Constants::toName(pType));
}

std::string AllResourcesText::getStringFromResource(const Resource* pResource) const
{
    if (!pResource) {
        return {};
    }
    const Constants::RESOURCE_TYPES type = pResource->PrimaryType();
    const std::string link = "<link=" + getEncyclopediaLink(type) + ">";
    // Without quantities the linked icon stands alone, even for an amount of 0, and the plus, name
    // and price steps below are skipped.
    if (!displayQuantity) {
        return link + sprite(type) + "</link>";
    }
    const int quantity = pResource->Quantity();
    if (quantity == 0) {
        return {};
    }
    std::string piece;
    if (displayPlus && quantity > 0) {
        piece += "+";
    }
    if (isDetailToggled) {
        piece += LocalisationDatabase::Instance().getString(LocalisationKeys::resourceName(type));
    }
    // With displayPlus and isDetailToggled both set, the order is plus, name, then the linked
    // quantity and icon. The link does not cover the name.
    piece += link + TextUtilsPG::FormatNumber(quantity) + sprite(type) + "</link>";
    if (isPrice) {
        const GameInfo* game = GameInfo::Instance();
        if (game && !game->allResources.HaveEnoughResourcesFor(*pResource)) {
            // The colour takes in the plus and the name as well; the line break added below stays
            // outside the tag.
            piece = colorTag(notEnoughResourceColor) + piece + "</color>";
        }
    }
    if (isDetailToggled) {
        piece += "\n";
    }
    return piece;
}

std::string AllResourcesText::getStringFromResource(const std::vector<Resource>* pResources) const
{
    std::string text;
    if (pResources) {
        for (const Resource& resource : *pResources) {
            text += getStringFromResource(&resource) + " ";
        }
    }
    return text;
}

std::string AllResourcesText::getBasicStringFromResources(const std::vector<Resource>* pResources)
{
    std::string text;
    if (pResources) {
        for (const Resource& resource : *pResources) {
            const Constants::RESOURCE_TYPES type = resource.PrimaryType();
            text += "<link=" + getEncyclopediaLink(type) + ">" + TextUtilsPG::FormatNumber(resource.Quantity()) +
                    sprite(type) + "</link> ";
        }
    }
    return text;
}

std::string AllResourcesText::getBasicStringFromResource(const Resource& pResource)
{
    const Constants::RESOURCE_TYPES type = pResource.PrimaryType();
    return "<link=" + getEncyclopediaLink(type) + ">" + TextUtilsPG::FormatNumber(pResource.Quantity()) + sprite(type) +
           " </link>";
}

void AllResourcesText::displayResources(const std::vector<Resource>* pResources)
{
    if (!pResources) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    setText(getStringFromResource(pResources));
}

void AllResourcesText::displayResource(const Resource* pResource)
{
    // Unlike a null list, a null resource leaves the widget shown, with empty text.
    gameObject().setActive(true);
    setText(getStringFromResource(pResource));
}

// The variants that take a text only write it: they do not show a hidden widget, as
// displayResources and displayResource do.
void AllResourcesText::displayResourceWithText(const std::string& pText, const Lists* pLists)
{
    if (!pLists) {
        setText(pText);
        return;
    }
    std::string text = pText;
    for (std::size_t i = 0; i < pLists->size(); ++i) {
        // The placeholders are filled in turn, each in the result of the one before. With three
        // lists, {0}, {1} and {2} are replaced wherever they occur, and a {3} stays as written.
        text = replaceAll(std::move(text), "{" + std::to_string(i) + "}", getStringFromResource((*pLists)[i]));
    }
    setText(text);
}

void AllResourcesText::displayResourceWithText(const std::string& pText, const Resource* pResource)
{
    setText(pResource ? replaceAll(pText, "{0}", getStringFromResource(pResource)) : pText);
}

void AllResourcesText::displayResourcePlusText(const std::string& pText, const Resource* pResource)
{
    setText(pText + getStringFromResource(pResource));
}

std::string AllResourcesText::averageNumber(float pQuantity)
{
    // Halves away from zero, as the format rounds.
    const double rounded = std::round(static_cast<double>(pQuantity) * 100) / 100;
    // A finite float has at most 39 digits before the point, so 64 characters also hold the sign,
    // the point and two decimals.
    char written[64];
    // The value is already rounded here: 0.125 arrives as 0.13, where formatting the raw half
    // could give 0.12.
    std::snprintf(written, sizeof written, "%.2f", rounded);
    std::string number = written;
    // Zeros are stripped only when there is a point, and the loop stops at it: "100.00" becomes
    // "100." and then "100", while "2.50" becomes "2.5".
    if (const auto point = number.find('.'); point != std::string::npos) {
        while (number.back() == '0') {
            number.pop_back();
        }
        if (number.back() == '.') {
            number.pop_back();
        }
    }
    // A small negative such as -0.001 rounds to negative zero, is written "-0.00" and trimmed to
    // "-0".
    return number == "-0" ? "0" : number;
}

void AllResourcesText::displayResourceAverageWithText(const std::string& pText, Constants::RESOURCE_TYPES pType,
                                                      float pQuantity)
{
    const std::string piece =
        "<link=" + getEncyclopediaLink(pType) + ">" + averageNumber(pQuantity) + sprite(pType) + "</link> ";
    setText(replaceAll(pText, "{0}", piece));
}

void AllResourcesText::hideResources()
{
    gameObject().setActive(false);
}

std::string AllResourcesText::getText()
{
    engine::Label* shown = label();
    return shown ? shown->text() : std::string();
}

void AllResourcesText::setText(const std::string& pText)
{
    if (engine::Label* shown = label()) {
        shown->setText(pText);
    }
}

void AllResourcesText::SetColor(engine::Color pColor)
{
    // Looked up again like every other write, so a label added after the widget is coloured too.
    if (engine::Label* shown = label()) {
        shown->setText(colorTag(pColor) + shown->text() + "</color>");
    }
}

void AllResourcesText::onPointerClick(engine::Vec2 pScreen)
{
    engine::Label* shown = label();
    if (!shown) {
        return;
    }
    const std::optional<std::string> link = shown->linkAt(pScreen);
    // Without a link under the tap, or without a GameManager, nothing opens.
    if (link && GameManager::Instance) {
        GameManager::Instance->displayEncyclopedia(*link);
    }
}

std::uint16_t AllResourcesText::uiEventMask() const
{
    // Only clicks are asked for; another event type handled in onUiEvent has to be added to this
    // mask too.
    return static_cast<std::uint16_t>(engine::UiEventType::CLICK);
}

void AllResourcesText::onUiEvent(engine::UiEventType pType, engine::UiPointerEvent& pEvent)
{
    if (pType == engine::UiEventType::CLICK) {
        onPointerClick(pEvent.position);
    }
}
