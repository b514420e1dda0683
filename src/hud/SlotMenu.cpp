/*
 * Runs the ring menu around the planet, from a tap on a slot to the choice of a structure.
 * selectSlot asks ControleManager for the slot, then the old ring shrinks and a delayed call opens
 * either the category ring or the information panel. Each ring is filled into listOfButtons by
 * addButton and laid out by placeMenuItem; hidden buttons go to a pool and are used again. Work
 * that follows hideMenuItems must wait for the delay it returns, or it would mix with the ring
 * still closing. currentSlotView, duringTransistion and mCurrentBuildStructureType carry the state
 * between these steps.
 */
#include "hud/SlotMenu.h"

#include "data/GoogleSheetDatabase.h"
#include "data/LinkText.h"
#include "data/LocalisationDatabase.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "hud/AllResourcesText.h"
#include "hud/CamembertGauge.h"
#include "hud/CircleHomeMenu.h"
#include "hud/CircleMenuButton.h"
#include "hud/GrowTreeButton.h"
#include "hud/ScanGauge.h"
#include "hud/ScreenUI.h"
#include "hud/StructureInfo.h"
#include "hud/TerraformButton.h"
#include "hud/UIManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Slot.h"
#include "model/Structure.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/BackKey.h"
#include "screens/InfoUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using TYPES = Constants::STRUCTURE_TYPES;
using BUTTON = Constants::CIRCLE_MENU_BUTTON_TYPES;

constexpr float BG_CATEGORY_SCALE = 1.08f;
constexpr float BG_STRUCTURE_SCALE = 1.25f;
constexpr float PLANET_STRUCTURE_SCALE = 1.2f;
constexpr float BG_SECONDS = 0.8f;
constexpr float BG_HIDE_SECONDS = 0.4f;
// hideMenu goes on refusing taps for this long after the buttons have shrunk.
constexpr float CLOSE_EXTRA = 0.1f;
constexpr float HOME_RING_WAIT = 1;
constexpr float CURSOR_TURN_SECONDS = 2;
constexpr int PIE_MAX = 1000;

void show(engine::Transform* pObject, bool pShow)
{
    if (pObject) {
        pObject->gameObject().setActive(pShow);
    }
}

template <class T>
void show(T* pComponent, bool pShow)
{
    if (pComponent) {
        pComponent->gameObject().setActive(pShow);
    }
}

void playSound(SoundManager::SOUND_ID pSound)
{
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(pSound);
    }
}

}  // namespace

const std::vector<SlotMenu::Category>& SlotMenu::categories()
{
    // The category ring is filled in this order. A category without an accessible structure adds
    // no button, so the next one moves up and leaves no gap.
    static const std::vector<Category> ORDER = {
        {TYPES::HABITATION, BUTTON::MENU_HABITATION},
        {TYPES::ENERGY, BUTTON::MENU_ENERGIE},
        {TYPES::FOOD, BUTTON::MENU_FOOD},
        {TYPES::EXTRACTION, BUTTON::MENU_EXTRACTION},
        {TYPES::TRANSFORMATION, BUTTON::MENU_TRANSFORMATION},
        {TYPES::ASCENDANCE, BUTTON::MENU_ASCENDANCE},
        {TYPES::SCIENCE, BUTTON::MENU_SCIENCE},
        {TYPES::WONDER, BUTTON::MENU_WONDER},
        {TYPES::WAR, BUTTON::MENU_WAR},
    };
    return ORDER;
}

engine::Vec2 SlotMenu::ringOffset(int pPosition, int pSlots, float pRadius)
{
    // The casts keep the fraction, which integer division would drop. Sine gives x and cosine y,
    // so position 0 is straight up; of four positions, 1 lies at (radius, 0) and 2 at (0,
    // -radius). pSlots must not be 0; layout calls this per button, with at least as many slots as
    // buttons.
    const auto angle =
        static_cast<float>(static_cast<double>(pPosition) / static_cast<double>(pSlots) * 2 * std::numbers::pi);
    return {std::sin(angle) * pRadius, std::cos(angle) * pRadius};
}

void SlotMenu::awake()
{
    Instance = this;
}

void SlotMenu::onDestroy()
{
    if (Instance == this) {
        Instance = nullptr;
    }
}

