/*
 * Places a sprite on the screen and adds it to the draw list. draw finds the picture's size,
 * screenQuad makes a rectangle of it from the object's pose and the camera's projection, and the
 * part to show becomes texture coordinates from 0 to 1. A render texture in the material takes a
 * path of its own and is shown whole. A picture without a positive size adds nothing.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/PictureSizes.h"
#include "platform/render/RenderContext.h"
#include "platform/tween/Tilt.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenQuad SpriteRenderer::screenQuad(const Camera& pCamera, Vec2 pScreenSize, Vec2 pPicturePixels) const
{
    return screenQuad(pCamera.projection(pScreenSize), pPicturePixels);
}

ScreenQuad SpriteRenderer::screenQuad(const ScreenProjection& pProjection, Vec2 pPicturePixels) const
{
    const Transform& pose = gameObject().transform();
    Vec3 scale = pose.lossyScale();
    const Vec2 squash = Tilt::squashOf(gameObject());
    scale.x *= squash.x;
    scale.y *= squash.y;
    // With 50 screen pixels and 100 picture pixels per world unit this is 0.5, so a picture 200
    // pixels wide covers 100 at scale 1. A sprite without a positive pixelsPerUnit gets size zero.
    const float pixelsPerPicturePixel =
        mSprite.pixelsPerUnit > 0 ? pProjection.pixelsPerUnit / mSprite.pixelsPerUnit : 0;

    ScreenQuad quad;
    // The sign of the scale becomes the mirroring and its absolute value the size, which keeps the
    // size from going negative.
    quad.flipX = scale.x < 0;
    quad.flipY = scale.y < 0;
    quad.size = {pPicturePixels.x * pixelsPerPicturePixel * std::abs(scale.x),
                 pPicturePixels.y * pixelsPerPicturePixel * std::abs(scale.y)};
    quad.scale = pixelsPerPicturePixel * std::max(std::abs(scale.x), std::abs(scale.y));
    // A mirrored picture hangs from the mirrored pivot; the screen's y runs down.
    const float pivotX = quad.flipX ? 1 - mSprite.pivot.x : mSprite.pivot.x;
    // The sprite's pivot counts from the bottom and the quad's from the top: a pivot y of 0 gives
    // 1, the lower edge, or 0 when mirrored.
    const float pivotY = quad.flipY ? mSprite.pivot.y : 1 - mSprite.pivot.y;
    quad.pivot = {pivotX * quad.size.x, pivotY * quad.size.y};
    // Needs quad.pivot from the line above. corners() adds the pivot back, so the quad turns about
    // the object's position on screen.
    quad.topLeft = pProjection.toScreen(pose.position()) - quad.pivot;
    quad.angle = pProjection.screenAngle(pose.rotationZ());
    return quad;
}

bool SpriteRenderer::hasSomethingToDraw() const
{
    return !mSprite.empty() || material().texture != nullptr;
}

void SpriteRenderer::draw(RenderContext& pContext) const
{
    const std::string asset = mSprite.empty() ? std::string() : mSprite.assetPath();
    Vec2 picture;
    if (material().texture) {
        // A render texture shows whole over the sprite's area, or over one world unit without a sprite.
        picture =
            mSprite.empty() ? Vec2{mSprite.pixelsPerUnit, mSprite.pixelsPerUnit} : pContext.pictures.pictureSize(asset);
        // The region sets only the size of the area here; the texture coordinates below still span
        // the whole render texture.
        if (!mSprite.region.empty()) {
            picture = {mSprite.region.width, mSprite.region.height};
        }
        if (!(picture.x > 0) || !(picture.y > 0)) {
            return;
        }
        const ScreenQuad quad = screenQuad(pContext.projection, picture);
        drawQuad(pContext, asset, quad, quad.regionCorners({0, 0}, {1, 1}), mColor);
        return;
    }
    picture = pContext.pictures.pictureSize(asset);
    if (!(picture.x > 0) || !(picture.y > 0)) {
        return;
    }
    const Sprite::Region region = mSprite.region.empty() ? Sprite::Region{0, 0, picture.x, picture.y} : mSprite.region;
    const ScreenQuad quad = screenQuad(pContext.projection, {region.width, region.height});
    // A scale of zero on either axis ends here, even though the picture has a size.
    if (!(quad.size.x > 0) || !(quad.size.y > 0)) {
        return;
    }
    // A region at x 64, 32 wide, in a picture 256 wide starts at 0.25 and spans 0.125.
    const Vec2 uvTopLeft{region.x / picture.x, region.y / picture.y};
    const Vec2 uvSize{region.width / picture.x, region.height / picture.y};
    drawQuad(pContext, asset, quad, quad.regionCorners(uvTopLeft, uvSize), mColor);
}

std::vector<SpriteRenderer*> SpriteRenderer::inDrawOrder()
{
    std::vector<SpriteRenderer*> sprites;
    for (Renderer* renderer : Renderer::inDrawOrder()) {
        // Renderers that show only a render texture pass hasSomethingToDraw() without a sprite, so
        // they are sorted out here.
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(renderer); sprite && !sprite->mSprite.empty()) {
            sprites.push_back(sprite);
        }
    }
    return sprites;
}

}  // namespace engine
