#pragma once
// Draws a sprite at its object's pose, tinted, under a material, in a sorting layer and order.

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenProjection.h"
#include "platform/render/ScreenQuad.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace engine {

class Camera;

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite pSprite) : mSprite(std::move(pSprite)) {}

    const Sprite& sprite() const { return mSprite; }
    void setSprite(Sprite pSprite) { mSprite = std::move(pSprite); }
    // Multiplies the picture's colours; alpha fades it (and its flash).
    Color color() const { return mColor; }
    void setColor(Color pColor) { mColor = pColor; }

    // Where the picture, pPicturePixels in size, lands on a screen of pScreenSize pixels seen through pCamera.
    ScreenQuad screenQuad(const Camera& pCamera, Vec2 pScreenSize, Vec2 pPicturePixels) const;
    ScreenQuad screenQuad(const ScreenProjection& pProjection, Vec2 pPicturePixels) const;

    bool hasSomethingToDraw() const override;
    void draw(RenderContext& pContext) const override;

    // Every enabled sprite renderer on an active object with a sprite, back to front.
    static std::vector<SpriteRenderer*> inDrawOrder();

private:
    Sprite mSprite;
    Color mColor;
};

}  // namespace engine
