#include "platform/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

// Two triangles laid out as the UI lays a quad (a b c, a c d) over an upright rectangle of one colour, the picture
// upright on it too: SDL copies such a pair as a rectangle.
bool uprightQuad(const std::vector<SDL_Vertex>& pTriangles, std::size_t pFirst)
{
    if (pFirst + 5 >= pTriangles.size()) {
        return false;
    }
    const SDL_Vertex* t = &pTriangles[pFirst];
    const auto same = [](const SDL_Vertex& pA, const SDL_Vertex& pB) {
        return pA.position.x == pB.position.x && pA.position.y == pB.position.y && pA.tex_coord.x == pB.tex_coord.x &&
               pA.tex_coord.y == pB.tex_coord.y && pA.color.r == pB.color.r && pA.color.g == pB.color.g &&
               pA.color.b == pB.color.b && pA.color.a == pB.color.a;
    };
    if (!same(t[0], t[3]) || !same(t[2], t[4])) {
        return false;
    }
    const SDL_Vertex& a = t[0];
    const SDL_Vertex& b = t[1];
    const SDL_Vertex& c = t[2];
    const SDL_Vertex& d = t[5];
    const auto colour = [&](const SDL_Vertex& pOther) {
        return a.color.r == pOther.color.r && a.color.g == pOther.color.g && a.color.b == pOther.color.b &&
               a.color.a == pOther.color.a;
    };
    const auto rectangle = [&](auto pAt) {
        const auto [ax, ay] = pAt(a);
        const auto [bx, by] = pAt(b);
        const auto [cx, cy] = pAt(c);
        const auto [dx, dy] = pAt(d);
        return (ax == bx && by == cy && cx == dx && dy == ay) || (ay == by && bx == cx && cy == dy && dx == ax);
    };
    const auto position = [](const SDL_Vertex& pV) { return std::pair{pV.position.x, pV.position.y}; };
    const auto picture = [](const SDL_Vertex& pV) { return std::pair{pV.tex_coord.x, pV.tex_coord.y}; };
    return colour(b) && colour(c) && colour(d) && rectangle(position) && rectangle(picture);
}

// Edges from pFrom to pTo no longer than the limit; the inner ones on whole pixels, so that neighbours meet exactly.
std::vector<float> cuts(float pFrom, float pTo)
{
    const auto pieces = static_cast<int>(std::ceil(std::abs(pTo - pFrom) / LONGEST_SOFTWARE_EDGE));
    std::vector<float> at{pFrom};
    for (int i = 1; i < pieces; ++i) {
        at.push_back(std::round(pFrom + (pTo - pFrom) * static_cast<float>(i) / static_cast<float>(pieces)));
    }
    at.push_back(pTo);
    return at;
}

// A large upright quad as smaller upright quads in its own layout, each copied as a rectangle by SDL: halves drawn
// as triangles would leave seams between them through which the frame behind shows.
void tile(const SDL_Vertex* pQuad, std::vector<SDL_Vertex>& pOut)
{
    const SDL_Vertex& a = pQuad[0];
    const SDL_Vertex& b = pQuad[1];
    const SDL_Vertex& d = pQuad[5];
    // The share of the way from a to pTo at (pX, pY), along the one axis that way runs.
    const auto share = [&](const SDL_Vertex& pTo, float pX, float pY) {
        return pTo.position.x != a.position.x ? (pX - a.position.x) / (pTo.position.x - a.position.x)
                                              : (pY - a.position.y) / (pTo.position.y - a.position.y);
    };
    const auto at = [&](float pX, float pY) {
        const float alongB = share(b, pX, pY);
        const float alongD = share(d, pX, pY);
        return SDL_Vertex{
            {pX, pY},
            a.color,
            {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * alongB + (d.tex_coord.x - a.tex_coord.x) * alongD,
             a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * alongB + (d.tex_coord.y - a.tex_coord.y) * alongD}};
    };
    const SDL_Vertex& c = pQuad[2];
    if (std::abs(c.position.x - a.position.x) <= LONGEST_SOFTWARE_EDGE &&
        std::abs(c.position.y - a.position.y) <= LONGEST_SOFTWARE_EDGE) {
        pOut.insert(pOut.end(), pQuad, pQuad + 6);
        return;
    }
    const std::vector<float> xs = cuts(a.position.x, c.position.x);
    const std::vector<float> ys = cuts(a.position.y, c.position.y);
    // Each corner keeps its side: a piece's a lies on a's side of the piece, as b, c and d on theirs.
    const auto side = [](float pNear, float pFar, float pCornerAxis, float pAAxis) {
        return pCornerAxis == pAAxis ? pNear : pFar;
    };
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            const auto corner = [&](const SDL_Vertex& pCorner) {
                return at(side(xs[i], xs[i + 1], pCorner.position.x, a.position.x),
                          side(ys[j], ys[j + 1], pCorner.position.y, a.position.y));
            };
            const SDL_Vertex pa = corner(a);
            const SDL_Vertex pc = corner(c);
            pOut.insert(pOut.end(), {pa, corner(b), pc, pa, pc, corner(d)});
        }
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
        if (uprightQuad(pTriangles, first)) {
            tile(&pTriangles[first], pOut);
            first += 3;
        } else {
            halve(pTriangles[first], pTriangles[first + 1], pTriangles[first + 2], pOut);
        }
    }
    return true;
}

}  // namespace engine
