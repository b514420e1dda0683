#include "platform/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace engine {

namespace {

// SDL's triangle filler works at half a pixel: a corner is its pixel, doubled.
constexpr int SUBPIXEL_BITS = 1;

struct Point {
    int x = 0;
    int y = 0;
};

int cross(Point pA, Point pB, int pX, int pY)
{
    return (pB.x - pA.x) * (pY - pA.y) - (pB.y - pA.y) * (pX - pA.x);
}

bool topLeft(Point pA, Point pB, bool pClockwise)
{
    if (pClockwise) {
        return (pA.y == pB.y && pA.x < pB.x) || pB.y < pA.y;
    }
    return (pA.y == pB.y && pB.x < pA.x) || pA.y < pB.y;
}

// A quotient of a sum that moves by a fixed step a pixel, kept as a floored quotient and its remainder so that a
// step costs an addition; reads as C's truncated division of the sum.
struct SteppedQuotient {
    std::int64_t quotient = 0;
    std::int64_t remainder = 0;
    std::int64_t stepQuotient = 0;
    std::int64_t stepRemainder = 0;
    std::int64_t divisor = 1;

    static std::pair<std::int64_t, std::int64_t> floorDivide(std::int64_t pValue, std::int64_t pDivisor)
    {
        std::int64_t q = pValue / pDivisor;
        std::int64_t r = pValue % pDivisor;
        if (r < 0) {
            --q;
            r += pDivisor;
        }
        return {q, r};
    }
    void start(std::int64_t pValue, std::int64_t pStep, std::int64_t pDivisor)
    {
        divisor = pDivisor;
        std::tie(quotient, remainder) = floorDivide(pValue, pDivisor);
        std::tie(stepQuotient, stepRemainder) = floorDivide(pStep, pDivisor);
    }
    // The same step from another sum.
    void restart(std::int64_t pValue) { std::tie(quotient, remainder) = floorDivide(pValue, divisor); }
    // Without a branch: whether the remainder carries is as good as random along a turned row.
    void step()
    {
        remainder += stepRemainder;
        const std::int64_t carry = remainder >= divisor ? 1 : 0;
        remainder -= divisor & -carry;
        quotient += stepQuotient + carry;
    }
    int truncated() const { return static_cast<int>(quotient + (quotient < 0 && remainder != 0 ? 1 : 0)); }
    // The same sum stepping two steps at a time: a pair of pixels waits on one carry rather than two.
    SteppedQuotient twice() const
    {
        SteppedQuotient pair = *this;
        pair.stepQuotient = 2 * stepQuotient;
        pair.stepRemainder = 2 * stepRemainder;
        const std::int64_t carry = pair.stepRemainder >= divisor ? 1 : 0;
        pair.stepRemainder -= divisor & -carry;
        pair.stepQuotient += carry;
        return pair;
    }
    // Whether the quotient is not below zero for pCount steps from here.
    bool stays(int pCount) const
    {
        if (quotient < 0) {
            return false;
        }
        if (stepQuotient >= 0 || pCount <= 1) {
            return true;
        }
        const std::int64_t last =
            quotient * divisor + remainder + (pCount - 1) * (stepQuotient * divisor + stepRemainder);
        return floorDivide(last, divisor).first >= 0;
    }
    // The quotient a step of pSingle's on.
    int quotientAfter(const SteppedQuotient& pSingle) const
    {
        return static_cast<int>(quotient + pSingle.stepQuotient +
                                (remainder + pSingle.stepRemainder >= divisor ? 1 : 0));
    }
    // truncated() a step of pSingle's on.
    int truncatedAfter(const SteppedQuotient& pSingle) const
    {
        const std::int64_t sum = remainder + pSingle.stepRemainder;
        const std::int64_t carry = sum >= divisor ? 1 : 0;
        const std::int64_t next = quotient + pSingle.stepQuotient + carry;
        return static_cast<int>(next + (next < 0 && sum != (divisor & -carry) ? 1 : 0));
    }
};

// Narrows [pFrom, pTo) to the steps k where pAt + k * pStep >= 0.
void clipToEdge(std::int64_t pAt, std::int64_t pStep, int& pFrom, int& pTo)
{
    // Most rows lie wholly inside one of the edges: no division finds that.
    if (pFrom >= pTo || (pAt + pFrom * pStep >= 0 && pAt + (pTo - 1) * pStep >= 0)) {
        return;
    }
    if (pStep == 0) {
        if (pAt < 0) {
            pTo = pFrom;
        }
    } else if (pStep > 0) {
        const std::int64_t need = -pAt;  // k * step >= need
        const std::int64_t first = need <= 0 ? -((-need) / pStep) : (need + pStep - 1) / pStep;
        pFrom = static_cast<int>(std::max<std::int64_t>(pFrom, first));
    } else {
        const std::int64_t last = pAt >= 0 ? pAt / -pStep : -((-pAt - pStep - 1) / -pStep);  // k <= floor
        pTo = static_cast<int>(std::min<std::int64_t>(pTo, last + 1));
    }
}

struct Corner {
    Point at;
    Point source;
    SDL_Color color;
};

// What a run of a row needs: where the picture and the target lie, their layouts, and the corners' colour.
struct Run {
    const Uint8* picture = nullptr;
    int picturePitch = 0;
    Uint32* pixel = nullptr;
    int count = 0;
    Uint32 fromR = 0, fromG = 0, fromB = 0, fromA = 0;
    Uint32 rShift = 0, gShift = 0, bShift = 0, aShift = 0;
    Uint32 rgbMask = 0;
    SDL_Color color{};
};

// Blends a run of pixels as SDL's triangle filler does, its picture point and colours stepped a pixel at a time;
// what does not vary over the triangle is fixed at compile time, so the loop carries no test of it.
template <bool Uniform, bool ModulateColor, bool ModulateAlpha, bool TargetAlpha>
void blendRun(const Run& pShared, const SteppedQuotient& pU, const SteppedQuotient& pV, SteppedQuotient* pChannels)
{
    // Copies the pixel writes cannot alias, so the loop keeps them in registers.
    const Run pRun = pShared;
    SteppedQuotient u = pU;
    SteppedQuotient v = pV;
    Uint32* pixel = pRun.pixel;
    for (int x = 0; x < pRun.count; ++x, ++pixel) {
        const Uint32 source = *reinterpret_cast<const Uint32*>(
            pRun.picture + static_cast<std::ptrdiff_t>(v.truncated()) * pRun.picturePitch + u.truncated() * 4);
        u.step();
        v.step();
        Uint32 sr = (source >> pRun.fromR) & 0xFF;
        Uint32 sg = (source >> pRun.fromG) & 0xFF;
        Uint32 sb = (source >> pRun.fromB) & 0xFF;
        Uint32 sa = (source >> pRun.fromA) & 0xFF;
        if constexpr (ModulateColor || ModulateAlpha) {
            Uint32 mr = pRun.color.r;
            Uint32 mg = pRun.color.g;
            Uint32 mb = pRun.color.b;
            Uint32 ma = pRun.color.a;
            if constexpr (!Uniform) {
                mr = static_cast<Uint32>(pChannels[0].truncated());
                mg = static_cast<Uint32>(pChannels[1].truncated());
                mb = static_cast<Uint32>(pChannels[2].truncated());
                ma = static_cast<Uint32>(pChannels[3].truncated());
                for (int i = 0; i < 4; ++i) {
                    pChannels[i].step();
                }
            }
            if constexpr (ModulateColor) {
                sr = sr * mr / 255;
                sg = sg * mg / 255;
                sb = sb * mb / 255;
            }
            if constexpr (ModulateAlpha) {
                sa = sa * ma / 255;
            }
        }
        const Uint32 under = *pixel;
        if (sa == 0) {
            *pixel = TargetAlpha ? under : under & pRun.rgbMask;  // nothing of the picture shows
            continue;
        }
        Uint32 dr = sr;
        Uint32 dg = sg;
        Uint32 db = sb;
        Uint32 da = sa;
        if (sa < 255) {
            sr = sr * sa / 255;
            sg = sg * sa / 255;
            sb = sb * sa / 255;
            const Uint32 keep = 255 - sa;
            dr = sr + keep * ((under >> pRun.rShift) & 0xFF) / 255;
            dg = sg + keep * ((under >> pRun.gShift) & 0xFF) / 255;
            db = sb + keep * ((under >> pRun.bShift) & 0xFF) / 255;
            da = sa + keep * (TargetAlpha ? (under >> pRun.aShift) & 0xFF : 255) / 255;
        }
        *pixel =
            (dr << pRun.rShift) | (dg << pRun.gShift) | (db << pRun.bShift) | (TargetAlpha ? da << pRun.aShift : 0);
    }
}

#if defined(__SSE2__)
// x / 255 for x up to 255 * 255, in each 16-bit lane.
__m128i divide255(__m128i pValue)
{
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(pValue, _mm_set1_epi16(1)), _mm_srli_epi16(pValue, 8)), 8);
}

