#pragma once
// Fills a draw list with what the canvases show, back to front, headless; a backend then draws the list.

#include "platform/core/Math.h"

namespace engine {

class Canvas;
class UiDrawList;

class UiPainter {
public:
    // Every active canvas in draw order (world canvases, then overlays).
    static void paint(UiDrawList& pList, Vec2 pScreenSize);
    static void paint(Canvas& pCanvas, UiDrawList& pList, Vec2 pScreenSize);
};

}  // namespace engine
