/*
 * On release, looks up the planet on screen, the slot open in the menu and the view of a free civ,
 * and gives up if any of them is missing.
 */
#include "hud/ButtonAddACiv.h"

#include "hud/SlotMenu.h"
#include "model/Civ.h"
#include "model/Planet.h"
#include "planet/CivView.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/Transform.h"

void ButtonAddACiv::onPointerUpAsButton()
{
    PlanetView* view = PlanetView::Instance;
    Planet* planet = view ? view->planet() : nullptr;
    SlotView* open = SlotMenu::Instance ? SlotMenu::Instance->CurrentSlotView() : nullptr;
    if (!planet || planet->getNbFreeHuman() < 1 || !open) {
        return;
    }
    Civ* civ = planet->getAFreeCiv();
    CivView* civView = civ ? view->getCivView(*civ) : nullptr;
    if (!civView) {
        return;
    }
    // Reached only once all lookups have succeeded, so a failed one leaves the civ as it was.
    civ->desaffect();
    open->addACiv(*civView, false);
}

void ButtonAddACiv::reinitPositon()
{
    if (civView) {
        civView->transform().setLocalPosition({0, -0.3f, 0});
        civView->transform().setLocalRotationZ(transform().localRotationZ());
    }
}
