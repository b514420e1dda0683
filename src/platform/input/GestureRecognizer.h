#pragma once
// A recogniser of a touch gesture, fed once a frame by Input after the frame's events. It takes part from its
// construction to its destruction, so the component that owns one as a member hears gestures while it lives.

#include "platform/core/Math.h"

#include <functional>
#include <vector>

namespace engine {

struct GestureFrame {
    struct Pointer {
        int id = 0;
        Vec2 position;
    };
    // The pointers held down, in the order they went down.
    std::vector<Pointer> pointers;
    // Mouse wheel notches this frame.
    float wheel = 0;
};

class GestureRecognizer {
public:
    GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;
    virtual ~GestureRecognizer();

protected:
    friend class Input;
    virtual void update(const GestureFrame& pFrame) = 0;
    // Runs a game callback; one that throws is logged and the gestures go on.
    static void notify(const std::function<void()>& pCallback);
};

}  // namespace engine
