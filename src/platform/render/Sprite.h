#pragma once
// A picture from the game's art: the SVG file "sprites/<name>.svg" (or a region of it), the point it hangs from and
// its size in the world.

#include "platform/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

struct Sprite {
    // Picture pixels from the picture's top left, y down.
    struct Region {
        float x = 0, y = 0, width = 0, height = 0;

        bool empty() const { return !(width > 0) || !(height > 0); }
        bool operator==(const Region&) const = default;
    };

    std::string name{};
    // The point of the drawn region placed at its object's position: (0, 0) bottom left, (1, 1) top right.
    Vec2 pivot{0.5f, 0.5f};
    // Picture pixels that make one world unit.
    float pixelsPerUnit = 100;
    // The part of the picture drawn, in picture pixels from its top left; empty for the whole picture (sheets of
    // frames share one file).
    Region region{};
    // Picture pixels along each edge that a sliced UI image keeps at their own size while the middle stretches
    // (a rounded panel's corners); none by default.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;

        bool empty() const { return !(left > 0) && !(bottom > 0) && !(right > 0) && !(top > 0); }
        bool operator==(const Border&) const = default;
    };
    Border border{};

    bool empty() const { return name.empty(); }
    std::string assetPath() const
    {
        std::string path;
        assetPathOf(name, path);
        return path;
    }
    // The same into a string kept by the caller, which allocates nothing once it is long enough.
    static void assetPathOf(std::string_view pName, std::string& pPath)
    {
        pPath.assign("sprites/").append(pName).append(".svg");
    }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
