#pragma once
// A full-screen colour drawn over everything else (fades to and from black). While it is not clear it catches
// every touch, so nothing under a fade can be pressed. Every overlay alive is listed, so that the questions asked
// each frame need not walk the world while all of them are clear, as they are between fades.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Color.h"

#include <vector>

namespace engine {

class DrawList;

class FadeOverlay : public Component {
public:
    FadeOverlay();
    ~FadeOverlay() override;
    FadeOverlay(const FadeOverlay&) = delete;
    FadeOverlay& operator=(const FadeOverlay&) = delete;

    Color color() const { return mColor; }
    void setColor(Color pColor) { mColor = pColor; }
    // Among several overlays, higher is drawn later.
    int sortingOrder() const { return mSortingOrder; }
    void setSortingOrder(int pOrder) { mSortingOrder = pOrder; }

    // An alpha this low is neither drawn nor blocks: an eased fade only ever approaches zero.
    bool isClear() const { return !(mColor.a >= CLEAR_ALPHA); }
    bool blocksInput() const { return isActiveAndEnabled() && !isClear(); }

    // Some active overlay is not clear: pointer input must reach neither the world nor the UI. The input layer
    // asks this before it delivers a pointer event.
    static bool inputBlocked();
    // Every overlay that is not clear, as full-screen quads back to front.
    static void drawAll(Vec2 pScreen, DrawList& pList);

    static constexpr float CLEAR_ALPHA = 0.01f;

private:
    // Whether some overlay alive, active or not, is not clear: only then is the world walked for the active ones.
    static bool anyNotClear();

    static inline std::vector<const FadeOverlay*> sAlive;

    Color mColor = Color::clear();
    int mSortingOrder = 0;
};

}  // namespace engine
