#include "model/Slot.h"

#include "game/GameManager.h"
#include "model/Civ.h"
#include "model/Planet.h"
#include "platform/core/Random.h"
#include "ports/PlanetScenePort.h"

#include <algorithm>

void Slot::addStructure(std::unique_ptr<Structure> pStructure)
{
    Structure::release(std::move(structure));
    structure = std::move(pStructure);
    if (!structure) {
        structureName = Constants::STRUCTURE_NAMES::NONE;
        return;
    }
    structure->parentSlot = this;
    structureName = structure->getName();
    if (GameManager* controller = GameManager::Instance) {
        controller->AddStructureForProduction(*structure);
    }
}

void Slot::removeStructure(bool pWithAnimation)
{
    GameManager* controller = GameManager::Instance;
    if (controller && structure) {
        controller->RemoveStructureForProduction(*structure);
    }
    const std::vector<Civ*> civs = listOfAffectedCiv;
    for (Civ* civ : civs) {
        civ->desaffectFromStructure();
    }
    Structure::release(std::move(structure));
    structureName = Constants::STRUCTURE_NAMES::NONE;
    if (parentPlanet) {
        parentPlanet->UpdateMainResources();
    }
    if (PlanetScenePort* scene = Structure::sceneShowing(this)) {
        scene->removeStructure(indexInPlanet, pWithAnimation);
    }
}

void Slot::addACiv(Civ& pCiv)
{
    if (std::find(listOfAffectedCiv.begin(), listOfAffectedCiv.end(), &pCiv) == listOfAffectedCiv.end()) {
        listOfAffectedCiv.push_back(&pCiv);
    }
}

void Slot::checkCivInDanger(int pBase)
{
    std::vector<Civ*> dying;
    for (Civ* civ : listOfAffectedCiv) {
        const float survival = Civ::getSurvivalStat(civ->getSurvivalBase(), pBase);
        if (survival <= engine::Random::range(0.0f, 1.0f)) {
            dying.push_back(civ);
        }
    }
    for (Civ* civ : dying) {
        if (parentPlanet) {
            parentPlanet->KillACiv(*civ);
        }
    }
}