void SlotMenu::start()
{
    if (bgCircle) {
        // Starting from scale 0 lets the first showBgCircle grow the circle out of the centre.
        bgCircle->setLocalScale({0, 0, 1});
        bgCircle->gameObject().setActive(false);
    }
    deselectButton();
    hideSlotButtons();
    show(ScanResourceTransform, false);
    show(homeMenuButtons, false);
    homeButtonShown = false;
    if (buyButton) {
        buyButton->setActive(false);
    }
    if (selectedButtonCursor) {
        // Started once and looped without end, so showing the cursor later needs no new tween. The
        // linear easing hides the seam between turns.
        engine::Tweens::rotateBy(selectedButtonCursor->gameObject(), {0, 0, -360}, CURSOR_TURN_SECONDS)
            .setEase(engine::Ease::Linear)
            .setLoops(-1);
    }
}

void SlotMenu::update()
{
    ControleManager* control = ControleManager::Instance;
    if (!control) {
        return;
    }
    // A press that something else has claimed through BackKey is left alone, and the branches
    // below claim it before they act.
    if (!engine::Input::keyPressed(engine::Key::Back) || BackKey::taken()) {
        return;
    }
    if (control->ControlState() == ControleManager::CONTROL_STATE::SLOT_FOCUS) {
        BackKey::take();
        // Topmost first: a list open over the panel closes before the ring goes back.
        InfoUI* panel = ScreenUI::Instance ? ScreenUI::Instance->infoUI : nullptr;
        if (!panel || !panel->closeTopmost()) {
            Back();
        }
    } else if (control->ControlState() == ControleManager::CONTROL_STATE::BUILD_MENU) {
        BackKey::take();
        hideMenu();
    }
}

engine::Vec2 SlotMenu::centre() const
{
    // Without a planet view the rings are laid around the origin.
    if (!PlanetView::Instance) {
        return {};
    }
    const engine::Vec3 at = PlanetView::Instance->transform().position();
    return {at.x, at.y};
}

void SlotMenu::selectSlot(SlotView* pSlotView)
{
    // Counts every call, including the taps refused below.
    ++tapsTaken;
    ControleManager* control = ControleManager::Instance;
    const bool infoOpen = ScreenUI::Instance && ScreenUI::Instance->isDisplayingInfo();
    // A tap during a transition would start a second ring while the delayed calls of the first are
    // still pending.
    if (duringTransistion || infoOpen ||
        (control && control->ControlState() == ControleManager::CONTROL_STATE::LAUNCH_SHIP)) {
        return;
    }
    // A second tap on the open slot closes the menu.
    if (pSlotView == currentSlotView) {
        hideMenu();
        return;
    }
    // Read now because hideMenuItems resets the category to NONE.
    const TYPES openCategory = mCurrentBuildStructureType;
    displayHomeMenuButton(false);
    displayed = true;
    // The home ring's build button opens no slot: the gate has nothing to focus.
    if (!pSlotView || !control || !control->SelectSlot(*pSlotView)) {
        return;
    }
    const float delay = hideMenuItems();
    if (currentSlotView) {
        currentSlotView->unselect();
    }
    pSlotView->select();
    playSound(SoundManager::SOUND_ID::SELECT_GROUND);
    // With no category open, the slot starts at the category ring or its information panel.
    // Otherwise the new slot goes straight to the structures of the category that was open on the
    // previous one.
    if (openCategory == TYPES::NONE) {
        waitAndShowMenu(pSlotView, delay);
        return;
    }
    // Set before the ring is filled, since addButton checks each structure against the ground of
    // the current slot.
    currentSlotView = pSlotView;
    displayBuildStructureMenu(openCategory);
    control->displayBuildMenu();
}

