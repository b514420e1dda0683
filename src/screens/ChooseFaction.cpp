/*
 * Drives the species page: it fills a column with one button per species, applies the species
 * chosen, and animates the portrait when the arrows are used. A choice arrives either from the
 * column through UpdateContent or from an arrow through step and its delayed routine, and both end
 * in choose. That method updates the labels and portrait and writes the species into the current
 * game. The display order from speciesInOrder ties it together: cell indexes, currentIndex and the
 * arrows' wrapping are all positions in that list. InitMenu needs column and carousselMenu set
 * beforehand.
 */
#include "screens/ChooseFaction.h"

#include "data/AnimalsSO.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/SoundManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/CarousselButton.h"
#include "screens/CarousselMenu.h"
#include "screens/PlainLook.h"

#include <algorithm>
#include <string>

namespace {

constexpr engine::Vec2 CELL{60, 60};

// A species absent from the display order counts as position 0, so the arrows then step on from
// the first one.
int positionOf(Constants::CIV_TYPES pSpecies)
{
    const auto species = ChooseFaction::speciesInOrder();
    const auto found = std::find(species.begin(), species.end(), pSpecies);
    return found == species.end() ? 0 : static_cast<int>(found - species.begin());
}

}  // namespace

// The order comes from the animals table, with NONE rows dropped. If the table is unavailable or
// yields nothing, the enum values from 0 up to NUMBER_OF_CIV_TYPE stand in, so step and the
// landing routine have a count to divide by.
std::vector<Constants::CIV_TYPES> ChooseFaction::speciesInOrder()
{
    std::vector<Constants::CIV_TYPES> species;
    const auto* hub = ScriptableObjectManager::Instance;
    if (hub && hub->animalsSo) {
        for (const AnimalsSO::AnimalStruct& row : hub->animalsSo->getListOfAnimalStructByDisplayId()) {
            if (row.civType != Constants::CIV_TYPES::NONE) {
                species.push_back(row.civType);
            }
        }
    }
    if (species.empty()) {
        for (int value = 0; value < Constants::NUMBER_OF_CIV_TYPE; ++value) {
            species.push_back(static_cast<Constants::CIV_TYPES>(value));
        }
    }
    return species;
}

void ChooseFaction::InitMenu()
{
    // onEnable calls this each time the page is shown, so a filled buttons list means the work is
    // done. Without column or menu nothing is built, and a later enable tries again.
    if (!column || !carousselMenu || !buttons.empty()) {
        return;
    }
    const PrefabSO* art = PrefabSO::current();
    const auto species = speciesInOrder();
    CarousselMenu& menu = *carousselMenu;
    for (std::size_t i = 0; i < species.size(); ++i) {
        const Constants::CIV_TYPES civ = species[i];
        engine::Image& body = engine::UiFactory::image("Species " + std::to_string(static_cast<int>(civ)), *column,
                                                       CELL, {.name = art ? art->npcBodySpriteOf(civ) : ""});
        body.setPreserveAspect(true);
        body.rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
        engine::Button& button = body.gameObject().addComponent<engine::Button>();
        CarousselButton& cell = body.gameObject().addComponent<CarousselButton>();
        cell.carousselMenu = &menu;
        cell.buttonType = CarousselButton::BUTTON_TYPE::CIV;
        cell.button = &button;
        cell.image = &body;
        // Cells and display positions go together: the column's order is the species' display order.
        cell.Init(static_cast<int>(i), static_cast<int>(civ), art ? art->npcBodySpriteOf(civ) : "");
        // The handler keeps references to the menu and to the cell, which sits on the same object
        // as the button. Clicks are ignored while the menu is locked.
        button.onClick.add([&menu, &cell] {
            if (!menu.locked()) {
                menu.SelectButton(cell.index);
            }
        });
        menu.carousselButtons.push_back(&cell);
        buttons.push_back(&button);
    }
    // The menu is initialised only once its list of buttons is complete, and a cell is selected
    // after that.
    menu.Init();
    SelectFistButton();
}

void ChooseFaction::SelectFistButton()
{
    currentIndex = 0;
    if (carousselMenu) {
        // A cell that is already current is kept; cell 0 is taken only when there is none.
        carousselMenu->turnTo(carousselMenu->currentButton ? carousselMenu->currentButton->index : 0);
    }
}

