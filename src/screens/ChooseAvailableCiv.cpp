/*
 * Builds the page where the player picks the species of the starting team, and keeps its figures
 * in step with the deck. A species button leads through selectCiv to the popup, ChooseCiv puts the
 * species into the current slot, and RemoveCiv empties one. Both then call UpdateDeck, which reads
 * the team afresh from the slots and writes it to the planet, the player's faction and the labels.
 * currentIndex names the slot the next choice fills, and deckSize, set when the page is first
 * enabled, bounds the slots in use.
 */
#include "screens/ChooseAvailableCiv.h"

#include "data/AnimalsSO.h"
#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/ResearchSO.h"
#include "data/ScriptableObjectManager.h"
#include "hud/AllResourcesText.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/ChooseFaction.h"
#include "screens/ChooseStartTeamBt.h"
#include "screens/PlainLook.h"
#include "screens/PopupChooseFaction.h"

#include <algorithm>
#include <string>

namespace {

using engine::UiFactory;

// The species list is sized for four rows as well, so this grid has room for 16 buttons; more
// would run below its box.
constexpr int COLUMNS = 4;
constexpr engine::Vec2 CELL{150, 120};
constexpr float GAP = 12;
constexpr engine::Vec2 DECK_SLOT{180, 180};
constexpr float TITLE_SIZE = 40;
constexpr float TEXT_SIZE = 26;

// Prefers the first colonized planet and falls back to the first planet of the current solar
// system. The result is null without a game, a system or planets, so callers must test it.
Planet* firstPlanet()
{
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return nullptr;
    }
    if (!game->colonizedPlanets.empty()) {
        return game->colonizedPlanets.front();
    }
    const SolarSystem* system = game->CurrentSolarSystem();
    return system && !system->planets.empty() ? system->planets.front().get() : nullptr;
}

// The table stays owned by the hub; null when there is no hub or it holds no table.
const AnimalsSO* speciesTable()
{
    const auto* hub = ScriptableObjectManager::Instance;
    return hub ? hub->animalsSo.get() : nullptr;
}

AllResourcesText& resourceLine(const char* pName, engine::Transform& pParent, engine::Vec2 pAt)
{
    engine::Label& label = plainLabel(pName, pParent, {660, 44}, pAt, TEXT_SIZE);
    return label.gameObject().addComponent<AllResourcesText>();
}

// Makes the button shared by the species grid and the deck. The slot component sits on the
// button's own object, which is why the click handler can hold it by reference. It starts emptied
// and deselected.
ChooseStartTeamBt& teamButton(const std::string& pName, engine::Transform& pParent, engine::Vec2 pSize, bool pIsBig)
{
    engine::Button& button = UiFactory::button(pName, pParent, pSize, "", TEXT_SIZE);
    if (auto* caption = button.transform().find("Text")) {
        caption->gameObject().setActive(false);
    }
    ChooseStartTeamBt& slot = button.gameObject().addComponent<ChooseStartTeamBt>();
    slot.isBig = pIsBig;
    slot.bgImage = button.gameObject().getComponent<engine::Image>();
    // The shorter side less 16 keeps the picture square inside the button: a 150 by 120 cell gives
    // 104, a 180 by 180 deck slot gives 164.
    const float side = std::min(pSize.x, pSize.y) - 16;
    slot.spriteBody = &UiFactory::image("Body", button.transform(), {side, side});
    slot.spriteBody->setPreserveAspect(true);
    // The picture lies over the button, so it must not take the clicks meant for it.
    slot.spriteBody->setRaycastTarget(false);
    slot.Reinit();
    slot.Deselect();
    button.onClick.add([&slot] { slot.Action(); });
    return slot;
}

}  // namespace

