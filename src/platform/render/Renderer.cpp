/*
 * Decides which renderers a pass draws and in what order, and turns one picture into quads on the
 * draw list. inDrawOrder drops the renderers on other layers, with nothing to show or under a
 * hosted root, then sorts the rest. The hosted roots sit in one shared list of plain pointers
 * compared by address, so a root has to be released before its transform goes, or a later
 * transform at that address would count as hosted.
 */
#include "platform/render/Renderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderContext.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<const Transform*>& hostedRoots()
{
    static std::vector<const Transform*> roots;
    return roots;
}

}  // namespace

void Renderer::hostSubtree(const Transform& pRoot)
{
    // Erasing first keeps a root in the list once however often it is hosted, so a single release
    // undoes it.
    std::erase(hostedRoots(), &pRoot);
    hostedRoots().push_back(&pRoot);
}

void Renderer::releaseSubtree(const Transform& pRoot)
{
    std::erase(hostedRoots(), &pRoot);
}

bool Renderer::hosted() const
{
    const auto& roots = hostedRoots();
    if (roots.empty()) {
        return false;
    }
    // Starts at the object's own transform, so a renderer sitting on the root itself is hosted
    // too.
    for (const Transform* t = &gameObject().transform(); t; t = t->parent()) {
        if (std::find(roots.begin(), roots.end(), t) != roots.end()) {
            return true;
        }
    }
    return false;
}

bool Renderer::drawsBefore(const Renderer& pA, const Renderer& pB)
{
    if (pA.mSortingLayer != pB.mSortingLayer) {
        return pA.mSortingLayer < pB.mSortingLayer;
    }
    return pA.mSortingOrder < pB.mSortingOrder;
}

std::vector<Renderer*> Renderer::inDrawOrder(std::uint32_t pLayers)
{
    auto renderers = findObjectsOfType<Renderer>();
    std::erase_if(renderers, [pLayers](const Renderer* pRenderer) {
        // The walk up the parents comes last, so it runs only for renderers that passed the two
        // other tests.
        return (layerBit(pRenderer->mSortingLayer) & pLayers) == 0 || !pRenderer->hasSomethingToDraw() ||
               pRenderer->hosted();
    });
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* pA, const Renderer* pB) { return drawsBefore(*pA, *pB); });
    return renderers;
}

void Renderer::drawQuad(RenderContext& pContext, const std::string& pAsset, const ScreenQuad& pQuad,
                        const std::array<Vec2, 4>& pUvs, Color pTint) const
{
    const std::array<Vec2, 4> corners = pQuad.corners();
    const auto add = [&](const DrawTexture& pTexture, Color pColor) {
        pContext.list.addQuad(pTexture,
                              {DrawVertex{corners[0], pColor, pUvs[0]}, DrawVertex{corners[1], pColor, pUvs[1]},
                               DrawVertex{corners[2], pColor, pUvs[2]}, DrawVertex{corners[3], pColor, pUvs[3]}},
                              pQuad.scale);
    };
    DrawTexture texture;
    texture.blend = mMaterial.blend;
    if (mMaterial.texture) {
        texture.renderTexture = mMaterial.texture->id();
        add(texture, pTint);
        return;
    }
    if (pAsset.empty()) {
        // Plain colour needs no mask: the flash mixes straight into it.
        const Color mixed = lerp(pTint, mMaterial.flash.withAlpha(pTint.a), mMaterial.flashAmount);
        // Both ends of the mix carry the tint's alpha, so the flash changes the colour and leaves
        // the fading alone.
        add(texture, mixed);
        return;
    }
    texture.asset = pAsset;
    if (mMaterial.drawsPicture()) {
        add(texture, pTint);
    }
    if (mMaterial.drawsFlash()) {
        texture.variant = TextureVariant::AlphaMask;
        // A second quad on the same corners, added after the picture. Flash alpha 0.8, tint alpha
        // 0.5 and amount 1.5 give 0.8 * 0.5 * 1 = 0.4.
        add(texture, mMaterial.flash.withAlpha(mMaterial.flash.a * pTint.a * std::min(mMaterial.flashAmount, 1.f)));
    }
}

}  // namespace engine
