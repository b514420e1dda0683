#pragma once
// How a drawn colour combines with what is already on the surface.

namespace engine {

enum class BlendMode {
    Alpha,     // covers by its alpha (the usual)
    Additive,  // adds light: glows, sparks, lasers
    Multiply,  // darkens by its colour: masks and shadows
};

}  // namespace engine
