#pragma once
// Textured triangles made small enough for SDL's software renderer. Its triangle filler multiplies a texel
// coordinate by the triangle's doubled area (in half pixels) in a 32-bit int: a large rotated sprite with a large
// texture wraps it, and the filler reads outside the texture. Axis-aligned rectangles are copied, not filled, and
// are left alone; any other triangle past the bound is cut into four at its edges' midpoints until it is within.

#include <SDL2/SDL_render.h>

#include <span>
#include <vector>

namespace engine {

class SoftwareTriangles {
public:
    // Kept at half the int range, for the rounding of the filler's own steps.
    static constexpr double MAX_PRODUCT = 1 << 30;

    // True when some triangle of the list had to be cut: the cut ones' vertices are then added to pVertices and
    // pCut holds every triangle's indices.
    static bool fit(std::vector<SDL_Vertex>& pVertices, std::span<const int> pIndices, int pTextureSide,
                    std::vector<int>& pCut);

    // The filler's product for one triangle: texture side times the doubled area in half-pixel units.
    static double product(const SDL_Vertex& pA, const SDL_Vertex& pB, const SDL_Vertex& pC, int pTextureSide);
};

}  // namespace engine
