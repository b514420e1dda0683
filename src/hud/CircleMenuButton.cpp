/*
 * Runs a ring button from press to action. init() dresses it as an icon button or a structure
 * button and sets pressDurationForAction, which decides the path: at zero, OnButtonUp() acts;
 * above zero, update() fills the gauge while the button is held and acts once it is full. Both
 * paths end in displayAction() and then action(), which hands the work to the planet view's slot
 * menu. Affordability runs alongside: each stock event calls checkPrice(), which fades the picture
 * and, for the selected button, tells the menu whether buying is allowed.
 */
#include "hud/CircleMenuButton.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "game/SoundManager.h"
#include "hud/AllResourcesText.h"
#include "hud/RingArt.h"
#include "hud/SlotMenu.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/Slot.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <algorithm>

namespace {

using BUTTON = Constants::CIRCLE_MENU_BUTTON_TYPES;
using TYPES = Constants::STRUCTURE_TYPES;

// The gauge is wider than the 0.9 face, so it shows as a rim around it, while the icon and the
// picture stay inside.
constexpr float ICON_SIZE = 0.6f;
constexpr float PICTURE_SIZE = 0.72f;
constexpr float GAUGE_SIZE = 1.08f;
constexpr float PRESS_SCALE = 1.1f;
constexpr float PRESS_SECONDS = 0.3f;
// Labels are laid out in hundredths of a world unit, so their fonts keep ordinary sizes.
constexpr float LABEL_SCALE = 0.01f;

}  // namespace

void CircleMenuButton::buildTemplate(engine::GameObject& pObject)
{
    // Reuses a RectTransform the object already has and adds one only when there is none.
    auto& rect = pObject.getComponent<engine::RectTransform>() ? *pObject.getComponent<engine::RectTransform>()
                                                               : pObject.addComponent<engine::RectTransform>();
    rect.setSizeDelta({SIZE, SIZE});
    auto& face = pObject.addComponent<engine::Image>();
    face.setSprite(engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::ringButton)});
    auto& button = pObject.addComponent<CircleMenuButton>();
    button.gaugeImage =
        &engine::UiFactory::image("Gauge", pObject.transform(), {GAUGE_SIZE, GAUGE_SIZE},
                                  engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::ringHoldRing)});
    button.gaugeImage->setType(engine::Image::Type::FILLED);
    button.gaugeImage->setFillMethod(engine::Image::FillMethod::RADIAL_360);
    button.gaugeImage->setFillOrigin(engine::Image::FillOrigin::TOP);
    button.gaugeImage->setFillAmount(0);
    // The gauge, like the other images and labels below, ignores raycasts so that the pointer
    // reaches the face, whose object handles the events.
    button.gaugeImage->setRaycastTarget(false);
    button.gaugeImage->gameObject().setActive(false);
    button.iconSprite = &engine::UiFactory::image("Icon", pObject.transform(), {ICON_SIZE, ICON_SIZE});
    button.iconSprite->setRaycastTarget(false);
    button.structureSprite = &engine::UiFactory::image("Structure", pObject.transform(), {PICTURE_SIZE, PICTURE_SIZE});
    button.structureSprite->setPreserveAspect(true);
    button.structureSprite->setRaycastTarget(false);
    // The node measures 0.9 / 0.01 = 90 units a side and is scaled back by 0.01, so it covers
    // exactly the face.
    auto& labels = engine::UiFactory::node("Labels", pObject.transform(), {SIZE / LABEL_SCALE, SIZE / LABEL_SCALE});
    labels.transform().setLocalScale({LABEL_SCALE, LABEL_SCALE, 1});
    button.buttonName = &engine::UiFactory::label("Name", labels.transform(), {160, 30}, "", 18);
    button.buttonName->setRaycastTarget(false);
    engine::Label& price = engine::UiFactory::label("Price", labels.transform(), {160, 30}, "", 16);
    price.setRaycastTarget(false);
    button.resourcePrices = &price.gameObject().addComponent<AllResourcesText>();
    button.resourcePrices->resourceText = &price;
}