// blendRun for one colour over the triangle where the picture's alpha and the target's spare byte are the top one
// and its red and blue lie where the target's do or swapped: two pixels at a time, a channel a 16-bit lane. A clear
// pixel (keep 255) and an opaque one (keep 0) come out of the same sums as SDL's cases for them, so no pixel is tested.
template <bool Modulate, bool TargetAlpha, bool Swap>
void blendRunInLanes(const Run& pShared, const SteppedQuotient& pU, const SteppedQuotient& pV,
                     SteppedQuotient* /*pChannels*/)
{
    const Run pRun = pShared;
    SteppedQuotient u = pU.twice();
    SteppedQuotient v = pV.twice();
    const auto at = [&](int pU, int pV) {
        return *reinterpret_cast<const Uint32*>(pRun.picture + static_cast<std::ptrdiff_t>(pV) * pRun.picturePitch +
                                                pU * 4);
    };
    std::array<std::int16_t, 4> tint{};
    tint[pRun.rShift / 8] = pRun.color.r;
    tint[pRun.gShift / 8] = pRun.color.g;
    tint[pRun.bShift / 8] = pRun.color.b;
    tint[3] = pRun.color.a;
    const __m128i modulate = _mm_set_epi16(tint[3], tint[2], tint[1], tint[0], tint[3], tint[2], tint[1], tint[0]);
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i wholeAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i kept = _mm_set1_epi32(static_cast<int>(TargetAlpha ? 0xFFFFFFFFu : pRun.rgbMask));
    // Over the target's pixels: a share of the picture's by its alpha (the alpha itself whole), and the rest kept.
    const auto blend = [&](Uint32 pFirst, Uint32 pSecond, __m128i pUnder) {
        __m128i source = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(pFirst)),
                                                              _mm_cvtsi32_si128(static_cast<int>(pSecond))),
                                           zero);
        if constexpr (Swap) {
            constexpr int REDS_AND_BLUES_SWAPPED = _MM_SHUFFLE(3, 0, 1, 2);
            source = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, REDS_AND_BLUES_SWAPPED), REDS_AND_BLUES_SWAPPED);
        }
        if constexpr (Modulate) {
            source = divide255(_mm_mullo_epi16(source, modulate));
        }
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF);
        const __m128i share = _mm_max_epi16(alpha, wholeAlpha);
        const __m128i under = _mm_unpacklo_epi8(pUnder, zero);
        const __m128i sum = _mm_add_epi16(divide255(_mm_mullo_epi16(source, share)),
                                          divide255(_mm_mullo_epi16(_mm_sub_epi16(full, alpha), under)));
        return _mm_and_si128(_mm_packus_epi16(sum, sum), kept);
    };
    Uint32* pixel = pRun.pixel;
    int x = 0;
    if (pU.stays(pRun.count) && pV.stays(pRun.count)) {
        // Where the point stays at or past the picture's first pixel, truncating is taking the quotient.
        for (; x + 2 <= pRun.count; x += 2, pixel += 2) {
            const Uint32 first = at(static_cast<int>(u.quotient), static_cast<int>(v.quotient));
            const Uint32 second = at(u.quotientAfter(pU), v.quotientAfter(pV));
            u.step();
            v.step();
            _mm_storel_epi64(reinterpret_cast<__m128i*>(pixel),
                             blend(first, second, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixel))));
        }
    }
    for (; x + 2 <= pRun.count; x += 2, pixel += 2) {
        const Uint32 first = at(u.truncated(), v.truncated());
        const Uint32 second = at(u.truncatedAfter(pU), v.truncatedAfter(pV));
        u.step();
        v.step();
        _mm_storel_epi64(reinterpret_cast<__m128i*>(pixel),
                         blend(first, second, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixel))));
    }
    if (x < pRun.count) {
        const Uint32 last = at(u.truncated(), v.truncated());
        *pixel = static_cast<Uint32>(_mm_cvtsi128_si32(blend(last, 0, _mm_cvtsi32_si128(static_cast<int>(*pixel)))));
    }
}
#endif

