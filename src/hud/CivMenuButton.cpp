/*
 * Switches one spot between three contents: the planet's free civs on anchors, a priced offer, or
 * a message. ChangeCivViews ends by hiding the buy panel and showing the background, so
 * displayBuyButton(true) has to come after a lay-out, not before it. The price is unset until
 * InitBuyButton has run, and until then no purchase goes through. While the gauge is held,
 * GaugeButton raises the fill and fixedUpdate compares it with the ascension stock, setting
 * canbeFilled to stop or allow it. CivMenuButtonTouch feeds touches to both.
 */
#include "hud/CivMenuButton.h"

#include "data/LinkText.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "game/SoundManager.h"
#include "hud/AllResourcesText.h"
#include "hud/CircleHomeMenu.h"
#include "hud/GaugeButton.h"
#include "hud/RingArt.h"
#include "hud/SlotMenu.h"
#include "model/Civ.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "planet/CivView.h"
#include "planet/PlanetView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr float GLIDE_SPEED = 20;
constexpr float GLIDE_DELAY = 0.05f;
constexpr float TURN_SECONDS = 0.5f;
constexpr float PUNCH_SECONDS = 0.5f;
// The centre's feedback when a dragged civ comes back over it, as shares of the background's height.
constexpr float CENTRE_SQUASH = 0.9f;
constexpr float CENTRE_PUNCH = 1.0f;
constexpr float SPIN_PITCH = 2;

Planet* shownPlanet()
{
    return PlanetView::Instance ? PlanetView::Instance->planet() : nullptr;
}

void playSound(SoundManager::SOUND_ID pSound, float pPitch = 1)
{
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(pSound, pPitch);
    }
}

}  // namespace

void CivMenuButton::awake()
{
    // From creation: the button may stay hidden, and so not started, while the stock changes.
    mResourceUpdated = DelegatesAndEvents::onResourceUpdated.subscribe([this](Resource& pResource) {
        // Other resources leave the price alone. An ascension change reruns the whole set-up, so
        // the cost and the colour of its text both follow the stock.
        if (pResource.PrimaryType() == Constants::RESOURCE_TYPES::ASCENSION) {
            InitBuyButton();
        }
    });
}

void CivMenuButton::start()
{
    if (buildMoreHousesMessages) {
        buildMoreHousesMessages->gameObject().setActive(false);
    }
    if (gaugeButton && gaugeButton->gaugeImage) {
        initGaugeColor = gaugeButton->gaugeImage->color();
    }
    if (bgFreeCiv) {
        // Both bounces of the background start from this stored scale and not from the current
        // one, so a bounce cut short never becomes the new rest size.
        mBackgroundScale = bgFreeCiv->transform().localScale();
    }
}

void CivMenuButton::onDestroy()
{
    // The handler captured this, so its subscription is let go before the button goes away.
    mResourceUpdated = Subscription();
}

void CivMenuButton::hideMessage()
{
    if (buildMoreHousesMessages) {
        buildMoreHousesMessages->gameObject().setActive(false);
    }
}

void CivMenuButton::DisplayMessage(const std::string& pKey)
{
    if (!buildMoreHousesMessages) {
        return;
    }
    buildMoreHousesMessages->gameObject().setActive(true);
    buildMoreHousesMessages->setText(LocalisationDatabase::Instance().getString(pKey));
    if (auto* links = buildMoreHousesMessages->gameObject().getComponent<LinkText>()) {
        links->InitLink();
    }
}

// The price and the buy panel are shown together, and the free-civ background is their opposite.
// Passing true also clears the message, while false leaves it as it is.
void CivMenuButton::displayBuyButton(bool pValue)
{
    if (civPriceText) {
        civPriceText->gameObject().setActive(pValue);
    }
    if (buyInfoGO) {
        buyInfoGO->setActive(pValue);
    }
    if (pValue) {
        hideMessage();
    }
    if (bgFreeCiv) {
        bgFreeCiv->gameObject().setActive(!pValue);
    }
}

// Lays the civs out in list order. A null civ or one without a view takes no anchor; with five
// views, indices 0 to 2 are placed and 3 and 4 are hidden. laidOut is rebuilt from nothing, so it
// stays empty while the planet view is inactive.
void CivMenuButton::ChangeCivViews(const std::vector<Civ*>& pCivs, bool)
{
    laidOut.clear();
    PlanetView* view = PlanetView::Instance;
    // A planet view put away keeps no civ views.
    if (view && view->isActiveAndEnabled()) {
        int index = 0;
        for (Civ* civ : pCivs) {
            CivView* civView = civ ? view->getCivView(*civ) : nullptr;
            if (!civView) {
                continue;
            }
            civView->Select();
            if (index < static_cast<int>(transformPosition.size())) {
                placeAtAnchor(*civView, index);
                laidOut.push_back(civView);
            } else {
                civView->Display(false);
            }
            ++index;
        }
    }
    if (buyInfoGO) {
        buyInfoGO->setActive(false);
    }
    if (bgFreeCiv) {
        bgFreeCiv->gameObject().setActive(true);
    }
}

