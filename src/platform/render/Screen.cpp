/*
 * Holds the screen size and the wanted orientation in function-local statics, created at first use
 * and shared by all callers. A new orientation is stored and then passed to the handler, if there
 * is one.
 */
#include "platform/render/Screen.h"

#include <utility>

namespace engine {

namespace {

Vec2& screenSize()
{
    static Vec2 size;
    return size;
}

struct Orientation {
    bool landscape = false;
    std::function<void(bool)> handler;
};

Orientation& orientation()
{
    static Orientation held;
    return held;
}

}  // namespace

Vec2 Screen::size()
{
    return screenSize();
}

float Screen::aspect()
{
    const Vec2 size = screenSize();
    // 1280 x 720 gives about 1.78; the test also keeps a zero height out of the division.
    return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

void Screen::setSize(Vec2 pPixels)
{
    screenSize() = pPixels;
}

void Screen::setLandscape(bool pLandscape)
{
    // Windows open upright.
    if (orientation().landscape == pLandscape) {
        return;
    }
    // Stored before the handler runs, so landscape() already answers with the new value inside it.
    orientation().landscape = pLandscape;
    if (orientation().handler) {
        orientation().handler(pLandscape);
    }
}

bool Screen::landscape()
{
    return orientation().landscape;
}

void Screen::setOrientationHandler(std::function<void(bool)> pHandler)
{
    // Setting a handler does not call it; an earlier request has to be read from landscape().
    orientation().handler = std::move(pHandler);
}

}  // namespace engine
