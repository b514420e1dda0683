#include "platform/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A full-screen layer turned with the camera crashes it; a triangle longer than this on a side is halved.
constexpr float LONGEST_SOFTWARE_EDGE = 256;

bool upright(const SDL_Vertex& pA, const SDL_Vertex& pB)
{
    return pA.position.x == pB.position.x || pA.position.y == pB.position.y;
}

float edge(const SDL_Vertex& pA, const SDL_Vertex& pB)
{
    return std::hypot(pA.position.x - pB.position.x, pA.position.y - pB.position.y);
}

SDL_Vertex halfway(const SDL_Vertex& pA, const SDL_Vertex& pB)
{
    const auto mid = [](Uint8 pFrom, Uint8 pTo) { return static_cast<Uint8>((pFrom + pTo + 1) / 2); };
    return {{(pA.position.x + pB.position.x) / 2, (pA.position.y + pB.position.y) / 2},
            {mid(pA.color.r, pB.color.r), mid(pA.color.g, pB.color.g), mid(pA.color.b, pB.color.b),
             mid(pA.color.a, pB.color.a)},
            {(pA.tex_coord.x + pB.tex_coord.x) / 2, (pA.tex_coord.y + pB.tex_coord.y) / 2}};
}

void halve(const SDL_Vertex& pA, const SDL_Vertex& pB, const SDL_Vertex& pC, std::vector<SDL_Vertex>& pOut)
{
    const float ab = edge(pA, pB);
    const float bc = edge(pB, pC);
    const float ca = edge(pC, pA);
    if (std::max({ab, bc, ca}) <= LONGEST_SOFTWARE_EDGE) {
        pOut.insert(pOut.end(), {pA, pB, pC});
    } else if (ab >= bc && ab >= ca) {
        const SDL_Vertex m = halfway(pA, pB);
        halve(pA, m, pC, pOut);
        halve(m, pB, pC, pOut);
    } else if (bc >= ca) {
        const SDL_Vertex m = halfway(pB, pC);
        halve(pA, pB, m, pOut);
        halve(pA, m, pC, pOut);
    } else {
        const SDL_Vertex m = halfway(pC, pA);
        halve(pA, pB, m, pOut);
        halve(m, pB, pC, pOut);
    }
}

}  // namespace

bool halveLargeTurned(const std::vector<SDL_Vertex>& pVertices, const std::vector<int>& pIndices,
                      std::vector<SDL_Vertex>& pOut)
{
    const auto corner = [&](std::size_t pIndex) -> const SDL_Vertex& {
        return pVertices[static_cast<std::size_t>(pIndices[pIndex])];
    };
    const auto needsHalving = [&](std::size_t pFirst) {
        const SDL_Vertex& a = corner(pFirst);
        const SDL_Vertex& b = corner(pFirst + 1);
        const SDL_Vertex& c = corner(pFirst + 2);
        const int uprightEdges = int(upright(a, b)) + int(upright(b, c)) + int(upright(c, a));
        return uprightEdges < 2 && std::max({edge(a, b), edge(b, c), edge(c, a)}) > LONGEST_SOFTWARE_EDGE;
    };
    bool any = false;
    for (std::size_t first = 0; first + 2 < pIndices.size() && !any; first += 3) {
        any = needsHalving(first);
    }
    if (!any) {
        return false;
    }
    pOut.clear();
    for (std::size_t first = 0; first + 2 < pIndices.size(); first += 3) {
        if (needsHalving(first)) {
            halve(corner(first), corner(first + 1), corner(first + 2), pOut);
        } else {
            pOut.insert(pOut.end(), {corner(first), corner(first + 1), corner(first + 2)});
        }
    }
    return true;
}

bool halveLarge(const std::vector<SDL_Vertex>& pTriangles, std::vector<SDL_Vertex>& pOut)
{
    const auto large = [&](std::size_t pFirst) {
        return std::max({edge(pTriangles[pFirst], pTriangles[pFirst + 1]),
                         edge(pTriangles[pFirst + 1], pTriangles[pFirst + 2]),
                         edge(pTriangles[pFirst + 2], pTriangles[pFirst])}) > LONGEST_SOFTWARE_EDGE;
    };
    bool any = false;
    for (std::size_t first = 0; first + 2 < pTriangles.size() && !any; first += 3) {
        any = large(first);
    }
    if (!any) {
        return false;
    }
    pOut.clear();
    for (std::size_t first = 0; first + 2 < pTriangles.size(); first += 3) {
        halve(pTriangles[first], pTriangles[first + 1], pTriangles[first + 2], pOut);
    }
    return true;
}

}  // namespace engine
