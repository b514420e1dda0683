/*
 * Derives the fill from the game time on every update, so no progress is stored.
 */
#include "hud/CircleGauge.h"

#include "data/ConstantsSO.h"
#include "game/GameManager.h"
#include "platform/ui/Image.h"

#include <cmath>

float CircleGauge::dayShare(std::uint32_t pGameTime, int pDayLength)
{
    if (pDayLength <= 0) {
        return 0;
    }
    const float day = static_cast<float>(pDayLength);
    // For a day length of 60, tick 750 gives 75, which is 15 into the day: 0.25.
    return std::fmod(static_cast<float>(pGameTime) / 10.f, day) / day;
}

void CircleGauge::update()
{
    if (imageGauge) {
        imageGauge->setFillAmount(dayShare(GameManager::getGameTime(), tunableConstants().PLANET_DEFAULT_TIME_PERIOD));
    }
}