void ChooseFaction::onEnable()
{
    InitMenu();
    // Choosing again on each showing writes the species into whichever game is current now.
    if (currentCarouselButton) {
        choose(static_cast<Constants::CIV_TYPES>(currentCarouselButton->ActionValue()));
    }
    if (bigFactionImage) {
        mPortraitX = bigFactionImage->transform().localPosition().x;
    }
}

bool ChooseFaction::UpdateContent(CarousselButton& pButton)
{
    const auto species = static_cast<Constants::CIV_TYPES>(pButton.ActionValue());
    // Keeping the position in step with the column lets the next arrow press continue from the
    // cell picked there.
    currentIndex = positionOf(species);
    choose(species);
    return CarousselContent::UpdateContent(pButton);
}

void ChooseFaction::moveToNextFaction()
{
    step(1);
}

void ChooseFaction::moveToPreviousFaction()
{
    step(-1);
}

void ChooseFaction::step(int pDirection)
{
    const int count = static_cast<int>(speciesInOrder().size());
    if (bigFactionImage) {
        engine::Tweens::moveTo(bigFactionImage->gameObject(), {pDirection > 0 ? OFF_LEFT : OFF_RIGHT, 0, 0},
                               PORTRAIT_SLIDE, engine::Space::Local, engine::Axes::X);
    }
    // Adding count before the second modulo keeps the result from going negative. With 8 species,
    // stepping back from 0 gives (-1 + 8) % 8 = 7, and stepping on from 7 gives 0.
    currentIndex = ((currentIndex + pDirection) % count + count) % count;
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSoundChangePage();
    }
    if (gameObject().activeInHierarchy()) {
        // The index is passed by value, so each press lands on its own species even if
        // currentIndex moves on during the wait.
        startRoutine(waitAndChangeCurrentFaction(ARROW_LANDING, currentIndex, pDirection));
    }
}

engine::Routine ChooseFaction::waitAndChangeCurrentFaction(float pDelay, int pIndex, int pDirection)
{
    co_await engine::waitSeconds(pDelay);
    // A page closed meanwhile stops its routines; this guards a page hidden in the same frame.
    if (!gameObject().activeInHierarchy()) {
        co_return;
    }
    const auto species = speciesInOrder();
    const Constants::CIV_TYPES chosenSpecies = species[static_cast<std::size_t>(pIndex) % species.size()];
    // The column comes round to the species landed on, which tells this page.
    if (carousselMenu) {
        for (CarousselButton* button : carousselMenu->carousselButtons) {
            if (button->ActionValue() == static_cast<int>(chosenSpecies)) {
                carousselMenu->turnTo(button->index);
                break;
            }
        }
    }
    // Called even after the column has turned, so the species is also applied when there is no
    // column or no matching cell.
    choose(chosenSpecies);
    if (bigFactionImage) {
        engine::GameObject& portrait = bigFactionImage->gameObject();
        // A second press at 0.3 s starts a slide lasting until 0.7 s, while the first landing
        // comes at 0.5 s. Ending that slide first stops two tweens from pulling the portrait at
        // once.
        engine::Tweens::killAll(portrait);
        const engine::Vec3 at = portrait.transform().localPosition();
        // The portrait jumps to the side opposite the one it left by, so it seems to travel on in
        // one direction: out at the left, in from the right for the next species.
        portrait.transform().setLocalPosition({pDirection > 0 ? OFF_RIGHT : OFF_LEFT, at.y, at.z});
        engine::Tweens::moveTo(portrait, {mPortraitX, 0, 0}, PORTRAIT_SLIDE, engine::Space::Local, engine::Axes::X);
    }
}

void ChooseFaction::choose(Constants::CIV_TYPES pSpecies)
{
    mChosen = pSpecies;
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    if (nameLabel) {
        nameLabel->setText(texts.getString(AnimalsSO::nameKey(pSpecies)));
    }
    if (storyLabel) {
        storyLabel->setText(texts.getString(AnimalsSO::nameKey(pSpecies) + "_STORY"));
    }
    if (const PrefabSO* art = PrefabSO::current(); art && bigFactionImage) {
        bigFactionImage->setSprite({.name = art->bigSpriteFactionOf(static_cast<int>(pSpecies))});
        bigFactionImage->setColor(engine::Color::white());
    }
    // The texts and portrait change even without a game; only the player's species and the first
    // planet need one.
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    game->playerFaction = pSpecies;
    if (const SolarSystem* system = game->CurrentSolarSystem(); system && !system->planets.empty()) {
        system->planets.front()->setAvailableCivType(pSpecies);
    }
}
