/*
 * Reports relative size changes from the wheel and from the distance between the two oldest held
 * pointers. Both can report in one frame, and the end is notified once neither is active.
 */
#include "platform/input/PinchRecognizer.h"

namespace engine {

void PinchRecognizer::report(float pChange)
{
    notify([this, pChange] {
        if (onChanged) {
            onChanged(pChange);
        }
    });
}

void PinchRecognizer::update(const GestureFrame& pFrame)
{
    const bool wasActive = active();
    if (pFrame.wheel != 0) {
        mWheelPinch = true;
        report(pFrame.wheel * WHEEL_SCALE_PER_NOTCH);
    } else {
        // A wheel pinch ends in the first frame without wheel movement.
        mWheelPinch = false;
    }

    if (pFrame.pointers.size() >= 2) {
        const GestureFrame::Pointer& a = pFrame.pointers[0];
        const GestureFrame::Pointer& b = pFrame.pointers[1];
        const float spread = (a.position - b.position).length();
        // A spread of zero cannot be divided by, so the pair is measured afresh until the fingers
        // are apart.
        if (!mTouchPinch || a.id != mFirst || b.id != mSecond || mLastSpread <= 0) {
            // A new pair: this frame sets the measure the next ones compare with.
            mTouchPinch = true;
            mFirst = a.id;
            mSecond = b.id;
            mLastSpread = spread;
        } else if (spread != mLastSpread) {
            // From 100 to 110 pixels this reports 0.1; the next frame compares with 110.
            report(spread / mLastSpread - 1);
            mLastSpread = spread;
        }
    } else {
        mTouchPinch = false;
        mFirst = mSecond = -1;
        mLastSpread = 0;
    }

    if (wasActive && !active()) {
        notify(onEnded);
    }
}

}  // namespace engine