void SlotMenu::waitAndShowMenu(SlotView* pSlotView, float pDelay)
{
    // The callback for the old ring was scheduled earlier by hideMenuItems, so its buttons are
    // already in the pool when the list is cleared here.
    invoke("waitAndShowMenu", pDelay, [this, pSlotView] {
        currentSlotView = pSlotView;
        listOfButtons.clear();
        if (!pSlotView || !pSlotView->hasStructure()) {
            displayBuildMenu();
            return;
        }
        // A built slot gets no ring: the camera moves in first, and the panel opens after
        // FOCUS_WAIT.
        if (MainCamera::Instance) {
            MainCamera::Instance->zoomAndFollow(*pSlotView);
        }
        invoke("openInfo", FOCUS_WAIT, [this, pSlotView] {
            ControleManager* control = ControleManager::Instance;
            // The player may have left the focus or changed slot during the wait; the panel must
            // not open over that.
            if (!control || control->ControlState() != ControleManager::CONTROL_STATE::SLOT_FOCUS ||
                currentSlotView != pSlotView) {
                return;
            }
            Slot* slot = pSlotView->slot();
            if (ScreenUI::Instance && slot && slot->structure) {
                ScreenUI::Instance->OpenInfoUI(*slot->structure);
            }
            if (UIManager::Instance) {
                UIManager::Instance->setBottomUIActive(false);
                UIManager::Instance->setCommonUIActive(false);
            }
        });
    });
}

// The buttons are added before placeMenuItem, which spreads whatever listOfButtons holds at that
// moment. ControleManager is told last, and update then relies on its BUILD_MENU state to close
// the ring with the back key.
void SlotMenu::displayBuildMenu()
{
    displayHomeMenuButton(false);
    generateBuildStructureMenu();
    if (MainCamera::Instance && currentSlotView) {
        MainCamera::Instance->Follow(*currentSlotView);
        MainCamera::Instance->zoomAt(CATEGORY_ZOOM);
    }
    placeMenuItem(centre(), CATEGORY_RADIUS);
    if (ControleManager::Instance) {
        ControleManager::Instance->displayBuildMenu();
    }
}

bool SlotMenu::HaveOneOrMoreStructureInCategorie(TYPES pType) const
{
    const GameInfo* game = GameInfo::Instance();
    // Without a slot, a game or the tables every category counts as empty, and the category ring
    // holds just its close button.
    if (!currentSlotView || !game || !GoogleSheetDatabase::Instance) {
        return false;
    }
    const auto& rows = GoogleSheetDatabase::Instance->getStructures(pType);
    return std::ranges::any_of(rows, [game](const auto& pRow) { return game->CanHaveAccessToThisStructure(pRow); });
}

void SlotMenu::generateBuildStructureMenu()
{
    // NONE stands for the category ring itself, so a tap on another slot opens the categories
    // again and not a structure list.
    mCurrentBuildStructureType = TYPES::NONE;
    for (const Category& category : categories()) {
        if (HaveOneOrMoreStructureInCategorie(category.type)) {
            addButton(category.button);
        }
    }
    addButton(BUTTON::CLOSE);
    showBgCircle(BG_CATEGORY_SCALE, 1);
    Slot* slot = currentSlotView ? currentSlotView->slot() : nullptr;
    show(slotInfo, true);
    if (slot) {
        // Both texts share one key: if the ground's name is JUNGLE, the title is looked up as
        // BIOME_JUNGLE and the description as BIOME_JUNGLE_DESC.
        const std::string biome = "BIOME_" + std::string(Constants::toName(slot->ground_type));
        if (slotName) {
            slotName->setText(LocalisationDatabase::Instance().getString(biome));
        }
        if (slotDescription) {
            slotDescription->setText(LocalisationDatabase::Instance().getString(biome + "_DESC"));
            // The links are set up after the text has been replaced, so that they match the new
            // description.
            if (auto* links = slotDescription->gameObject().getComponent<LinkText>()) {
                links->InitLink();
            }
        }
    }
    const GameInfo* game = GameInfo::Instance();
    // The scan and terraform buttons each need their own research as well as a slot, and are bound
    // to that slot each time the ring is generated.
    const bool geology = game && game->hasAcquiredResearch(Constants::RESEARCH_TYPES::GEOLOGY, 1);
    show(scanButton, geology && slot);
    if (geology && slot && scanButton) {
        scanButton->init(*slot);
    }
    const bool terraform = game && game->hasAcquiredResearch(Constants::RESEARCH_TYPES::TERRAFORMATIONII);
    show(terraformButton, terraform && slot);
    if (terraform && slot && terraformButton) {
        terraformButton->init(*slot);
    }
    // Growing depends on the build's FORGE_UPDATE switch and on three kinds of ground, not on
    // research.
    const bool grows =
        Constants::FORGE_UPDATE && slot &&
        (slot->ground_type == Constants::GROUND_TYPE::FERTILE || slot->ground_type == Constants::GROUND_TYPE::JUNGLE ||
         slot->ground_type == Constants::GROUND_TYPE::SAVANNA);
    show(growButton, grows);
    if (grows && growButton) {
        growButton->init(*slot);
    }
    DisplaySlotResourcesPieChart(true);
}