using RunBlender = void (*)(const Run&, const SteppedQuotient&, const SteppedQuotient&, SteppedQuotient*);

#if defined(__SSE2__)
template <bool Modulate, bool TargetAlpha>
RunBlender lanesFor(bool pSwap)
{
    return pSwap ? &blendRunInLanes<Modulate, TargetAlpha, true> : &blendRunInLanes<Modulate, TargetAlpha, false>;
}

RunBlender lanesFor(bool pModulate, bool pTargetAlpha, bool pSwap)
{
    if (pModulate) {
        return pTargetAlpha ? lanesFor<true, true>(pSwap) : lanesFor<true, false>(pSwap);
    }
    return pTargetAlpha ? lanesFor<false, true>(pSwap) : lanesFor<false, false>(pSwap);
}
#endif

template <bool Uniform, bool ModulateColor, bool ModulateAlpha>
RunBlender blenderFor(bool pTargetAlpha)
{
    return pTargetAlpha ? &blendRun<Uniform, ModulateColor, ModulateAlpha, true>
                        : &blendRun<Uniform, ModulateColor, ModulateAlpha, false>;
}

template <bool Uniform>
RunBlender blenderFor(bool pModulateColor, bool pModulateAlpha, bool pTargetAlpha)
{
    if (pModulateColor) {
        return pModulateAlpha ? blenderFor<Uniform, true, true>(pTargetAlpha)
                              : blenderFor<Uniform, true, false>(pTargetAlpha);
    }
    return pModulateAlpha ? blenderFor<Uniform, false, true>(pTargetAlpha)
                          : blenderFor<Uniform, false, false>(pTargetAlpha);
}

