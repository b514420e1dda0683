/*
 * Builds the faction popup once as a tree of widgets under the overlay and hands each widget to
 * the PopupMessage component through its public pointers. Nothing is decided here about what a
 * mode shows: the buttons only forward their clicks to the component's handlers, and the panels
 * for offers, market and gift share one place because the mode picks between them. The component
 * sits on the panel that holds all these widgets, so the handlers can keep a plain reference to
 * it. The panel is left inactive, and a display call has to open it.
 */
#include "screens/PopupMessageScene.h"

#include "data/LocalisationDatabase.h"
#include "hud/AllResourcesText.h"
#include "map/GiveToFactionUI.h"
#include "map/MarketCommerceUI.h"
#include "platform/core/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/PlainLook.h"
#include "screens/PopupMessage.h"

#include <string>

namespace {

using engine::UiFactory;
using engine::Vec2;

// Positions count from the panel's centre, upwards positive, so a changed size has to be checked
// against its neighbours. The portrait covers 190 to 410 and the message 5 to 175. The lowest
// offer ends at -170 - 106 - 46 = -322, just above the answer row, which starts at -370 + 42 =
// -328.
constexpr Vec2 PANEL_SIZE{600, 880};
constexpr Vec2 PORTRAIT_SIZE{220, 220};
constexpr float PORTRAIT_Y = 300;
constexpr Vec2 MESSAGE_SIZE{530, 170};
constexpr float MESSAGE_Y = 90;
constexpr Vec2 OFFERS_SIZE{530, 330};
constexpr float OFFERS_Y = -170;
constexpr Vec2 OFFER_SIZE{520, 92};
constexpr float OFFER_GAP = 14;
constexpr Vec2 ANSWER_SIZE{150, 84};
constexpr float ANSWERS_Y = -370;
constexpr Vec2 CLOSE_SIZE{64, 64};
constexpr Vec2 DAYS_ICON{44, 44};
constexpr float TEXT_SIZE = 28;
constexpr float TITLE_SIZE = 40;

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// Anchors a part to its parent's centre before placing it, since the position is measured from the
// anchors.
engine::RectTransform& placed(engine::Component& pPart, Vec2 pAt)
{
    engine::RectTransform& rect = rectOf(pPart);
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setAnchoredPosition(pAt);
    return rect;
}

// The button's caption written as rich text, resource icons and all.
AllResourcesText& richCaption(engine::Button& pButton)
{
    // The factory has already made the label as a child of the button, so it is looked up and not
    // created again.
    engine::Label* caption = pButton.gameObject().getComponentInChildren<engine::Label>();
    caption->setWrap(true);
    // Added on the caption's own object, which puts it among the button's children, where the
    // popup expects to find it for each offer.
    AllResourcesText& rich = caption->gameObject().addComponent<AllResourcesText>();
    rich.resourceText = caption;
    return rich;
}

}  // namespace

