#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenQuad SpriteRenderer::screenQuad(const Camera& pCamera, Vec2 pScreenSize, Vec2 pPicturePixels) const
{
    const Transform& pose = gameObject().transform();
    const Vec3 scale = pose.lossyScale();
    const float pixelsPerPicturePixel =
        mSprite.pixelsPerUnit > 0 ? pCamera.pixelsPerUnit(pScreenSize) / mSprite.pixelsPerUnit : 0;

    ScreenQuad quad;
    quad.flipX = scale.x < 0;
    quad.flipY = scale.y < 0;
    quad.size = {pPicturePixels.x * pixelsPerPicturePixel * std::abs(scale.x),
                 pPicturePixels.y * pixelsPerPicturePixel * std::abs(scale.y)};
    quad.scale = pixelsPerPicturePixel * std::max(std::abs(scale.x), std::abs(scale.y));
    // A mirrored picture hangs from the mirrored pivot; the screen's y runs down.
    const float pivotX = quad.flipX ? 1 - mSprite.pivot.x : mSprite.pivot.x;
    const float pivotY = quad.flipY ? mSprite.pivot.y : 1 - mSprite.pivot.y;
    quad.pivot = {pivotX * quad.size.x, pivotY * quad.size.y};
    quad.topLeft = pCamera.worldToScreenPoint(pose.position(), pScreenSize) - quad.pivot;
    const Transform& eye = pCamera.gameObject().transform();
    quad.angle = -(pose.rotationZ() - eye.rotationZ());
    return quad;
}

bool SpriteRenderer::drawsBefore(const SpriteRenderer& pA, const SpriteRenderer& pB)
{
    if (pA.mSortingLayer != pB.mSortingLayer) {
        return pA.mSortingLayer < pB.mSortingLayer;
    }
    return pA.mSortingOrder < pB.mSortingOrder;
}

std::vector<SpriteRenderer*> SpriteRenderer::inDrawOrder()
{
    auto renderers = findObjectsOfType<SpriteRenderer>();
    std::erase_if(renderers, [](const SpriteRenderer* pRenderer) { return pRenderer->mSprite.empty(); });
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const SpriteRenderer* pA, const SpriteRenderer* pB) { return drawsBefore(*pA, *pB); });
    return renderers;
}

}  // namespace engine