void blendTriangle(const SDL_Surface& pPicture, SDL_Surface& pTarget, Corner pC0, Corner pC1, Corner pC2)
{
    const Point d0 = pC0.at;
    const Point d1 = pC1.at;
    const Point d2 = pC2.at;
    int area = cross(d0, d1, d2.x, d2.y);
    if (area == 0) {
        return;
    }
    const SDL_Color c0 = pC0.color;
    const SDL_Color c1 = pC1.color;
    const SDL_Color c2 = pC2.color;
    const auto sameColor = [](SDL_Color pA, SDL_Color pB) {
        return pA.r == pB.r && pA.g == pB.g && pA.b == pB.b && pA.a == pB.a;
    };
    const bool uniform = sameColor(c0, c1) && sameColor(c1, c2);

    const int minX = std::min({d0.x, d1.x, d2.x});
    const int minY = std::min({d0.y, d1.y, d2.y});
    int left = minX >> SUBPIXEL_BITS;
    int top = minY >> SUBPIXEL_BITS;
    int right = left + ((std::max({d0.x, d1.x, d2.x}) - minX) >> SUBPIXEL_BITS);
    int bottom = top + ((std::max({d0.y, d1.y, d2.y}) - minY) >> SUBPIXEL_BITS);
    if (right <= left || bottom <= top) {
        return;  // an empty box is not clipped into anything
    }
    const SDL_Rect& clip = pTarget.clip_rect;
    left = std::max({left, 0, clip.x});
    top = std::max({top, 0, clip.y});
    right = std::min({right, pTarget.w, clip.x + clip.w});
    bottom = std::min({bottom, pTarget.h, clip.y + clip.h});
    if (right <= left || bottom <= top) {
        return;
    }

    // The picture's corners are read up to its last pixel, not past it.
    Point s0 = pC0.source;
    Point s1 = pC1.source;
    Point s2 = pC2.source;
    const int maxU = std::max({s0.x, s1.x, s2.x});
    const int maxV = std::max({s0.y, s1.y, s2.y});
    if (maxU > std::min({s0.x, s1.x, s2.x})) {
        for (Point* s : {&s0, &s1, &s2}) {
            s->x -= s->x == maxU ? 1 : 0;
        }
    }
    if (maxV > std::min({s0.y, s1.y, s2.y})) {
        for (Point* s : {&s0, &s1, &s2}) {
            s->y -= s->y == maxV ? 1 : 0;
        }
    }

    const bool clockwise = area > 0;
    area = std::abs(area);
    const int sign = clockwise ? 1 : -1;
    const int w0StepX = sign * ((d1.y - d2.y) << SUBPIXEL_BITS);
    const int w1StepX = sign * ((d2.y - d0.y) << SUBPIXEL_BITS);
    const int w2StepX = sign * ((d0.y - d1.y) << SUBPIXEL_BITS);
    const int w0StepY = sign * ((d2.x - d1.x) << SUBPIXEL_BITS);
    const int w1StepY = sign * ((d0.x - d2.x) << SUBPIXEL_BITS);
    const int w2StepY = sign * ((d1.x - d0.x) << SUBPIXEL_BITS);
    const int px = (left << SUBPIXEL_BITS) + (1 << SUBPIXEL_BITS) / 2;
    const int py = (top << SUBPIXEL_BITS) + (1 << SUBPIXEL_BITS) / 2;
    int w0Row = sign * cross(d1, d2, px, py);
    int w1Row = sign * cross(d2, d0, px, py);
    int w2Row = sign * cross(d0, d1, px, py);
    const int bias0 = topLeft(d1, d2, clockwise) ? 0 : -1;
    const int bias1 = topLeft(d2, d0, clockwise) ? 0 : -1;
    const int bias2 = topLeft(d0, d1, clockwise) ? 0 : -1;

    const std::int64_t u20 = s0.x - s2.x;
    const std::int64_t u21 = s1.x - s2.x;
    const std::int64_t v20 = s0.y - s2.y;
    const std::int64_t v21 = s1.y - s2.y;
    // SDL keeps these in an int, wrapping as the hardware does.
    const auto wrapped = [](std::int64_t pValue) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(pValue)));
    };
    const std::int64_t u2Area = wrapped(static_cast<std::int64_t>(s2.x) * area);
    const std::int64_t v2Area = wrapped(static_cast<std::int64_t>(s2.y) * area);

    const bool modulateColor = c0.r != 255 || c1.r != 255 || c2.r != 255 || c0.g != 255 || c1.g != 255 || c2.g != 255 ||
                               c0.b != 255 || c1.b != 255 || c2.b != 255;
    const bool modulateAlpha = c0.a != 255 || c1.a != 255 || c2.a != 255;

    const SDL_PixelFormat& format = *pTarget.format;
    const SDL_PixelFormat& from = *pPicture.format;
    Run run;
    run.picture = static_cast<const Uint8*>(pPicture.pixels);
    run.picturePitch = pPicture.pitch;
    run.fromR = from.Rshift;
    run.fromG = from.Gshift;
    run.fromB = from.Bshift;
    run.fromA = from.Ashift;
    run.rShift = format.Rshift;
    run.gShift = format.Gshift;
    run.bShift = format.Bshift;
    run.aShift = format.Ashift;
    run.rgbMask = format.Rmask | format.Gmask | format.Bmask;
    run.color = c0;
    const bool targetAlpha = format.Amask != 0;
    RunBlender blend = uniform ? blenderFor<true>(modulateColor, modulateAlpha, targetAlpha)
                               : blenderFor<false>(modulateColor, modulateAlpha, targetAlpha);
