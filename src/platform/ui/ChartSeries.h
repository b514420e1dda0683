#pragma once
// One line of a chart: its name, colour and points (x, y in the chart's own values).

#include "platform/core/Math.h"
#include "platform/render/Color.h"

#include <string>
#include <vector>

namespace engine {

struct ChartSeries {
    std::string name;
    Color color;
    std::vector<Vec2> points;
    bool visible = true;
    float thickness = 3;  // canvas units
};

}  // namespace engine
