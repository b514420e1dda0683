#pragma once
// Recognises a pinch of two held pointers and reports the change of their spread each frame: 0.1 is a tenth
// wider than at the last report, negative is closer. On a desktop the mouse wheel pinches: each notch away from
// the player spreads by WHEEL_SCALE_PER_NOTCH, and the pinch ends on the first frame without a turn.

#include "platform/input/GestureRecognizer.h"

namespace engine {

class PinchRecognizer : public GestureRecognizer {
public:
    // The change since the last report (never 0).
    std::function<void(float)> onChanged;
    std::function<void()> onEnded;

    bool active() const { return mTouchPinch || mWheelPinch; }

    static constexpr float WHEEL_SCALE_PER_NOTCH = 0.1f;

private:
    void update(const GestureFrame& pFrame) override;
    void report(float pChange);

    bool mTouchPinch = false;
    bool mWheelPinch = false;
    int mFirst = -1;
    int mSecond = -1;
    float mLastSpread = 0;
};

}  // namespace engine
