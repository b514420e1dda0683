#pragma once
// The layout pass: sizes and places every UI node of a canvas from anchors, layout groups and content sizes.
//
// A canvas is laid out when something marked it dirty, the screen changed size or its tree changed shape as its
// transforms record it (a child added, moved, removed, reordered, shown or hidden), at most once per frame; between
// passes the rectangles keep their last values.
// Each axis is done whole before the next: sizes asked bottom-up, then set top-down, x first, so that text
// knows its width before it says how tall it wants to be.

#include <cstdint>

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

class UiLayout {
public:
    // Every active canvas that needs it. The frame's draw step calls it before drawing.
    static void update();
    // One canvas, when it needs it (each root canvas does this in its lateUpdate).
    static void update(Canvas& pCanvas);
    // This canvas now, whether it needs it or not.
    static void layout(Canvas& pCanvas);
    // Marks the canvas above the object for a new layout.
    static void markDirty(GameObject& pObject);

    // For layout groups: puts a child at pFromStart from the parent rectangle's left (x) or top (y) edge,
    // with that size along the axis.
    static void placeChild(RectTransform& pChild, int pAxis, float pFromStart, float pSize);

    // How many passes ran since start (tests check that nothing is laid out twice).
    static std::uint64_t passCount();

private:
    class Pass;
};

}  // namespace engine