#if defined(__SSE2__)
    const bool topAlpha = from.Ashift == 24 && format.Rshift < 24 && format.Gshift < 24 && format.Bshift < 24;
    const bool same = from.Rshift == format.Rshift && from.Gshift == format.Gshift && from.Bshift == format.Bshift;
    const bool swapped = from.Rshift == format.Bshift && from.Gshift == format.Gshift && from.Bshift == format.Rshift;
    if (uniform && topAlpha && (same || swapped)) {
        blend = lanesFor(modulateColor || modulateAlpha, targetAlpha, swapped && !same);
    }
#endif
    auto* row = static_cast<Uint8*>(pTarget.pixels) + static_cast<std::ptrdiff_t>(top) * pTarget.pitch;

    SteppedQuotient u;
    SteppedQuotient v;
    SteppedQuotient channels[4];
    const auto channelOf = [](SDL_Color pColor, int pIndex) -> std::int64_t {
        return pIndex == 0 ? pColor.r : pIndex == 1 ? pColor.g : pIndex == 2 ? pColor.b : pColor.a;
    };
    // The steps along a row are the triangle's: divided once.
    u.start(0, std::int64_t{w0StepX} * u20 + std::int64_t{w1StepX} * u21, area);
    v.start(0, std::int64_t{w0StepX} * v20 + std::int64_t{w1StepX} * v21, area);
    if (!uniform) {
        for (int i = 0; i < 4; ++i) {
            channels[i].start(0,
                              std::int64_t{w0StepX} * channelOf(c0, i) + std::int64_t{w1StepX} * channelOf(c1, i) +
                                  std::int64_t{w2StepX} * channelOf(c2, i),
                              area);
        }
    }
    const int width = right - left;
    for (int y = top; y < bottom; ++y, row += pTarget.pitch, w0Row += w0StepY, w1Row += w1StepY, w2Row += w2StepY) {
        // The row's run inside all three edges, found once rather than tested a pixel at a time.
        int from = 0;
        int to = width;
        clipToEdge(w0Row + bias0, w0StepX, from, to);
        clipToEdge(w1Row + bias1, w1StepX, from, to);
        clipToEdge(w2Row + bias2, w2StepX, from, to);
        if (from >= to) {
            continue;
        }
        const int w0 = w0Row + from * w0StepX;
        const int w1 = w1Row + from * w1StepX;
        const int w2 = w2Row + from * w2StepX;
        u.restart(std::int64_t{w0} * u20 + std::int64_t{w1} * u21 + u2Area);
        v.restart(std::int64_t{w0} * v20 + std::int64_t{w1} * v21 + v2Area);
        if (!uniform) {
            for (int i = 0; i < 4; ++i) {
                channels[i].restart(std::int64_t{w0} * channelOf(c0, i) + std::int64_t{w1} * channelOf(c1, i) +
                                    std::int64_t{w2} * channelOf(c2, i));
            }
        }
        run.pixel = reinterpret_cast<Uint32*>(row) + left + from;
        run.count = to - from;
        blend(run, u, v, channels);
    }
}