void SlotMenu::displayBuildStructureMenu(TYPES pType)
{
    // The delay is HIDE_SECONDS when a ring is open and 0 when there is none, so the structures
    // follow at once in that case.
    const float delay = hideMenuItems();
    showBgCircle(BG_STRUCTURE_SCALE, PLANET_STRUCTURE_SCALE);
    hideSlotButtons();
    invoke("generateBuildStructureMenu", delay, [this, pType] { generateBuildStructureMenu(pType); });
}

void SlotMenu::generateBuildStructureMenu(TYPES pType)
{
    if (bgCircle) {
        bgCircle->gameObject().setActive(true);
    }
    // Set only in this delayed step, because the hiding that came before has reset it to NONE.
    mCurrentBuildStructureType = pType;
    GameInfo* game = GameInfo::Instance();
    if (game && GoogleSheetDatabase::Instance) {
        // A copy: unlocking may reach the data hub.
        const auto rows = GoogleSheetDatabase::Instance->getStructures(pType);
        for (const auto& row : rows) {
            if (!game->CanHaveAccessToThisStructure(row)) {
                continue;
            }
            // Opening a category is what records its accessible structures as unlocked for the
            // player.
            PlayerInfo::Instance().UnlockStructure(row.structureName);
            addButton(BUTTON::BUILD_STRUCTURE, row.structureName, row.level);
        }
    }
    addButton(BUTTON::BACK);
    placeMenuItem(centre(), STRUCTURE_RADIUS);
    // The back button has just been added, so front() exists; it is the first structure, or the
    // back button when none is accessible. Selecting comes after placing because the cursor copies
    // the button's position.
    selectButton(*listOfButtons.front());
}

CircleMenuButton& SlotMenu::takeButton()
{
    // The button that has waited longest in the pool is used first, and a new one is built only
    // when the pool is empty.
    if (listOfInactiveButton.empty()) {
        engine::GameObject& made =
            engine::GameObject::create(CircleMenuButton::TEMPLATE, canvas ? &canvas->transform() : &transform());
        CircleMenuButton::buildTemplate(made);
        ++mButtonsMade;
        return *made.getComponent<CircleMenuButton>();
    }
    CircleMenuButton* button = listOfInactiveButton.front();
    listOfInactiveButton.erase(listOfInactiveButton.begin());
    button->gameObject().setActive(true);
    // Pooled buttons were shrunk to 0 when their ring closed.
    button->transform().setLocalScale({1, 1, 1});
    return *button;
}

void SlotMenu::addButton(BUTTON pType, Constants::STRUCTURE_NAMES pName, int pLevel)
{
    CircleMenuButton& button = takeButton();
    bool compatible = true;
    std::optional<std::vector<Resource>> price;
    // A negative name means that the button builds nothing: it keeps an empty price and counts as
    // compatible with the ground.
    if (static_cast<int>(pName) >= 0 && GoogleSheetDatabase::Instance) {
        const auto row = GoogleSheetDatabase::Instance->getStructure(pName, pLevel);
        price = row.listOfResourcesPrices;
        const Slot* slot = currentSlotView ? currentSlotView->slot() : nullptr;
        // The ground is refused only if the row lists it as forbidden; with no list or no slot the
        // structure stays compatible.
        if (row.listOfforbiddenGroundType && slot) {
            compatible = std::ranges::find(*row.listOfforbiddenGroundType, slot->ground_type) ==
                         row.listOfforbiddenGroundType->end();
        }
    }
    button.init(pType, pName, pLevel, std::move(price), compatible);
    listOfButtons.push_back(&button);
}