// Creates the whole page under the given parent and returns it inactive. The species and the
// deck's state are not filled in here but in onEnable, once the page is shown.
ChooseAvailableCiv& ChooseAvailableCiv::build(engine::Transform& pParent)
{
    engine::RectTransform& root = UiFactory::node("StartTeam", pParent);
    root.stretch();
    ChooseAvailableCiv& page = root.gameObject().addComponent<ChooseAvailableCiv>();
    page.civNameText = &plainLabel("TeamName", root.transform(), {660, 60}, {0, 580}, TITLE_SIZE);

    engine::RectTransform& list = UiFactory::node("Species", root.transform(), {660, 4 * CELL.y + 3 * GAP});
    list.setAnchoredPosition({0, 520 - list.size().y / 2});
    for (int i = 0; i < Constants::NUMBER_OF_CIV_TYPE; ++i) {
        ChooseStartTeamBt& button = teamButton("Species " + std::to_string(i), list.transform(), CELL, false);
        auto& rect = rectOf(button);
        rect.setAnchors({0.5f, 1}, {0.5f, 1});
        const auto column = static_cast<float>(i % COLUMNS);
        const auto row = static_cast<float>(i / COLUMNS);
        // Columns are centred on the list's middle and rows go down from its top edge. Button 5 is
        // column 1, row 1: x = (1 - 1.5) * 162 = -81 and y = -60 - 132 = -192.
        rect.setAnchoredPosition({(column - (COLUMNS - 1) / 2.f) * (CELL.x + GAP), -CELL.y / 2 - row * (CELL.y + GAP)});
        page.speciesButtons.push_back(&button);
    }

    for (int seat = 0; seat < StarshipStructure::SEATS; ++seat) {
        ChooseStartTeamBt& slot = teamButton("Deck " + std::to_string(seat), root.transform(), DECK_SLOT, true);
        // Seat 1 stands in the middle, with 210 between centres: seats 0, 1 and 2 land at x =
        // -210, 0 and 210.
        rectOf(slot).setAnchoredPosition({static_cast<float>(seat - 1) * (DECK_SLOT.x + 30), -120});
        engine::Button& remove = UiFactory::button("Remove", slot.transform(), {56, 56}, "\u00D7", TITLE_SIZE);
        rectOf(remove).setAnchors({1, 1}, {1, 1});
        rectOf(remove).setAnchoredPosition({-14, -14});
        remove.onClick.add([&slot] { slot.Remove(); });
        page.civDeck.push_back(&slot);
    }

    // The team's figures on a panel of their own, legible over the title's decor.
    panel("Summary", root.transform(), {700, 210}).rectTransform().setAnchoredPosition({0, -318});
    page.loadout = &resourceLine("Loadout", root.transform(), {0, -250});
    page.foodPerCycle = &resourceLine("Food", root.transform(), {0, -295});
    page.ascentionPerCycle = &resourceLine("Ascension", root.transform(), {0, -340});
    page.researches = &plainLabel("Researches", root.transform(), {660, 44}, {0, -385}, TEXT_SIZE);
    page.startButton = &UiFactory::button("Start", root.transform(), {300, 90},
                                          LocalisationDatabase::Instance().getString("TITLE_START"), 34);
    rectOf(*page.startButton).setAnchoredPosition({0, -460});

    page.popupChooseFaction = &PopupChooseFaction::build(root.transform());
    page.popupChooseFaction->chooseAvailableCiv = &page;
    root.gameObject().setActive(false);
    return page;
}

// The first call fixes the deck's size and hands out the species; later ones keep the slots as the
// player left them. The figures are worked out each time, as the game or its planet may have
// changed while the page was hidden.
void ChooseAvailableCiv::onEnable()
{
    if (!mInitialised) {
        mInitialised = true;
        // Must come before init and UpdateDeck, since team, ChooseCiv and incrementDeckIndex all
        // stop at deckSize. Slots beyond it are hidden just below.
        deckSize = std::min(static_cast<int>(civDeck.size()), StarshipStructure::SEATS);
        for (std::size_t slot = static_cast<std::size_t>(deckSize); slot < civDeck.size(); ++slot) {
            civDeck[slot]->gameObject().setActive(false);
        }
        if (popupChooseFaction) {
            popupChooseFaction->gameObject().setActive(false);
        }
        init();
    }
    UpdateDeck();
}