bool eightBitChannels(const SDL_PixelFormat& pFormat)
{
    const auto byteMask = [](Uint32 pMask, Uint8 pShift) { return pMask == 0xFFu << pShift; };
    return pFormat.BytesPerPixel == 4 && byteMask(pFormat.Rmask, pFormat.Rshift) &&
           byteMask(pFormat.Gmask, pFormat.Gshift) && byteMask(pFormat.Bmask, pFormat.Bshift) &&
           (pFormat.Amask == 0 || byteMask(pFormat.Amask, pFormat.Ashift));
}

}  // namespace

bool blendTriangles(const SDL_Surface& pPicture, SDL_Surface& pTarget, const SDL_Vertex* pCorners, int pCount)
{
    if (!eightBitChannels(*pPicture.format) || pPicture.format->Amask == 0 || !eightBitChannels(*pTarget.format) ||
        SDL_MUSTLOCK(&pPicture) || SDL_MUSTLOCK(&pTarget)) {
        return false;
    }
    const auto corner = [&](const SDL_Vertex& pVertex) {
        // As SDL queues a corner: truncated to the pixel, the picture's point truncated too.
        return Corner{{static_cast<int>(pVertex.position.x) << SUBPIXEL_BITS, static_cast<int>(pVertex.position.y)
                                                                                  << SUBPIXEL_BITS},
                      {static_cast<int>(pVertex.tex_coord.x * static_cast<float>(pPicture.w)),
                       static_cast<int>(pVertex.tex_coord.y * static_cast<float>(pPicture.h))},
                      pVertex.color};
    };
    for (int i = 0; i + 2 < pCount; i += 3) {
        blendTriangle(pPicture, pTarget, corner(pCorners[i]), corner(pCorners[i + 1]), corner(pCorners[i + 2]));
    }
    return true;
}