// Moves a view onto its anchor and makes it draggable. A view already at lay-out size glides to
// its new place, while a smaller one is put there directly.
void CivMenuButton::placeAtAnchor(CivView& pView, int pAnchor)
{
    engine::Transform* anchor = transformPosition[static_cast<std::size_t>(pAnchor)];
    if (!anchor) {
        return;
    }
    const bool wasInactive = !pView.gameObject().activeInHierarchy();
    pView.transform().setParent(&transform(), true);
    // Read after the change of parent, because a local scale is relative to the parent, and before
    // CIV_SCALE overwrites it: 1.3 or more makes the view glide, 1.0 sets it down at once.
    const float previousScale = pView.transform().localScale().x;
    if (wasInactive) {
        const engine::Vec3 at = pView.transform().position();
        pView.transform().setPosition({0, 0, at.z});
    }
    pView.gameObject().setActive(true);
    pView.Display(true);
    pView.UpdateTaskDisplay();
    pView.transform().setLocalScale({CIV_SCALE, CIV_SCALE, 1});
    // An unfinished glide from an earlier lay-out would keep pulling the view to its old anchor.
    engine::Tweens::killAll(pView.gameObject());
    const engine::Vec3 target = anchor->localPosition();
    if (previousScale >= CIV_SCALE) {
        // The 20 is a speed and not a duration: an anchor 4 units away is reached in 0.2 seconds,
        // after the delay of 0.05.
        engine::Tweens::moveTo(pView.gameObject(), target, GLIDE_SPEED, engine::Space::Local)
            .setSpeedBased()
            .setDelay(GLIDE_DELAY)
            .setEase(engine::Ease::OutCirc);
        engine::Tweens::rotateTo(pView.gameObject(), {0, 0, 0}, TURN_SECONDS)
            .setDelay(GLIDE_DELAY)
            .setEase(engine::Ease::OutCirc);
    } else {
        pView.transform().setLocalPosition(target);
        pView.transform().setLocalRotationZ(0);
    }
    pView.ActiveShadow(true);
    // Lifted onto the button, it waits there for a finger to drag it to a slot.
    pView.setPickable(true);
}

void CivMenuButton::displayCivAvailable()
{
    if (civPriceText) {
        civPriceText->gameObject().setActive(false);
    }
    if (buyInfoGO) {
        buyInfoGO->setActive(false);
    }
    UpdateCivView(true);
}

void CivMenuButton::InitBuyButton()
{
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    price = Resource(Constants::RESOURCE_TYPES::ASCENSION, game->getCivCostInAscention());
    if (civPriceText) {
        civPriceText->displayResource(&*price);
    }
    checkPriceColor(game->allResources.getResourceQuantity(Constants::RESOURCE_TYPES::ASCENSION));
}

// A stock equal to the price is enough: with a price of 10, a stock of 9 gives red and 10 gives
// white. InitBuyButton sets the price first, as nothing happens here without one.
void CivMenuButton::checkPriceColor(int pStock)
{
    if (!price || !civPriceText) {
        return;
    }
    civPriceText->resourceText->setColor(pStock < price->Quantity() ? AllResourcesText::RED : engine::Color::white());
}

void CivMenuButton::UpdateCivView(bool pAnimate)
{
    if (Planet* planet = shownPlanet()) {
        ChangeCivViews(planet->listOfFreeCiv, pAnimate);
    }
}

void CivMenuButton::CivDragOnCenter()
{
    if (!bgFreeCiv) {
        return;
    }
    engine::GameObject& background = bgFreeCiv->gameObject();
    engine::Tweens::killAll(background);
    background.setActive(true);
    // A squash to nine tenths of its height and a punch of its whole height, measured on the background's own
    // scale: the 90 and 100 of a background whose scale is 100, not a column ninety times its height.
    const engine::Vec3 scale = mBackgroundScale;
    background.transform().setLocalScale({scale.x, scale.y * CENTRE_SQUASH, scale.z});
    engine::Tweens::punchScale(background, {0, scale.y * CENTRE_PUNCH, 0}, PUNCH_SECONDS);
}

void CivMenuButton::reinitPositon(CivView& pCivView)
{
    pCivView.transform().setLocalPosition({0, -0.43f, 0});
    pCivView.transform().setLocalRotationZ(transform().localRotationZ());
}