// Gives the species to the buttons in the order ChooseFaction supplies and hides buttons left
// over. Slots are deselected before the first is selected, so exactly one is marked, in agreement
// with currentIndex.
void ChooseAvailableCiv::init()
{
    const auto species = ChooseFaction::speciesInOrder();
    for (std::size_t i = 0; i < speciesButtons.size(); ++i) {
        if (i < species.size()) {
            speciesButtons[i]->init(species[i], this);
        } else {
            speciesButtons[i]->gameObject().setActive(false);
        }
    }
    currentIndex = 0;
    for (ChooseStartTeamBt* slot : civDeck) {
        slot->chooseCivPanel = this;
        slot->Deselect();
    }
    if (!civDeck.empty()) {
        civDeck.front()->Select();
    }
    canSelectCiv = true;
}

// Lists the filled slots in deck order and skips the empty ones, so the first member need not sit
// in slot 0: with slot 0 empty and slot 1 filled, slot 1's species leads.
std::vector<Constants::CIV_TYPES> ChooseAvailableCiv::team() const
{
    std::vector<Constants::CIV_TYPES> members;
    for (int slot = 0; slot < deckSize && slot < static_cast<int>(civDeck.size()); ++slot) {
        const ChooseStartTeamBt& held = *civDeck[static_cast<std::size_t>(slot)];
        if (held.isNotEmpty()) {
            members.push_back(held.civType);
        }
    }
    return members;
}

// Recomputes everything from the slots instead of adjusting earlier totals, so it can be called
// after any change, and repeated calls don't add up. It doesn't touch the slots or currentIndex.
void ChooseAvailableCiv::UpdateDeck()
{
    const std::vector<Constants::CIV_TYPES> members = team();
    Planet* planet = firstPlanet();
    if (planet) {
        planet->listOfCivTypesAvailables.clear();
    }
    const AnimalsSO* table = speciesTable();
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    mLoadout.clear();
    int foodSum = 0;
    int ascensionSum = 0;
    std::string researchLine;
    for (const Constants::CIV_TYPES species : members) {
        if (planet) {
            planet->listOfCivTypesAvailables.insert(species);
        }
        const AnimalsSO::AnimalStruct* row = table ? table->row(species) : nullptr;
        // A species without a row adds no resources, food or research, yet it remains available on
        // the planet and counts in the averages' divisor.
        if (!row) {
            continue;
        }
        // Stocks of the same primary type are merged into one entry: two species bringing 10 and 5
        // of one resource show as a single 15.
        for (const Resource& resource : row->loadoutResoures) {
            const auto same = std::find_if(mLoadout.begin(), mLoadout.end(), [&resource](const Resource& pHeld) {
                return pHeld.PrimaryType() == resource.PrimaryType();
            });
            if (same == mLoadout.end()) {
                mLoadout.push_back(resource);
            } else {
                same->AddQuantity(resource.Quantity());
            }
        }
        foodSum += row->food;
        ascensionSum += row->ascensionSpeed;
        // The researches by their names, not their members': a NONE brings none.
        if (const Constants::RESEARCH_TYPES research = row->researchTypes[0];
            research != Constants::RESEARCH_TYPES::NONE) {
            researchLine += (researchLine.empty() ? "" : ", ") + texts.getString(ResearchSO::nameKey(research));
        }
    }
    // An empty team divides by 1, which gives averages of 0 rather than a division by zero. Two
    // species with food 3 and 4 give 3.5; the cast to float keeps the half.
    const float count = members.empty() ? 1.f : static_cast<float>(members.size());
    mAverageFood = static_cast<float>(foodSum) / count;
    mAverageAscension = static_cast<float>(ascensionSum) / count;
    // The first member becomes the player's faction. With an empty team the earlier faction stays.
    if (GameInfo* game = GameInfo::Instance(); game && !members.empty()) {
        game->playerFaction = members.front();
    }

    if (civNameText) {
        // The name is drawn again on every refresh, so it can change whenever a species is added
        // or removed or the page is shown.
        const int name = engine::Random::range(0, LocalisationKeys::ALLIANCE_NAMES);
        civNameText->setText(texts.getString(LocalisationKeys::allianceName(name)));
    }
    if (loadout) {
        const AllResourcesText::Lists lists{&mLoadout};
        loadout->displayResourceWithText(texts.getString("START_LOADOUT"), &lists);
    }
    if (foodPerCycle) {
        foodPerCycle->displayResourceAverageWithText(texts.getString("FOOD_AVERAGE"), Constants::RESOURCE_TYPES::FOOD,
                                                     mAverageFood);
    }
    if (ascentionPerCycle) {
        ascentionPerCycle->displayResourceAverageWithText(texts.getString("ASCENTION_AVERAGE"),
                                                          Constants::RESOURCE_TYPES::ASCENSION, mAverageAscension);
    }
    if (researches) {
        researches->setText(texts.getString("research") + researchLine);
    }
    if (startButton) {
        // A game needs at least one species, so the button locks again when the last one is
        // removed.
        startButton->setInteractable(!members.empty());
    }
}