// Can be called again on a button already in use: each branch shows its own image and hides the
// other, and the gauge is reset at the end.
void CircleMenuButton::init(TYPE pButtonType, Constants::STRUCTURE_NAMES pStructureName, int pLevel,
                            std::optional<std::vector<Resource>> pResourcesPrice, bool pIsOnCompatibleGround)
{
    btType = pButtonType;
    structName = pStructureName;
    structLevel = pLevel;
    resourcesPricesList = std::move(pResourcesPrice);
    onCompatibleGround = pIsOnCompatibleGround;
    if (!isStructureButton()) {
        if (iconSprite) {
            iconSprite->setSprite(engine::Sprite{.name = ringart::menuSlotSprite(btType)});
            iconSprite->gameObject().setActive(true);
        }
        if (structureSprite) {
            structureSprite->gameObject().setActive(false);
        }
        // Exactly zero, because update() and OnButtonUp() compare with zero to tell a button that
        // acts on release.
        pressDurationForAction = 0;
    } else {
        const std::string picture = ringart::structurePicture(structName, structLevel);
        if (structureSprite) {
            if (!picture.empty()) {
                structureSprite->setSprite(engine::Sprite{.name = picture});
            }
            structureSprite->gameObject().setActive(true);
        }
        if (iconSprite) {
            iconSprite->gameObject().setActive(false);
        }
        if (buttonName) {
            // The key joins name and level with an underscore, so level 2 of a structure ends in
            // _2.
            buttonName->setText(LocalisationDatabase::Instance().getString(std::string(Constants::toName(structName)) +
                                                                           "_" + std::to_string(structLevel)));
        }
        pressDurationForAction = STRUCTURE_HOLD;
    }
    if (resourcePrices) {
        resourcePrices->displayResources(resourcesPricesList ? &*resourcesPricesList : nullptr);
        resourcePrices->gameObject().setActive(false);
    }
    // Must follow the assignments above, since the fading depends on both the price and the
    // ground.
    checkPrice(SlotMenu::Instance ? SlotMenu::Instance->selectedButton() : nullptr);
    if (buttonName) {
        buttonName->gameObject().setActive(false);
    }
    reinitGaugeButton();
}

void CircleMenuButton::checkPrice(const CircleMenuButton* pSelectedButton)
{
    // No list at all means the button has no price, as with the short init(), so neither its look
    // nor the menu's permission is touched.
    if (!resourcesPricesList) {
        return;
    }
    const GameInfo* game = GameInfo::Instance();
    // Without a game there is no stock to compare, so the price counts as out of reach unless the
    // debug constant makes building free.
    const bool affordable =
        Constants::DEBUG_ALL_STRUCTURES_GRATIS ||
        (game && Resource::HaveEnoughResources(game->allResources.PrimaryResources(), *resourcesPricesList));
    // The menu holds a single permission, so only the selected button may write it; the other
    // buttons just change their look.
    if (pSelectedButton == this && SlotMenu::Instance) {
        SlotMenu::Instance->setCanBuyStructure(*this, affordable);
    }
    displayCanBuy(affordable);
}

void CircleMenuButton::displayCanBuy(bool pValue)
{
    if (structureSprite) {
        // Affects the look only: unsuitable ground fades the picture to 0.3 even when the price
        // can be paid.
        structureSprite->setColor(
            engine::Color::white().withAlpha(pValue && onCompatibleGround ? 1.f : UNAFFORDABLE_ALPHA));
    }
}

void CircleMenuButton::onEnable()
{
    // A press begun before the button was disabled must not carry on filling when it comes back.
    mouseDown = false;
    timeSinceFirstPress = 0;
    mResourceUpdated = DelegatesAndEvents::onResourceUpdated.subscribe(
        [this](Resource&) { checkPrice(SlotMenu::Instance ? SlotMenu::Instance->selectedButton() : nullptr); });
}

void CircleMenuButton::onDisable()
{
    mResourceUpdated = Subscription();
}

void CircleMenuButton::OnButtonPress()
{
    mouseDown = true;
    timeSinceFirstPress = engine::Time::timeSinceLevelLoad();
    SlotMenu* menu = SlotMenu::Instance;
    // During a transition the press still starts the clock, but the menu's selection stays as it
    // is.
    if (isStructureButton() && menu && !menu->DuringTransistion()) {
        menu->selectButton(*this);
    }
}

void CircleMenuButton::update()
{
    if (pressDurationForAction == 0 || !mouseDown) {
        return;
    }
    const SlotMenu* menu = SlotMenu::Instance;
    // The press time is kept while buying is refused. If the missing stock arrives after the
    // button has been held for the full 0.5 seconds, the next update fills the gauge at once and
    // acts.
    if (menu && menu->selectedButton() == this && !menu->canBuyStructure()) {
        return;
    }
    // For a press at 10.0 with a hold of 0.5, the fill is 0.5 at 10.25 and 1 from 10.5 on.
    const float fill =
        std::clamp((engine::Time::timeSinceLevelLoad() - timeSinceFirstPress) / pressDurationForAction, 0.f, 1.f);
    if (gaugeImage) {
        gaugeImage->gameObject().setActive(true);
        gaugeImage->setFillAmount(fill);
    }
    // The clamp makes the comparison with exactly 1 dependable. Zeroing the press time then limits
    // a press to one action: the fill stays at 1 while the button is held, but the second test
    // fails.
    if (fill == 1 && timeSinceFirstPress != 0) {
        displayAction();
        action();
        timeSinceFirstPress = 0;
    }
}

