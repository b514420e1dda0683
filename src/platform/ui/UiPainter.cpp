/*
 * Walks the canvases in draw order and lets each enabled graphic add itself to the draw list,
 * under the clip and the screen transform that the tree walk worked out for its node.
 */
#include "platform/ui/UiPainter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiTreeWalk.h"

#include <vector>

namespace engine {

void UiPainter::paint(UiDrawList& pList, Vec2 pScreenSize)
{
    // One list for every frame; nothing paints from inside a paint.
    static std::vector<Canvas*> canvases;
    Canvas::inDrawOrder(canvases);
    for (Canvas* canvas : canvases) {
        paint(*canvas, pList, pScreenSize);
    }
}

void UiPainter::paint(Canvas& pCanvas, UiDrawList& pList, Vec2 pScreenSize)
{
    // A world canvas takes its place on the screen from a camera, so without one it is skipped.
    if (pCanvas.renderMode() == RenderMode::WORLD_SPACE && !pCanvas.eventCamera()) {
        return;
    }
    UiTreeWalk::walk(pCanvas, pScreenSize, nullptr, [&pList](const UiTreeWalk::Visit& pVisit) {
        pList.setClip(pVisit.clip);
        for (Component* component : pVisit.components) {
            auto* graphic = dynamic_cast<Graphic*>(component);
            if (graphic && graphic->enabled()) {
                UiPaintContext context{pList, pVisit.toScreen};
                graphic->paint(context);
            }
        }
    });
    // Drops the last node's clip, so that it does not cut whatever is added to the list next.
    pList.setClip(nullptr);
}

}  // namespace engine
