/*
 * Adds up the mean movement of the held pointers until its length reaches the threshold, then
 * reports each frame's movement. A frame with no pointers ends the pan and clears the travel, so
 * the next touch starts from zero.
 */
#include "platform/input/PanRecognizer.h"

#include "platform/input/Input.h"

#include <cmath>

namespace engine {

PanRecognizer::PanRecognizer(float pThresholdCentimetres)
    : mThresholdCm(std::isfinite(pThresholdCentimetres) && pThresholdCentimetres > 0 ? pThresholdCentimetres
                                                                                     : DEFAULT_THRESHOLD_CM)
{
}

float PanRecognizer::thresholdPixels() const
{
    // By default 0.5 cm at 160 dpi, about 31.5 pixels.
    return mThresholdCm * Input::pixelsPerCentimetre();
}

void PanRecognizer::update(const GestureFrame& pFrame)
{
    if (pFrame.pointers.empty()) {
        if (mRecognized) {
            notify(onEnded);
        }
        mLast.clear();
        mTravel = {};
        mRecognized = false;
        return;
    }
    // The mean movement of the pointers held in both frames: a finger that joins or lifts moves nothing.
    Vec2 sum;
    int moved = 0;
    std::map<int, Vec2> now;
    for (const GestureFrame::Pointer& pointer : pFrame.pointers) {
        now[pointer.id] = pointer.position;
        if (const auto last = mLast.find(pointer.id); last != mLast.end()) {
            sum += pointer.position - last->second;
            ++moved;
        }
    }
    mLast = std::move(now);
    // If one finger moves 10 pixels right and another rests, the mean is 5. When all pointers are
    // new, nothing is divided.
    const Vec2 delta = moved > 0 ? sum / static_cast<float>(moved) : Vec2{};
    mTravel += delta;
    if (!mRecognized) {
        // The travel is a vector sum, so movement back and forth cancels out.
        if (mTravel.length() < thresholdPixels()) {
            return;
        }
        mRecognized = true;
        notify(onRecognized);
        const Vec2 travel = mTravel;
        // notify takes no arguments, so the lambda carries the movement; it is never empty itself
        // and must test onPanned.
        notify([this, travel] {
            if (onPanned) {
                onPanned(travel);
            }
        });
        return;
    }
    if (delta.x != 0 || delta.y != 0) {
        notify([this, delta] {
            if (onPanned) {
                onPanned(delta);
            }
        });
    }
}

}  // namespace engine