std::vector<engine::Vec2> SlotMenu::layout(const std::vector<BUTTON>& pButtons, float pRadius)
{
    // Small rings keep the spacing of MIN_POSITIONS places, and larger ones are packed closer so
    // that every button has its own.
    const int slots = std::max(MIN_POSITIONS, static_cast<int>(pButtons.size()));
    std::vector<engine::Vec2> offsets;
    offsets.reserve(pButtons.size());
    for (std::size_t i = 0; i < pButtons.size(); ++i) {
        const bool last = pButtons[i] == BUTTON::BACK || pButtons[i] == BUTTON::CLOSE;
        // Back and close take the last place, one step before the top, whatever the number of
        // buttons. With 8 places, two structures and a back button sit at 0, 1 and 7.
        offsets.push_back(ringOffset(last ? slots - 1 : static_cast<int>(i), slots, pRadius));
    }
    return offsets;
}

void SlotMenu::placeMenuItem(engine::Vec2 pCentre, float pRadius)
{
    std::vector<BUTTON> kinds;
    for (const CircleMenuButton* button : listOfButtons) {
        kinds.push_back(button->BtType());
    }
    // The offsets come back in the order of listOfButtons, so the same index serves both lists
    // below.
    const std::vector<engine::Vec2> offsets = layout(kinds, pRadius);
    float delay = 0;
    for (std::size_t i = 0; i < listOfButtons.size(); ++i) {
        CircleMenuButton& button = *listOfButtons[i];
        const engine::Vec2 offset = offsets[i];
        if (canvas) {
            button.transform().setParent(&canvas->transform(), false);
        }
        button.transform().setLocalPosition({pCentre.x + offset.x, pCentre.y + offset.y, 1});
        button.transform().setLocalRotationZ(0);
        button.transform().setLocalScale({0, 0, 1});
        // The buttons appear one after another: with four of them the delays are 0, 1, 2 and 3
        // steps.
        engine::Tweens::scaleTo(button.gameObject(), {1, 1, 1}, SCALE_IN_SECONDS).setDelay(delay);
        delay += STEP_SECONDS;
    }
    // Taps are accepted again one step after the last button has begun to grow; an empty ring
    // frees them with no delay.
    finishTransition(STEP_SECONDS * static_cast<float>(listOfButtons.size()));
}

void SlotMenu::finishTransition(float pDelay)
{
    invoke("finishTransition", pDelay, [this] { duringTransistion = false; });
}

// Closes whatever ring is open and returns the time its buttons need, for the caller to schedule
// the next step. It also starts the transition but does not end it: placeMenuItem or hideMenu does
// that through finishTransition.
float SlotMenu::hideMenuItems()
{
    duringTransistion = true;
    deselectButton();
    hideSlotButtons();
    mCurrentBuildStructureType = TYPES::NONE;
    if (GameManager::Instance && ScreenUI::Instance) {
        // Also clears the flag for displayed information, which would otherwise make selectSlot
        // refuse the next tap.
        ScreenUI::Instance->CloseInfoUI();
    }
    for (CircleMenuButton* button : listOfButtons) {
        // A button may still be growing or waiting for its turn; that tween would work against the
        // shrinking one.
        engine::Tweens::killAll(button->gameObject());
        engine::Tweens::scaleTo(button->gameObject(), {0, 0, 1}, HIDE_SECONDS);
    }
    const float delay = listOfButtons.empty() ? 0.f : HIDE_SECONDS;
    waitAndHideButtons(delay);
    return delay;
}

// The shrinking buttons stay in listOfButtons until the delay is over and then move to the pool
// together.
void SlotMenu::waitAndHideButtons(float pDelay)
{
    // Scheduled before the ring that follows at the same delay, so it runs first and pools the old ring only.
    invoke("waitAndHideButtons", pDelay, [this] {
        for (CircleMenuButton* button : listOfButtons) {
            button->gameObject().setActive(false);
            listOfInactiveButton.push_back(button);
        }
        listOfButtons.clear();
    });
}

void SlotMenu::hideMenu()
{
    const float delay = hideMenuItems();
    if (currentSlotView) {
        currentSlotView->unselect();
        if (ControleManager::Instance) {
            // ControleManager gets the same delay, so it can time the release of the slot with the
            // shrinking ring.
            ControleManager::Instance->DeSelectSlot(delay);
        }
    }
    finishTransition(delay + CLOSE_EXTRA);
    // Cleared after the slot view has been unselected; from here on a tap on the same slot opens
    // it again.
    currentSlotView = nullptr;
    displayed = false;
    hideBgCircle();
    deselectButton();
}

