#include "model/CapsuleStructure.h"

#include "model/Civ.h"
#include "model/Planet.h"
#include "platform/core/Log.h"

void CapsuleStructure::setCivType(Constants::CIV_TYPES pCivType)
{
    if (pCivType == Constants::CIV_TYPES::NONE) {
        engine::Log::error("New Error Capsule " + std::string(Constants::toName(civType)));
    }
    civType = pCivType;
}

void CapsuleStructure::Die()
{
    Planet* planet = getPlanet();
    if (!planet) {
        return;
    }
    if (civType == Constants::CIV_TYPES::NONE) {
        // No species to give: a civ of no species would be no civ at all.
        engine::Log::error("An opened capsule holds no settler on " + planet->name);
        return;
    }
    planet->addAnAvailableCivType(civType);
    planet->addAResident(std::make_unique<Civ>(civType), true);
}
