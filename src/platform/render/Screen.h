#pragma once
// The size in pixels of what frames are drawn into, as the backend last reported it.

#include "platform/core/Math.h"

namespace engine {

class Screen {
public:
    static Vec2 size();
    static float width() { return size().x; }
    static float height() { return size().y; }
    // Width over height; 1 while no size is known.
    static float aspect();

    // The backend's, whenever the window changes.
    static void setSize(Vec2 pPixels);
};

}  // namespace engine