// Opens the popup on the species without changing the deck. pInit lets a caller open it even while
// canSelectCiv is off.
void ChooseAvailableCiv::selectCiv(Constants::CIV_TYPES pCivType, bool pInit)
{
    if ((pInit || canSelectCiv) && popupChooseFaction) {
        popupChooseFaction->gameObject().setActive(true);
        popupChooseFaction->Display(pCivType);
    }
}

// Fills the current slot, replacing a species already there, then moves the selection on. An index
// outside the deck leaves everything as it was.
void ChooseAvailableCiv::ChooseCiv(Constants::CIV_TYPES pCivType)
{
    if (currentIndex < 0 || currentIndex >= deckSize) {
        return;
    }
    civDeck[static_cast<std::size_t>(currentIndex)]->init(pCivType, this);
    UpdateDeck();
    incrementDeckIndex();
}

// Moves to the next slot, filled or not, and wraps at the end: with three slots, 2 is followed by
// 0. Needs currentIndex within the deck, which ChooseCiv checks first. Deselecting comes first
// because in a deck of one slot both calls reach the same slot, which must end up selected.
void ChooseAvailableCiv::incrementDeckIndex()
{
    if (deckSize <= 0) {
        return;
    }
    civDeck[static_cast<std::size_t>(currentIndex)]->Deselect();
    currentIndex = (currentIndex + 1) % deckSize;
    civDeck[static_cast<std::size_t>(currentIndex)]->Select();
}

// Empties the slot and makes it current, so the next choice fills the gap. The old slot is
// deselected before the new one is selected, as they may be the same. The refresh comes after
// Reinit, so that team no longer counts the removed species.
void ChooseAvailableCiv::RemoveCiv(ChooseStartTeamBt& pButton)
{
    if (currentIndex >= 0 && currentIndex < static_cast<int>(civDeck.size())) {
        civDeck[static_cast<std::size_t>(currentIndex)]->Deselect();
    }
    pButton.Reinit();
    const auto found = std::find(civDeck.begin(), civDeck.end(), &pButton);
    // Only a slot in use may become current; otherwise currentIndex keeps its value.
    if (found != civDeck.end() && found - civDeck.begin() < deckSize) {
        currentIndex = static_cast<int>(found - civDeck.begin());
    }
    pButton.Select();
    UpdateDeck();
}

// Looks at filled slots within deckSize only, as team does.
bool ChooseAvailableCiv::civIsOnDeck(Constants::CIV_TYPES pCivType) const
{
    const auto members = team();
    return std::find(members.begin(), members.end(), pCivType) != members.end();
}
