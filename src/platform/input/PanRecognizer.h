#pragma once
// Recognises a pan: the held pointers move together further than a threshold in centimetres on the display
// (so the same finger movement counts on every screen density), then reports each frame's movement until the
// last pointer lifts.

#include "platform/input/GestureRecognizer.h"

#include <map>

namespace engine {

class PanRecognizer : public GestureRecognizer {
public:
    explicit PanRecognizer(float pThresholdCentimetres = DEFAULT_THRESHOLD_CM);

    // Once per pan, when the movement first passes the threshold.
    std::function<void()> onRecognized;
    // Every frame of a recognised pan in which the pointers moved: the mean movement in screen pixels (the
    // first report carries the whole movement so far).
    std::function<void(Vec2)> onPanned;
    std::function<void()> onEnded;

    bool recognized() const { return mRecognized; }
    float thresholdPixels() const;

    static constexpr float DEFAULT_THRESHOLD_CM = 0.5f;

private:
    void update(const GestureFrame& pFrame) override;

    float mThresholdCm = DEFAULT_THRESHOLD_CM;
    std::map<int, Vec2> mLast;
    Vec2 mTravel;
    bool mRecognized = false;
};

}  // namespace engine
