/*
 * Redraws the ring from the planet on screen, through two refreshes: one for the figures and their
 * icons, one for the free-civ button. Nothing is cached here: both refreshes read the planet again
 * each time, so calling them more often than needed does no harm to the figures. Between onEnable
 * and onDisable the hub's events trigger them, and updateInfos() lets other code do the same. With
 * no planet on screen both return without touching the display.
 */
#include "hud/CircleHomeMenu.h"

#include "data/PrefabSO.h"
#include "hud/AllResourcesText.h"
#include "hud/CivMenuButton.h"
#include "hud/RingArt.h"
#include "model/Civ.h"
#include "model/DelegatesAndEvents.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "planet/PlanetView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <cstdio>

namespace {

Planet* shownPlanet()
{
    return PlanetView::Instance ? PlanetView::Instance->planet() : nullptr;
}

void write(engine::Label* pLabel, const std::string& pText)
{
    if (pLabel) {
        pLabel->setText(pText);
    }
}

}  // namespace

std::string CircleHomeMenu::formatBonus(float pValue)
{
    // Seven significant digits hide the float's rounding: 0.1f reads 0.1, and 2.5 reads 2.5 with
    // no trailing zeros.
    char written[32];
    std::snprintf(written, sizeof written, "%.7g", static_cast<double>(pValue));
    return written;
}

void CircleHomeMenu::start()
{
    updateFreeCivView();
    updateResourcesInfo();
}

void CircleHomeMenu::onEnable()
{
    mCivSpawn = DelegatesAndEvents::onCivSpawn.subscribe([this](Civ&) {
        // The next type is drawn before the refresh, so whatever the button reads from the planet
        // is already the new one.
        generateRandomCivType();
        updateFreeCivView();
        updateResourcesInfo();
    });
    mCapacityChanged = DelegatesAndEvents::onCivCapacityChanged.subscribe([this](Planet& pPlanet) {
        // A change on another planet is ignored, since the refreshes read only the planet on
        // screen.
        if (pPlanet.isDisplayedOnScreen()) {
            updateFreeCivView();
            updateResourcesInfo();
        }
    });
    auto onStructure = [this](Structure&) { updateResourcesInfo(); };
    mBuilt = DelegatesAndEvents::onBuildStructure.subscribe(onStructure);
    mDestroyed = DelegatesAndEvents::onDestroyStructure.subscribe(onStructure);
    mUpgraded = DelegatesAndEvents::onUpgradeStructure.subscribe(onStructure);
    mActivated = DelegatesAndEvents::onActivatedStructure.subscribe(onStructure);
    transform().setLocalScale({1, 1, 1});
    if (freeCivMenuButton) {
        freeCivMenuButton->gameObject().setActive(true);
    }
    updateFreeCivView();
    updateResourcesInfo();
}

void CircleHomeMenu::onDisable()
{
    // The callbacks capture this, so the handles are given up here and taken again in onEnable.
    mCivSpawn = Subscription();
    mCapacityChanged = Subscription();
    mBuilt = Subscription();
    mDestroyed = Subscription();
    mUpgraded = Subscription();
    mActivated = Subscription();
    // The button is a world object of its own, shown with the ring.
    if (freeCivMenuButton && !freeCivMenuButton->isDestroyed()) {
        freeCivMenuButton->gameObject().setActive(false);
    }
}

void CircleHomeMenu::updateInfos()
{
    updateFreeCivView();
    updateResourcesInfo();
}