void CivMenuButton::fixedUpdate()
{
    Planet* planet = shownPlanet();
    if (!planet) {
        return;
    }
    if (bigCivImageButton) {
        if (const PrefabSO* table = PrefabSO::current()) {
            bigCivImageButton->setSprite(engine::Sprite{.name = table->bigSpriteFactionOf(planet->nextCivBuyable)});
        }
    }
    engine::Image* gauge = gaugeButton ? gaugeButton->gaugeImage : nullptr;
    const GameInfo* game = GameInfo::Instance();
    // The test for a price above zero also guards the division below.
    if (!gauge || gauge->fillAmount() < MIN_FILL || !price || !game || price->Quantity() <= 0) {
        if (gaugeButton) {
            gaugeButton->canbeFilled = true;
        }
        if (bigCivImageButton) {
            bigCivImageButton->transform().setLocalScale({1, 1, 1});
        }
        return;
    }
    const float ratio =
        static_cast<float>(game->allResources.getResourceQuantity(Constants::RESOURCE_TYPES::ASCENSION)) /
        static_cast<float>(price->Quantity());
    // With 30 in stock and a price of 100 the ratio is 0.3: once the fill passes it, the gauge
    // turns red and GaugeButton stops raising it. After the release it drains, and at 0.3 or less
    // the colour and canbeFilled come back. A stock that covers the price gives at least 1, which
    // the fill cannot exceed.
    if (gauge->fillAmount() > ratio) {
        gauge->setColor(AllResourcesText::RED);
        gaugeButton->canbeFilled = false;
        return;
    }
    gauge->setColor(initGaugeColor);
    gaugeButton->canbeFilled = true;
    if (!canChangeBigFactionImage || !bigCivImageButton) {
        return;
    }
    // Stays down for the 0.2 seconds of the shrink, so one shrink ends before the next begins.
    // onComplete raises it, and the following step restores the scale to 1 and starts again while
    // the fill allows it.
    canChangeBigFactionImage = false;
    if (SlotMenu::Instance && SlotMenu::Instance->homeMenuButtons) {
        SlotMenu::Instance->homeMenuButtons->generateRandomCivType();
    }
    engine::GameObject& portrait = bigCivImageButton->gameObject();
    engine::Tweens::killAll(portrait);
    portrait.transform().setLocalScale({1, 1, 1});
    engine::Tweens::scaleTo(portrait, {0, 0, 1}, SPIN_SECONDS).setEase(engine::Ease::InExpo).onComplete([this] {
        enableBigFactionImage();
    });
    playSound(SoundManager::SOUND_ID::EXTRACT_SAND, SPIN_PITCH);
}

void CivMenuButton::OnPress()
{
    mBoughtThisTouch = false;
}

void CivMenuButton::OnRelease()
{
    if (buyInfoGO && buyInfoGO->activeSelf()) {
        BuyACiv();
    }
}

// A stock that cannot pay changes nothing here: mBoughtThisTouch and civsBought move only after
// buyWithPrimaryResource has returned true.
void CivMenuButton::BuyACiv()
{
    GameInfo* game = GameInfo::Instance();
    Planet* planet = shownPlanet();
    if (!price || !game || !planet || mBoughtThisTouch) {
        return;
    }
    if (!game->allResources.buyWithPrimaryResource(*price)) {
        return;
    }
    mBoughtThisTouch = true;
    ++civsBought;
    planet->addAResident(std::make_unique<Civ>(static_cast<Constants::CIV_TYPES>(planet->nextCivBuyable)), true);
    if (bgFreeCiv) {
        engine::GameObject& background = bgFreeCiv->gameObject();
        background.setActive(true);
        engine::Tweens::killAll(background);
        const engine::Vec3 scale = mBackgroundScale;
        background.transform().setLocalScale({scale.x, 0, scale.z});
        engine::Tweens::scaleTo(background, scale, PUNCH_SECONDS).setEase(engine::Ease::InOutElastic);
    }
    playSound(SoundManager::SOUND_ID::CIV_CREATED);
}

// These three events are the ones asked for, which is why onUiEvent can treat whatever is neither
// DOWN nor UP as an exit.
std::uint16_t CivMenuButtonTouch::uiEventMask() const
{
    return engine::UiEventType::DOWN | engine::UiEventType::UP | engine::UiEventType::EXIT;
}

void CivMenuButtonTouch::onUiEvent(engine::UiEventType pType, engine::UiPointerEvent&)
{
    GaugeButton* gauge = button->gaugeButton;
    if (pType == engine::UiEventType::DOWN) {
        button->OnPress();
        if (gauge) {
            gauge->OnButtonDown();
        }
    } else if (pType == engine::UiEventType::UP) {
        // The gauge goes first: if its action buys a civ, OnRelease then finds mBoughtThisTouch
        // set and BuyACiv returns early.
        if (gauge) {
            gauge->OnButtonUp();
        }
        button->OnRelease();
    } else if (gauge) {
        gauge->OnExit();
    }
}
