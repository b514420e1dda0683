#pragma once
// Draws a sprite at its object's pose, tinted, in a sorting layer and order.

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/render/ScreenQuad.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace engine {

class Camera;

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite pSprite) : mSprite(std::move(pSprite)) {}

    const Sprite& sprite() const { return mSprite; }
    void setSprite(Sprite pSprite) { mSprite = std::move(pSprite); }
    // Multiplies the picture's colours; alpha fades it.
    Color color() const { return mColor; }
    void setColor(Color pColor) { mColor = pColor; }
    SortingLayer sortingLayer() const { return mSortingLayer; }
    void setSortingLayer(SortingLayer pLayer) { mSortingLayer = pLayer; }
    // Higher is drawn later (in front) within the layer.
    int sortingOrder() const { return mSortingOrder; }
    void setSortingOrder(int pOrder) { mSortingOrder = pOrder; }

    // Where the picture, pPicturePixels in size, lands on a screen of pScreenSize pixels seen through pCamera.
    ScreenQuad screenQuad(const Camera& pCamera, Vec2 pScreenSize, Vec2 pPicturePixels) const;

    // Back to front: by layer, then order; equal ones keep scene order.
    static bool drawsBefore(const SpriteRenderer& pA, const SpriteRenderer& pB);
    // Every enabled renderer on an active object with a sprite, back to front.
    static std::vector<SpriteRenderer*> inDrawOrder();

private:
    Sprite mSprite;
    Color mColor;
    SortingLayer mSortingLayer = SortingLayer::Default;
    int mSortingOrder = 0;
};

}  // namespace engine
