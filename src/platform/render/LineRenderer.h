#pragma once
// A line through points (attack lines, orbits, range circles): widths and colours from its start to its end,
// open or closed, in world space or its object's.

#include "platform/core/Math.h"
#include "platform/render/Color.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    const std::vector<Vec3>& positions() const { return mPositions; }
    void setPositions(std::vector<Vec3> pPositions) { mPositions = std::move(pPositions); }
    std::size_t positionCount() const { return mPositions.size(); }
    // Grows with points at the origin, or drops the last ones.
    void setPositionCount(std::size_t pCount) { mPositions.resize(pCount); }
    // Out of range is ignored.
    void setPosition(std::size_t pIndex, Vec3 pPosition);

    // A closed line joins its last point back to its first.
    bool loop() const { return mLoop; }
    void setLoop(bool pLoop) { mLoop = pLoop; }
    // False: the points are in the object's local axes and move, turn and scale with it.
    bool useWorldSpace() const { return mUseWorldSpace; }
    void setUseWorldSpace(bool pWorld) { mUseWorldSpace = pWorld; }

    // World units, from the first point to the last.
    float startWidth() const { return mStartWidth; }
    float endWidth() const { return mEndWidth; }
    void setWidth(float pStart, float pEnd);
    Color startColor() const { return mStartColor; }
    Color endColor() const { return mEndColor; }
    void setColors(Color pStart, Color pEnd);

    // A closed ring of pSegments points (at least 3) round pCentre.
    void makeCircle(Vec3 pCentre, float pRadius, int pSegments = 64);

    // The points as they lie in the world.
    std::vector<Vec3> worldPositions() const;

    bool hasSomethingToDraw() const override;
    void draw(RenderContext& pContext) const override;

private:
    std::vector<Vec3> mPositions;
    bool mLoop = false;
    bool mUseWorldSpace = true;
    float mStartWidth = 0.1f;
    float mEndWidth = 0.1f;
    Color mStartColor;
    Color mEndColor;
};

}  // namespace engine
