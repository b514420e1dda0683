#pragma once
// The centred message: one line in the middle of the screen that scales in and out, for the landing choice and
// for refusals when building.

#include "platform/core/Component.h"

#include <string>

namespace engine {
class Label;
}

class CircleMessage : public engine::Component {
public:
    // Null once its scene is gone.
    static inline CircleMessage* instance = nullptr;

    engine::Label* title = nullptr;

    // Shown until hide().
    void display(const std::string& pMessage);
    // Hidden pDuration seconds later; a later display does not cancel that hide.
    void display(const std::string& pMessage, float pDuration);
    void displayDefaultMessageWithKey(const std::string& pKey);
    void hide();

    static constexpr float SCALE_IN_SECONDS = 1.5f;
    static constexpr float SCALE_OUT_SECONDS = 0.5f;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Each timed hide has its own name: a later message must not cancel an earlier one's.
    int mTimedHides = 0;
};