void SlotMenu::Back()
{
    const float delay = hideMenuItems();
    // The current slot is kept. On a slot without a structure this leads from the structure ring
    // back to the categories.
    waitAndShowMenu(currentSlotView, delay);
}

void SlotMenu::deselectButton()
{
    show(descriptionInfo, false);
    show(selectedButtonCursor, false);
    // A button handed out again by the pool must be selectable in its next ring.
    mSelectedButton = nullptr;
    mCanBuyStructure = false;
    if (buyButton) {
        buyButton->setActive(false);
    }
}

void SlotMenu::selectButton(CircleMenuButton& pButton)
{
    const bool homeShown = homeMenuButtons && homeMenuButtons->gameObject().activeSelf();
    // Selecting the same button again changes nothing, and no selection is made while the home
    // menu is showing.
    if (&pButton == mSelectedButton || homeShown) {
        return;
    }
    mSelectedButton = &pButton;
    show(descriptionInfo, true);
    if (descriptionInfo) {
        descriptionInfo->Display(pButton.structName, pButton.structLevel);
    }
    if (selectedButtonCursor) {
        selectedButtonCursor->gameObject().setActive(true);
        selectedButtonCursor->transform().setPosition(pButton.transform().position());
    }
    engine::Log::info("selectButton");
    pButton.checkPrice(mSelectedButton);
}

void SlotMenu::setCanBuyStructure(CircleMenuButton& pSelectedButton, bool pValue)
{
    const bool compatible = pSelectedButton.OnCompatibleGround();
    // Buying needs both the caller's approval and a suitable ground.
    mCanBuyStructure = pValue && compatible;
    if (descriptionInfo) {
        if (mCanBuyStructure) {
            descriptionInfo->setPriceToWhite();
        } else if (!compatible) {
            descriptionInfo->setPriceToRed(false);
        }
    }
    if (selectedButtonCursor) {
        selectedButtonCursor->setColor(mCanBuyStructure ? engine::Color::white() : AllResourcesText::RED);
    }
    if (buyButton) {
        buyButton->setActive(mCanBuyStructure);
    }
}

void SlotMenu::displayHomeMenuButton(bool pDisplay, float pDelay)
{
    if (!pDisplay) {
        // A display still waiting for its delay is dropped too, or it would bring the menu back
        // after this hiding.
        cancelInvoke("showHomeMenu");
        show(homeMenuButtons, false);
        homeButtonShown = false;
        return;
    }
    // The HUD's refresh asks again while it shows it: one pending display is enough.
    if (homeButtonShown || !gameObject().activeInHierarchy() || isInvoking("showHomeMenu")) {
        return;
    }
    invoke("showHomeMenu", pDelay, [this] {
        // The object may have been switched off during the delay, so its state is tested again.
        if (!gameObject().activeInHierarchy()) {
            return;
        }
        showHomeMenu();
        if (UIManager::Instance) {
            UIManager::Instance->displayPlanetUI();
        }
    });
}

void SlotMenu::showHomeMenu()
{
    show(homeMenuButtons, true);
    // Without a home menu the flag stays false, and a later request is not taken for a repeated
    // one.
    homeButtonShown = homeMenuButtons != nullptr;
}

void SlotMenu::refreshHomeMenu()
{
    if (homeMenuButtons) {
        homeMenuButtons->updateInfos();
    }
}

void SlotMenu::toggleActivationStructure(bool pValue)
{
    Slot* slot = currentSlotView ? currentSlotView->slot() : nullptr;
    if (!slot || !slot->structure) {
        return;
    }
    Structure& structure = *slot->structure;
    // Switching off needs no check, while switching on needs a parent planet with enough energy
    // for the structure.
    if (!pValue) {
        structure.Activate(false);
        return;
    }
    if (slot->parentPlanet && slot->parentPlanet->HasEnoughEnergieForStructure(structure)) {
        structure.Activate(true);
    } else {
        engine::Log::info("pas assez d'energie");
    }
}

void SlotMenu::DisplaySlotResourcesPieChart(bool pValue)
{
    show(slotResourcePieChart, pValue);
    Slot* slot = currentSlotView ? currentSlotView->slot() : nullptr;
    if (pValue && slot && slotResourcePieChart) {
        const auto split = slot->getSolidLiquidRepartition();
        slotResourcePieChart->UpdateChart({split[0], split[1]}, PIE_MAX);
    }
}