PopupMessage& PopupMessageScene::build(engine::Transform& pOverlay)
{
    engine::Image& body = panel("PopupMessage", pOverlay, PANEL_SIZE);
    engine::Transform& in = body.transform();
    PopupMessage& popup = body.gameObject().addComponent<PopupMessage>();

    popup.factionImage = &UiFactory::image("Portrait", in, PORTRAIT_SIZE);
    popup.factionImage->setPreserveAspect(true);
    popup.factionImage->setRaycastTarget(false);
    placed(*popup.factionImage, {0, PORTRAIT_Y});

    engine::Label& message = plainLabel("Description", in, MESSAGE_SIZE, {0, MESSAGE_Y}, TEXT_SIZE);
    popup.description = &message.gameObject().addComponent<AllResourcesText>();
    popup.description->resourceText = &message;

    popup.nbTurnLeftImage = &UiFactory::image("DaysLeftIcon", in, DAYS_ICON);
    // Unseen until the days-left picture is shipped: a plain square would read as a fault.
    popup.nbTurnLeftImage->setColor(engine::Color::clear());
    placed(*popup.nbTurnLeftImage, {-170, MESSAGE_Y - MESSAGE_SIZE.y * 0.5f - DAYS_ICON.y * 0.5f});
    popup.nbTurnLeftText = &plainLabel("DaysLeft", in, {300, DAYS_ICON.y},
                                       {0, MESSAGE_Y - MESSAGE_SIZE.y * 0.5f - DAYS_ICON.y * 0.5f}, TEXT_SIZE);

    engine::RectTransform& offers = UiFactory::node("Commerce", in, OFFERS_SIZE);
    placed(offers, {0, OFFERS_Y});
    popup.commerceTransform = &offers.gameObject();
    // The index ties three things together: the slot, the argument of AcceptTask and the place in
    // acceptTaskButtons. Slots run downwards at 106, 0 and -106 from the middle of the offers
    // node, so offer 0 is on top.
    for (int i = 0; i < 3; ++i) {
        engine::Button& accept =
            UiFactory::button("AcceptTask" + std::to_string(i), offers.transform(), OFFER_SIZE, "", TEXT_SIZE);
        placed(accept, {0, (1 - static_cast<float>(i)) * (OFFER_SIZE.y + OFFER_GAP)});
        richCaption(accept);
        // The index is captured by value because the loop variable is gone when the click comes.
        accept.onClick.add([&popup, i] { popup.AcceptTask(i); });
        popup.acceptTaskButtons.push_back(&accept);
    }

    engine::RectTransform& market = UiFactory::node("MarketCommerce", in, OFFERS_SIZE);
    placed(market, {0, OFFERS_Y});
    popup.marketCommerceTransform = &market.gameObject();
    popup.marketCommerce = &market.gameObject().addComponent<MarketCommerceUI>();
    engine::RectTransform& gift = UiFactory::node("GiveToFaction", in, OFFERS_SIZE);
    placed(gift, {0, OFFERS_Y});
    popup.giftTransform = &gift.gameObject().addComponent<GiveToFactionUI>();

    // The shown answers stand centred in one row.
    engine::RectTransform& answers = UiFactory::node("Answers", in, {PANEL_SIZE.x - 2 * PANEL_BORDER, ANSWER_SIZE.y});
    placed(answers, {0, ANSWERS_Y});
    // With all three answers shown the row needs 150 + 150 + 200 + 2 * 16 = 532 units, which has
    // to fit between the panel's borders.
    auto& row = answers.gameObject().addComponent<engine::HorizontalLayoutGroup>();
    row.setSpacing(16);
    row.setChildAlignment(engine::ChildAlignment::MIDDLE_CENTER);
    popup.noButton = &UiFactory::button("No", answers.transform(), ANSWER_SIZE, text("MESSAGE_NO"), TEXT_SIZE);
    popup.noButton->onClick.add([&popup] { popup.CancelTask(); });
    popup.okButton = &UiFactory::button("Ok", answers.transform(), ANSWER_SIZE, text("MESSAGE_OK"), TEXT_SIZE);
    popup.okButton->onClick.add([&popup] { popup.valideButton(); });
    popup.reclaimImmediatlyButton = &UiFactory::button("ReclaimImmediatly", answers.transform(), {200, ANSWER_SIZE.y},
                                                       text("MESSAGE_DELIVER_NOW"), TEXT_SIZE * 0.85f);
    popup.reclaimImmediatlyButton->onClick.add([&popup] { popup.ReclaimImmediatlyTaskButton(); });

    popup.closeButton = &UiFactory::button("Close", in, CLOSE_SIZE, "\u00D7", TITLE_SIZE);
    auto& close = rectOf(*popup.closeButton);
    // Anchored to the top right corner, unlike the other parts, and set 48 units in from both
    // edges.
    close.setAnchors({1, 1}, {1, 1});
    close.setAnchoredPosition({-CLOSE_SIZE.x * 0.75f, -CLOSE_SIZE.y * 0.75f});
    popup.closeButton->onClick.add([&popup] { popup.hide(); });

    // showParts has no flag for this button, so it is hidden on its own here.
    popup.reclaimImmediatlyButton->gameObject().setActive(false);
    body.gameObject().setActive(false);
    return popup;
}