void CircleHomeMenu::updateResourcesInfo()
{
    const Planet* planet = shownPlanet();
    if (!planet) {
        return;
    }
    const int humans = planet->nbHuman;
    const int humanCapacity = planet->getNbHumanCapacityWithBonus();
    const int energyUsed = planet->nbEnergie;
    const int energyCapacity = planet->getNbEnergieCapacityWithBonus();
    const int pollution = planet->getNbPollutionWithBonus();
    const int maxShield = planet->MaxShieldValue();
    const int regeneration = planet->getNaturalRegenWithBonus();
    const float bonus = planet->nbAscentionBonusPerTurn;

    write(humanText, std::to_string(humans) + "/" + std::to_string(humanCapacity));
    // The first number is what is left, not what is used: 7 used of 10 reads 3/10, while 12 used
    // of 10 reads -2/10, in red.
    write(energieText, std::to_string(energyCapacity - energyUsed) + "/" + std::to_string(energyCapacity));
    if (energieText) {
        energieText->setColor(energyUsed > energyCapacity ? AllResourcesText::RED : engine::Color::white());
    }
    write(pollutionText, std::to_string(pollution));
    write(shieldText,
          maxShield <= 0 ? std::string("0") : std::to_string(planet->ShieldValue()) + "/" + std::to_string(maxShield));
    write(scoreText, std::to_string(planet->score));
    write(regenText, "+" + std::to_string(regeneration));
    write(ascentionBonusText, "+" + formatBonus(bonus) + "%");

    // Every figure keeps its icon, grey when the planet lacks it: a number alone tells the player nothing.
    setIcon(HUMANS, humans > 0);
    // Use without capacity counts as present too, so a planet in deficit keeps its coloured icon.
    setIcon(ENERGY, energyUsed > 0 || energyCapacity > 0);
    setIcon(POLLUTION, pollution > 0);
    setIcon(SHIELD, maxShield > 0);
    setIcon(ASCENSION_BONUS, bonus > 0);
    setIcon(REGENERATION, regeneration > 0);
}

void CircleHomeMenu::setIcon(ICON pIcon, bool pPresent)
{
    // The enum value is the array index, so the order of ICON and the size of the array must
    // change together.
    engine::Image* icon = centralRessourceIcon[static_cast<std::size_t>(pIcon)];
    if (!icon) {
        return;
    }
    if (const PrefabSO* table = PrefabSO::current()) {
        icon->setSprite(engine::Sprite{.name = table->homeResourceIconOf(pIcon, pPresent)});
    }
    icon->gameObject().setActive(true);
}

// Picks the first state that fits: no type left, free civs waiting, room for one more human, or
// housing full. With free civs waiting, the buying branch is therefore not reached even if there
// is room.
void CircleHomeMenu::updateFreeCivView()
{
    Planet* planet = shownPlanet();
    CivMenuButton* button = freeCivMenuButton;
    // A hidden ring is left alone; onEnable refreshes it when it comes back.
    if (!gameObject().activeInHierarchy() || !GameInfo::Instance() || !planet || !button) {
        return;
    }
    // Clears the message of the previous state, because only two of the four branches set one of
    // their own.
    button->hideMessage();
    if (planet->listOfCivTypesAvailables.empty()) {
        button->DisplayMessage("NO_MORE_CIV_TYPE");
        button->displayBuyButton(false);
        return;
    }
    button->gameObject().setActive(true);
    if (!planet->listOfFreeCiv.empty()) {
        button->ChangeCivViews(planet->listOfFreeCiv, true);
        button->displayCivAvailable();
        return;
    }
    // At 4 humans of 5 the buy button is offered; at 5 of 5 the message asks for houses instead.
    if (planet->nbHuman < planet->getNbHumanCapacityWithBonus()) {
        button->InitBuyButton();
        button->displayBuyButton(true);
        return;
    }
    button->displayBuyButton(false);
    button->DisplayMessage("BUILD_MORE_HOUSES");
}

void CircleHomeMenu::generateRandomCivType()
{
    if (Planet* planet = shownPlanet()) {
        // The draw is kept on the planet, not in the ring, and each call replaces the last one.
        planet->nextCivBuyable = static_cast<int>(planet->getRandomCivTypes());
    }
}

void CircleHomeMenu::UpdateCivView(bool pAnimate)
{
    if (!freeCivMenuButton) {
        return;
    }
    // Laying out no civ would hide the buy panel the last civ's drop has just shown: the mode decides instead.
    const Planet* planet = shownPlanet();
    if (planet && planet->listOfFreeCiv.empty()) {
        updateFreeCivView();
        return;
    }
    freeCivMenuButton->UpdateCivView(pAnimate);
}
