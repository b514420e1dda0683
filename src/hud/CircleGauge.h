#pragma once
// A ring that fills over each day: the share of the current day already spent.

#include "platform/core/Component.h"

#include <cstdint>

namespace engine {
class Image;
}

class CircleGauge : public engine::Component {
public:
    engine::Image* imageGauge = nullptr;

    // The share of the day at that tick, for a day of pDayLength tenths of ticks.
    static float dayShare(std::uint32_t pGameTime, int pDayLength);

protected:
    void update() override;
};
