/*
 * Answers the core's questions about the planet scene, with defaults when no port is registered.
 */
#include "ports/PlanetScenePort.h"

PlanetScenePort::CONTROL_STATE PlanetScenePort::controlState()
{
    const PlanetScenePort* scene = current();
    return scene ? scene->ControlState() : CONTROL_STATE::NORMAL;
}

bool PlanetScenePort::isDisplayedOnScreen(const Planet& pPlanet)
{
    const PlanetScenePort* scene = current();
    // Compares addresses, and stops at a null scene.
    return scene && scene->hasPlanetView() && scene->isPlanetViewActive() && scene->planet() == &pPlanet;
}