void SlotMenu::displayHomeMenu()
{
    const float delay = hideMenuItems();
    hideBgCircle();
    // Waits one second beyond the closing of the old ring. None of the three buttons is a back or
    // close button, so they take places 0, 1 and 2.
    invoke("homeRing", delay + HOME_RING_WAIT, [this] {
        addButton(BUTTON::MENU_FREE_CIV);
        addButton(BUTTON::MENU_BUILD);
        addButton(BUTTON::MENU_STAT);
        placeMenuItem(centre(), HOME_RADIUS);
    });
}

void SlotMenu::showBgCircle(float pScale, float pPlanetScale)
{
    if (!bgCircle) {
        return;
    }
    bgCircle->gameObject().setActive(true);
    // Drops a closing tween still in progress, whose completion would switch the circle off again.
    engine::Tweens::killAll(bgCircle->gameObject());
    if (PlanetView::Instance) {
        engine::GameObject& planet = PlanetView::Instance->gameObject();
        // The planet is rescaled along with the circle, so its earlier tween is stopped as well.
        engine::Tweens::killAll(planet);
        engine::Tweens::scaleTo(planet, {pPlanetScale, pPlanetScale, 1}, BG_SECONDS);
    }
    engine::Tweens::scaleTo(bgCircle->gameObject(), {pScale, pScale, 1}, BG_SECONDS);
}

void SlotMenu::hideBgCircle()
{
    if (!bgCircle) {
        return;
    }
    engine::GameObject& circle = bgCircle->gameObject();
    engine::Tweens::killAll(circle);
    // The circle stays active until it has shrunk; switching it off at once would cut the
    // animation.
    engine::Tweens::scaleTo(circle, {0, 0, 1}, BG_HIDE_SECONDS).onComplete([&circle] { circle.setActive(false); });
    if (PlanetView::Instance) {
        engine::GameObject& planet = PlanetView::Instance->gameObject();
        engine::Tweens::killAll(planet);
        engine::Tweens::scaleTo(planet, {1, 1, 1}, BG_HIDE_SECONDS);
    }
}

void SlotMenu::hideSlotButtons()
{
    show(scanButton, false);
    show(terraformButton, false);
    show(growButton, false);
    show(slotInfo, false);
    show(slotResourcePieChart, false);
}

void SlotMenu::scan()
{
    Slot* slot = currentSlotView ? currentSlotView->slot() : nullptr;
    if (!slot || !scanButton) {
        return;
    }
    // The mark stays on the slot itself, so it outlasts this menu's selection.
    slot->wasScaned = true;
    scanButton->scan();
}

void SlotMenu::DisplayScanResult()
{
    hideScanButton();
    show(ScanResourceTransform, true);
    Slot* slot = currentSlotView ? currentSlotView->slot() : nullptr;
    if (slot && allScanResourcesText) {
        // Sorting a copy leaves the slot's own order alone. The largest quantity comes first and
        // equal ones keep their order: 5, 9, 5 becomes 9, 5, 5.
        std::vector<Resource> found = slot->listOfMinableRessources;
        std::ranges::stable_sort(found,
                                 [](const Resource& pA, const Resource& pB) { return pA.Quantity() > pB.Quantity(); });
        allScanResourcesText->displayResources(&found);
    }
    // Only the ring goes: the slot stays current under the result until hideScan closes the menu,
    // which also schedules the end of the transition begun here.
    hideMenuItems();
}

void SlotMenu::hideScan()
{
    hideMenu();
    show(ScanResourceTransform, false);
    if (allScanResourcesText) {
        // Emptied so that the next result does not open with the previous slot's resources.
        allScanResourcesText->setText("");
    }
}

void SlotMenu::hideScanButton()
{
    // Takes away all three slot tools, but unlike hideSlotButtons leaves the slot's description
    // and pie chart.
    show(scanButton, false);
    show(terraformButton, false);
    show(growButton, false);
}

void SlotMenu::updateFreeCivs()
{
    // Counted even when there is no home menu to update.
    ++freeCivRelays;
    if (homeMenuButtons) {
        homeMenuButtons->UpdateCivView(true);
    }
}
