/*
 * Judges a planet after its record is read: a number that is not finite or an unknown species
 * refuses the save, while a wind out of range is only corrected and logged.
 */
#include "game/save/SaveType_Planet.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <string>

void SaveType_Planet::checkRead(Planet& pPlanet)
{
    const std::string planet = "the planet " + pPlanet.name + ": ";
    SaveFields::expectFinite(pPlanet.sunDistance, planet + "its distance to the sun");
    SaveFields::expectFinite(pPlanet.range, planet + "its range");
    for (const auto species : pPlanet.listOfCivTypesAvailables) {
        SaveFields::expectMember(species, planet + "a species");
    }
    // Were the maximum 100, a wind of 130 would become 100 and one of -5 would become 0.
    if (pPlanet.windSpeed < 0 || pPlanet.windSpeed > Planet::WIND_SPEED_MAX) {
        const int held = std::clamp(pPlanet.windSpeed, 0, Planet::WIND_SPEED_MAX);
        engine::Log::warning("Save: " + planet + "a wind of " + std::to_string(pPlanet.windSpeed) +
                             " is outside 0 to " + std::to_string(Planet::WIND_SPEED_MAX) + "; it blows at " +
                             std::to_string(held));
        pPlanet.windSpeed = held;
    }
}
