#pragma once
// A pie of several parts with a count on each: a slot's solid and liquid resources in the slot menu and the
// structure panel.

#include "platform/core/Component.h"

#include <vector>

namespace engine {
class Image;
class Label;
}  // namespace engine

class CamembertGauge : public engine::Component {
public:
    std::vector<engine::Image*> pieParts;
    std::vector<engine::Label*> quantitiesText;

    // One value per part, each part filled to its share of pMax; a count of values unlike the parts changes
    // nothing.
    void UpdateChart(const std::vector<int>& pValues, int pMax);
};
