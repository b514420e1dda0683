#include "platform/render/Screen.h"

namespace engine {

namespace {

Vec2& screenSize()
{
    static Vec2 size;
    return size;
}

}  // namespace

Vec2 Screen::size()
{
    return screenSize();
}

float Screen::aspect()
{
    const Vec2 size = screenSize();
    return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

void Screen::setSize(Vec2 pPixels)
{
    screenSize() = pPixels;
}

}  // namespace engine