void CircleMenuButton::OnButtonUp()
{
    mouseDown = false;
    timeSinceFirstPress = 0;
    if (gaugeImage) {
        gaugeImage->setFillAmount(0);
        gaugeImage->gameObject().setActive(false);
    }
    // A structure button released early ends here with its gauge emptied and nothing built, since
    // its duration is not zero.
    if (pressDurationForAction == 0) {
        displayAction();
        action();
    }
}

void CircleMenuButton::reinitGaugeButton()
{
    mouseDown = false;
    timeSinceFirstPress = 0;
    if (gaugeImage) {
        gaugeImage->setFillAmount(0);
        gaugeImage->gameObject().setActive(false);
    }
}

void CircleMenuButton::displayAction()
{
    engine::Tweens::scaleTo(gameObject(), {PRESS_SCALE, PRESS_SCALE, 1}, PRESS_SECONDS);
}

void CircleMenuButton::action()
{
    SlotMenu* menu = PlanetView::Instance ? PlanetView::Instance->slotMenu : nullptr;
    // Checked at the moment of acting, as the menu may have closed or begun a transition since the
    // press. A press dropped here plays no sound and adds nothing to clicks, though
    // displayAction() has already run.
    if (!menu || !menu->isDisplayed() || menu->DuringTransistion()) {
        return;
    }
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(SoundManager::SOUND_ID::CLICK);
    }
    ++clicks;
    switch (btType) {
    case BUTTON::BACK:
        menu->Back();
        break;
    case BUTTON::MENU_HABITATION:
        menu->displayBuildStructureMenu(TYPES::HABITATION);
        break;
    case BUTTON::MENU_EXTRACTION:
        menu->displayBuildStructureMenu(TYPES::EXTRACTION);
        break;
    case BUTTON::MENU_FOOD:
        menu->displayBuildStructureMenu(TYPES::FOOD);
        break;
    case BUTTON::MENU_ENERGIE:
        menu->displayBuildStructureMenu(TYPES::ENERGY);
        break;
    case BUTTON::MENU_SCIENCE:
        menu->displayBuildStructureMenu(TYPES::SCIENCE);
        break;
    case BUTTON::MENU_ASCENDANCE:
        menu->displayBuildStructureMenu(TYPES::ASCENDANCE);
        break;
    case BUTTON::MENU_TRANSFORMATION:
        menu->displayBuildStructureMenu(TYPES::TRANSFORMATION);
        break;
    case BUTTON::MENU_WONDER:
        menu->displayBuildStructureMenu(TYPES::WONDER);
        break;
    case BUTTON::MENU_WAR:
        menu->displayBuildStructureMenu(TYPES::WAR);
        break;
    case BUTTON::BUILD_STRUCTURE:
        // The slot is asked for before hideMenu(), while the menu is still open on it.
        if (SlotView* slotView = menu->CurrentSlotView()) {
            slotView->construct(structName, structLevel);
        }
        menu->hideMenu();
        break;
    case BUTTON::SELL_STRUCTURE:
        if (SlotView* slotView = menu->CurrentSlotView(); slotView && slotView->slot()) {
            slotView->slot()->removeStructure(true);
        }
        menu->hideMenu();
        break;
    case BUTTON::CLOSE:
        menu->hideMenu();
        menu->displayHomeMenuButton(true);
        break;
    case BUTTON::MENU_BUILD:
        menu->selectSlot(nullptr);
        break;
    // These types only play the click and add to clicks.
    case BUTTON::UPGRADE_STRUCTURE:
    case BUTTON::ON_OFF_STRUCTURE:
    case BUTTON::MENU_FREE_CIV:
    case BUTTON::MENU_STAT:
        break;
    }
}

std::uint16_t CircleMenuButton::uiEventMask() const
{
    // Both events are needed: DOWN starts the hold, and UP either cancels it or triggers the
    // action.
    return engine::UiEventType::DOWN | engine::UiEventType::UP;
}

void CircleMenuButton::onUiEvent(engine::UiEventType pType, engine::UiPointerEvent&)
{
    if (pType == engine::UiEventType::DOWN) {
        OnButtonPress();
    } else if (pType == engine::UiEventType::UP) {
        OnButtonUp();
    }
}
