#pragma once
// How a renderer's picture is coloured: as it is, or its shape flashed in a solid colour, blended in a chosen way,
// optionally showing a render texture instead of the picture.

#include "platform/render/BlendMode.h"
#include "platform/render/Color.h"
#include "platform/render/RenderTexture.h"

#include <memory>

namespace engine {

struct Material {
    // The colour the picture's shape is filled with (its alpha mask), over the picture by flashAmount: 0 draws the
    // picture as it is, 1 only its shape in the colour (a tint cannot make a picture white), between the two a
    // soft wash.
    Color flash = Color::clear();
    float flashAmount = 0;
    BlendMode blend = BlendMode::Alpha;
    // Shown instead of the renderer's picture (a camera's target seen through a sprite).
    std::shared_ptr<const RenderTexture> texture{};

    bool drawsPicture() const { return flashAmount < 1; }
    bool drawsFlash() const { return flashAmount > 0; }

    // The game's sprite materials.
    static Material normal() { return {}; }
    static Material solid(Color pColor) { return flashed(pColor, 1); }
    static Material solidWhite() { return solid(Color::white()); }
    static Material solidRed() { return solid(Color::hex(0xF03C3C)); }
    static Material solidOrange() { return solid(Color::hex(0xF5902A)); }
    static Material solidYellow() { return solid(Color::hex(0xF5D63C)); }
    static Material solidGreen() { return solid(Color::hex(0x46C85A)); }
    static Material solidBlue() { return solid(Color::hex(0x3C8CF0)); }
    // Regrowth: the picture stays readable under a green wash.
    static Material softGreen() { return flashed(Color::hex(0x46C85A), 0.45f); }

    bool operator==(const Material&) const = default;

private:
    static Material flashed(Color pColor, float pAmount)
    {
        Material material;
        material.flash = pColor;
        material.flashAmount = pAmount;
        return material;
    }
};

}  // namespace engine
