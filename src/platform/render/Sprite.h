#pragma once
// A picture from the game's art: the SVG file "sprites/<name>.svg", the point it hangs from and its size in the world.

#include "platform/core/Math.h"

#include <string>

namespace engine {

struct Sprite {
    std::string name;
    // The point of the picture placed at its object's position: (0, 0) bottom left, (1, 1) top right.
    Vec2 pivot{0.5f, 0.5f};
    // Picture pixels that make one world unit.
    float pixelsPerUnit = 100;

    bool empty() const { return name.empty(); }
    std::string assetPath() const { return "sprites/" + name + ".svg"; }
};

}  // namespace engine