namespace {

bool sameCorner(const SDL_Vertex& pA, const SDL_Vertex& pB)
{
    return pA.position.x == pB.position.x && pA.position.y == pB.position.y && pA.tex_coord.x == pB.tex_coord.x &&
           pA.tex_coord.y == pB.tex_coord.y && pA.color.r == pB.color.r && pA.color.g == pB.color.g &&
           pA.color.b == pB.color.b && pA.color.a == pB.color.a;
}

}  // namespace

// Whether SDL's software renderer takes the triangle pCurrent, after pPrevious, for the second half of an upright
// rectangle and copies the pair as one: they share two corners, and the current triangle holds the rectangle's top
// left and bottom right corners as SDL looks for them (so a b c, a c d laid from the bottom left is two triangles
// to SDL, the same from the top left a rectangle). Colours and picture corners are left out: where SDL might copy
// the pair, it is left to SDL.
bool sdlCopiesAsRectangle(const SDL_Vertex* pPrevious, const SDL_Vertex* pCurrent)
{
    int shared = 0;
    for (int j = 0; j < 3; ++j) {
        shared += sameCorner(pPrevious[j], pCurrent[0]) || sameCorner(pPrevious[j], pCurrent[1]) ||
                          sameCorner(pPrevious[j], pCurrent[2])
                      ? 1
                      : 0;
    }
    if (shared != 2) {
        return false;
    }
    const auto x = [&](int pK) { return pCurrent[pK].position.x; };
    const auto y = [&](int pK) { return pCurrent[pK].position.y; };
    int topLeft = 2;
    if (x(0) <= x(1) && y(0) <= y(1)) {
        topLeft = x(0) <= x(2) && y(0) <= y(2) ? 0 : 2;
    } else if (x(1) <= x(2) && y(1) <= y(2)) {
        topLeft = 1;
    }
    int bottomRight = 2;
    if (x(0) >= x(1) && y(0) >= y(1)) {
        bottomRight = x(0) >= x(2) && y(0) >= y(2) ? 0 : 2;
    } else if (x(1) >= x(2) && y(1) >= y(2)) {
        bottomRight = 1;
    }
    const SDL_Vertex& a = pCurrent[topLeft];
    const SDL_Vertex& b = pCurrent[bottomRight];
    const auto other = [&](const SDL_Vertex* pTriangle) -> const SDL_Vertex& {
        for (int k = 0; k < 2; ++k) {
            if (!sameCorner(pTriangle[k], a) && !sameCorner(pTriangle[k], b)) {
                return pTriangle[k];
            }
        }
        return pTriangle[2];
    };
    const auto rightAngle = [&](const SDL_Vertex& pC) {
        return (a.position.x == pC.position.x && b.position.y == pC.position.y) ||
               (a.position.y == pC.position.y && b.position.x == pC.position.x);
    };
    return rightAngle(other(pCurrent)) && rightAngle(other(pPrevious));
}

