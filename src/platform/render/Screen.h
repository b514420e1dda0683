#pragma once
// The size in pixels of what frames are drawn into, as the backend last reported it.

#include "platform/core/Math.h"

#include <functional>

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

    // The orientation the game asks for, upright at first; the desktop backend turns its window (1280 x 720 or
    // 720 x 1280) when it changes, a phone or the headless backend keeps only the request.
    static void setLandscape(bool pLandscape);
    static bool landscape();
    // The backend's; empty: none turns the window.
    static void setOrientationHandler(std::function<void(bool)> pHandler);
};

}  // namespace engine
