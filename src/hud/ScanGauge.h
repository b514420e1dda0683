#pragma once
// The scan button of an empty slot: a gauge counting one percent a frame, then the list of what the ground hides.

#include "platform/core/Component.h"

class Slot;

namespace engine {
class Image;
class Label;
}  // namespace engine

class ScanGauge : public engine::Component {
public:
    engine::Image* gauge = nullptr;
    engine::Label* textGauge = nullptr;
    engine::Image* slotImage = nullptr;
    int scanState = 0;
    bool scaning = false;

    void init(Slot& pSlot);
    void scan() { scaning = true; }

    static constexpr int FULL = 100;

protected:
    void update() override;
};
