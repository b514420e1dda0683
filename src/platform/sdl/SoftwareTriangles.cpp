#include "platform/sdl/SoftwareTriangles.h"

#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// Each cut quarters the area: seven take a sprite of 40 000 pixels a side, far past any screen, within the bound.
// A piece still past it then is dropped rather than handed to the filler.
constexpr int MAX_CUTS = 7;

Uint8 halfway(Uint8 pA, Uint8 pB)
{
    return static_cast<Uint8>((pA + pB + 1) / 2);
}

SDL_Vertex midpoint(const SDL_Vertex& pA, const SDL_Vertex& pB)
{
    return {{(pA.position.x + pB.position.x) / 2, (pA.position.y + pB.position.y) / 2},
            {halfway(pA.color.r, pB.color.r), halfway(pA.color.g, pB.color.g), halfway(pA.color.b, pB.color.b),
             halfway(pA.color.a, pB.color.a)},
            {(pA.tex_coord.x + pB.tex_coord.x) / 2, (pA.tex_coord.y + pB.tex_coord.y) / 2}};
}

// Half of an axis-aligned rectangle, in place and in the texture: the renderer copies such a pair as a rectangle.
bool halfOfARectangle(const SDL_Vertex& pA, const SDL_Vertex& pB, const SDL_Vertex& pC)
{
    const auto twoValues = [](float pX, float pY, float pZ) { return (pX == pY) + (pY == pZ) + (pX == pZ) == 1; };
    return twoValues(pA.position.x, pB.position.x, pC.position.x) &&
           twoValues(pA.position.y, pB.position.y, pC.position.y) &&
           twoValues(pA.tex_coord.x, pB.tex_coord.x, pC.tex_coord.x) &&
           twoValues(pA.tex_coord.y, pB.tex_coord.y, pC.tex_coord.y);
}

void cut(const SDL_Vertex& pA, const SDL_Vertex& pB, const SDL_Vertex& pC, int pTextureSide, int pDepth,
         std::vector<SDL_Vertex>& pVertices, std::vector<int>& pIndices)
{
    const double product = SoftwareTriangles::product(pA, pB, pC, pTextureSide);
    const bool within = product <= SoftwareTriangles::MAX_PRODUCT;
    // A corner at no place (not a number, infinitely far) draws nothing either way.
    if (!within && (pDepth >= MAX_CUTS || !std::isfinite(product))) {
        return;
    }
    if (within) {
        const int first = static_cast<int>(pVertices.size());
        pVertices.insert(pVertices.end(), {pA, pB, pC});
        pIndices.insert(pIndices.end(), {first, first + 1, first + 2});
        return;
    }
    const SDL_Vertex ab = midpoint(pA, pB);
    const SDL_Vertex bc = midpoint(pB, pC);
    const SDL_Vertex ca = midpoint(pC, pA);
    cut(pA, ab, ca, pTextureSide, pDepth + 1, pVertices, pIndices);
    cut(ab, pB, bc, pTextureSide, pDepth + 1, pVertices, pIndices);
    cut(ca, bc, pC, pTextureSide, pDepth + 1, pVertices, pIndices);
    cut(ab, bc, ca, pTextureSide, pDepth + 1, pVertices, pIndices);
}

bool tooLarge(const SDL_Vertex& pA, const SDL_Vertex& pB, const SDL_Vertex& pC, int pTextureSide)
{
    // Not a number is too large too: it is dropped rather than handed over.
    return !(SoftwareTriangles::product(pA, pB, pC, pTextureSide) <= SoftwareTriangles::MAX_PRODUCT) &&
           !halfOfARectangle(pA, pB, pC);
}

}  // namespace

double SoftwareTriangles::product(const SDL_Vertex& pA, const SDL_Vertex& pB, const SDL_Vertex& pC, int pTextureSide)
{
    const double doubledArea =
        std::abs(static_cast<double>(pB.position.x - pA.position.x) * (pC.position.y - pA.position.y) -
                 static_cast<double>(pC.position.x - pA.position.x) * (pB.position.y - pA.position.y));
    // Half-pixel units: four times the area in pixels.
    return doubledArea * 4 * pTextureSide;
}

bool SoftwareTriangles::fit(std::vector<SDL_Vertex>& pVertices, std::span<const int> pIndices, int pTextureSide,
                            std::vector<int>& pCut)
{
    const auto vertex = [&pVertices](int pIndex) -> const SDL_Vertex& {
        return pVertices[static_cast<std::size_t>(pIndex)];
    };
    bool any = false;
    for (std::size_t i = 0; i + 2 < pIndices.size() && !any; i += 3) {
        any = tooLarge(vertex(pIndices[i]), vertex(pIndices[i + 1]), vertex(pIndices[i + 2]), pTextureSide);
    }
    if (!any) {
        return false;
    }
    // The vertices stay where they are and the cut ones follow them, so the triangles left whole keep their
    // indices: the renderer finds a rectangle by the corners its two halves share.
    pCut.clear();
    const std::size_t count = pIndices.size() - pIndices.size() % 3;
    for (std::size_t i = 0; i < count; i += 3) {
        const SDL_Vertex a = vertex(pIndices[i]);
        const SDL_Vertex b = vertex(pIndices[i + 1]);
        const SDL_Vertex c = vertex(pIndices[i + 2]);
        if (tooLarge(a, b, c, pTextureSide)) {
            cut(a, b, c, pTextureSide, 0, pVertices, pCut);
        } else {
            pCut.insert(pCut.end(), {pIndices[i], pIndices[i + 1], pIndices[i + 2]});
        }
    }
    return true;
}

}  // namespace engine