namespace {

// Every triangle drawn by SDL's triangle filler: none of a corner's equal within it (a triangle of nothing), the
// picture read inside itself, and no pair SDL would copy as a rectangle, walking the list as SDL does (a copied
// pair starts afresh).
bool drawnAsTriangles(const std::vector<SDL_Vertex>& pTriangles)
{
    if (pTriangles.size() % 3 != 0) {
        return false;
    }
    const auto inside = [](const SDL_Vertex& pV) {
        return pV.tex_coord.x >= 0 && pV.tex_coord.x <= 1 && pV.tex_coord.y >= 0 && pV.tex_coord.y <= 1;
    };
    for (std::size_t i = 0; i < pTriangles.size(); i += 3) {
        const SDL_Vertex* t = &pTriangles[i];
        if (!inside(t[0]) || !inside(t[1]) || !inside(t[2]) || sameCorner(t[0], t[1]) || sameCorner(t[1], t[2]) ||
            sameCorner(t[2], t[0]) || (i > 0 && sdlCopiesAsRectangle(t - 3, t))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool drawnStraight(SDL_Renderer* pRenderer, SDL_Texture* pTexture)
{
    SDL_RendererInfo info{};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    float scaleX = 0;
    float scaleY = 0;
    SDL_RenderGetScale(pRenderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(pRenderer, &viewport);
    int access = 0;
    return SDL_GetRendererInfo(pRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           SDL_GetTextureBlendMode(pTexture, &blend) == 0 && blend == SDL_BLENDMODE_BLEND && scaleX == 1 &&
           scaleY == 1 && viewport.x == 0 && viewport.y == 0 &&
           SDL_QueryTexture(pTexture, nullptr, &access, nullptr, nullptr) == 0 && access == SDL_TEXTUREACCESS_STREAMING;
}

SDL_Surface* windowDrawnStraight(SDL_Renderer* pRenderer, SDL_Texture* pTexture)
{
    SDL_Window* window = SDL_RenderGetWindow(pRenderer);
    if (!window || SDL_GetRenderTarget(pRenderer) || !drawnStraight(pRenderer, pTexture)) {
        return nullptr;
    }
    return SDL_GetWindowSurface(window);
}

bool blendIntoWindow(SDL_Renderer* pRenderer, SDL_Texture* pTexture, const std::vector<SDL_Vertex>& pTriangles)
{
    SDL_Surface* surface = windowDrawnStraight(pRenderer, pTexture);
    Uint32 format = 0;
    int width = 0;
    int height = 0;
    if (!surface || !drawnAsTriangles(pTriangles) ||
        SDL_QueryTexture(pTexture, &format, nullptr, &width, &height) != 0) {
        return false;
    }
    SDL_Rect viewport{};
    SDL_RenderGetViewport(pRenderer, &viewport);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(pTexture, nullptr, &pixels, &pitch) != 0) {
        return false;
    }
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
    bool drawn = false;
    if (picture) {
        SDL_RenderFlush(pRenderer);  // what SDL was asked to draw before lies under these
        SDL_Rect clip = viewport;
        if (SDL_RenderIsClipEnabled(pRenderer)) {
            SDL_Rect inner{};
            SDL_RenderGetClipRect(pRenderer, &inner);
            SDL_IntersectRect(&viewport, &inner, &clip);
        }
        // SDL sets the window's clip afresh before its next drawing.
        SDL_SetClipRect(surface, &clip);
        drawn = blendTriangles(*picture, *surface, pTriangles.data(), static_cast<int>(pTriangles.size()));
        SDL_FreeSurface(picture);
    }
    SDL_UnlockTexture(pTexture);
    return drawn;
}

}  // namespace engine
