/*
 * Turns a list of points into a strip of quads whose width and colour run from one end to the
 * other. Drawing takes the points in world space, projects them to pixels and drops those that
 * coincide, then measures how far along each one lies. From that it works out an edge offset for
 * each point and emits one quad per segment. Neighbouring quads use the same offset at their
 * shared point, which keeps the strip joined at corners.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A sharp corner's outer edge stops at this many half widths instead of spiking out.
constexpr float MITER_LIMIT = 2;
// Points closer than this on screen are one point: they would give no direction.
constexpr float SAME_POINT_PIXELS = 1e-3f;

Vec2 normalOf(Vec2 pFrom, Vec2 pTo)
{
    // The direction turned a quarter: {1, 0} gives {0, 1}. The points must differ, which is why
    // draw() merges close ones first.
    const Vec2 direction = (pTo - pFrom).normalized();
    return {-direction.y, direction.x};
}

// The offset from a joint to the strip's one edge, half a width out along the mitre of its two segments.
Vec2 jointOffset(Vec2 pNormalIn, Vec2 pNormalOut, float pHalfWidth)
{
    const Vec2 sum = pNormalIn + pNormalOut;
    // Opposite normals cancel out, leaving no mitre direction to normalise.
    if (sum.length() < 1e-4f) {
        return pNormalOut * pHalfWidth;  // folds back on itself
    }
    const Vec2 mitre = sum.normalized();
    // The cosine of half the turn. Dividing by it keeps both edges half a width from the line: a
    // right-angle corner gives 0.707, so an offset of 1.41 half widths. The floor of 0.5 caps it
    // at 2.
    const float along = std::max(dot(mitre, pNormalOut), 1 / MITER_LIMIT);
    return mitre * (pHalfWidth / along);
}

}  // namespace

void LineRenderer::setPosition(std::size_t pIndex, Vec3 pPosition)
{
    if (pIndex < mPositions.size()) {
        mPositions[pIndex] = pPosition;
    }
}

void LineRenderer::setWidth(float pStart, float pEnd)
{
    mStartWidth = std::max(0.f, pStart);
    mEndWidth = std::max(0.f, pEnd);
}

void LineRenderer::setColors(Color pStart, Color pEnd)
{
    mStartColor = pStart;
    mEndColor = pEnd;
}

void LineRenderer::makeCircle(Vec3 pCentre, float pRadius, int pSegments)
{
    const int count = std::max(3, pSegments);
    mPositions.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Stops one step short of the full turn, since the loop adds the closing segment: 4 points
        // lie at 0, 90, 180 and 270 degrees.
        const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(count);
        mPositions[static_cast<std::size_t>(i)] = {pCentre.x + pRadius * std::cos(angle),
                                                   pCentre.y + pRadius * std::sin(angle), pCentre.z};
    }
    mLoop = true;
}

std::vector<Vec3> LineRenderer::worldPositions() const
{
    if (mUseWorldSpace) {
        return mPositions;
    }
    const Transform& pose = gameObject().transform();
    std::vector<Vec3> world;
    world.reserve(mPositions.size());
    for (const Vec3 point : mPositions) {
        world.push_back(pose.transformPoint(point));
    }
    return world;
}

bool LineRenderer::hasSomethingToDraw() const
{
    // One width above zero is enough, as a line may taper to a point.
    return mPositions.size() >= 2 && (mStartWidth > 0 || mEndWidth > 0);
}

void LineRenderer::draw(RenderContext& pContext) const
{
    std::vector<Vec2> points;
    // One extra place for the first point, repeated at the end of a closed line.
    points.reserve(mPositions.size() + 1);
    for (const Vec3 world : worldPositions()) {
        const Vec2 screen = pContext.projection.toScreen(world);
        // Measured from the last point kept, not the last one read, so a run of tiny steps still
        // adds a point once they add up.
        if (points.empty() || (screen - points.back()).length() > SAME_POINT_PIXELS) {
            points.push_back(screen);
        }
    }
    const bool closed = mLoop && points.size() >= 3;
    // A caller may have repeated the first point at the end already. Keeping it would leave a
    // segment without direction once the first is appended below.
    if (closed && (points.front() - points.back()).length() <= SAME_POINT_PIXELS) {
        points.pop_back();
    }
    if (points.size() < 2) {
        return;
    }
    if (closed) {
        points.push_back(points.front());
    }

    // How far along the line each point lies, 0 to 1, for its width and colour.
    std::vector<float> along(points.size(), 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Lengths are in screen pixels: points 0, 30 and 100 pixels along become 0, 0.3 and 1.
        along[i] = along[i - 1] + (points[i] - points[i - 1]).length();
    }
    const float total = along.back();
    for (float& t : along) {
        t = total > 0 ? t / total : 0;
    }

    const std::size_t last = points.size() - 1;
    std::vector<Vec2> offsets(points.size());
    for (std::size_t i = 0; i <= last; ++i) {
        // Width is in world units and lies half on each side: 0.1 at 100 pixels per unit gives 5
        // pixels.
        const float halfWidth = lerp(mStartWidth, mEndWidth, along[i]) * pContext.projection.pixelsPerUnit / 2;
        const bool hasIn = i > 0 || closed;
        const bool hasOut = i < last || closed;
        // On a closed line the first and last entries are the same point, so the neighbour before
        // entry 0 is last - 1 and the one after the last is entry 1. An open end has one normal
        // only and is cut square.
        const Vec2 normalIn = hasIn ? normalOf(points[i > 0 ? i - 1 : last - 1], points[i]) : Vec2{};
        const Vec2 normalOut = hasOut ? normalOf(points[i], points[i < last ? i + 1 : 1]) : Vec2{};
        offsets[i] = !hasIn    ? normalOut * halfWidth
                     : !hasOut ? normalIn * halfWidth
                               : jointOffset(normalIn, normalOut, halfWidth);
    }

    DrawTexture plain;
    plain.blend = material().blend;
    for (std::size_t i = 0; i < last; ++i) {
        const Color from = lerp(mStartColor, mEndColor, along[i]);
        const Color to = lerp(mStartColor, mEndColor, along[i + 1]);
        pContext.list.addQuad(
            plain, {DrawVertex{points[i] + offsets[i], from, {}}, DrawVertex{points[i + 1] + offsets[i + 1], to, {}},
                    DrawVertex{points[i + 1] - offsets[i + 1], to, {}}, DrawVertex{points[i] - offsets[i], from, {}}});
    }
}

}  // namespace engine
