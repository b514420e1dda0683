#pragma once
// Something drawn in the world (sprite, particles, line): its sorting layer and order, and its material.

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/ScreenQuad.h"
#include "platform/render/SortingLayer.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct RenderContext;
class Transform;

class Renderer : public Component {
public:
    SortingLayer sortingLayer() const { return mSortingLayer; }
    void setSortingLayer(SortingLayer pLayer) { mSortingLayer = pLayer; }
    // Higher is drawn later (in front) within the layer.
    int sortingOrder() const { return mSortingOrder; }
    void setSortingOrder(int pOrder) { mSortingOrder = pOrder; }
    const Material& material() const { return mMaterial; }
    void setMaterial(Material pMaterial) { mMaterial = std::move(pMaterial); }

    // False when there is nothing to draw (no sprite, no particle alive, fewer than two points).
    virtual bool hasSomethingToDraw() const = 0;
    // Adds what it shows, as seen through the context's camera, to the context's list.
    virtual void draw(RenderContext& pContext) const = 0;

    // Back to front: by layer, then order; equal ones keep scene order.
    static bool drawsBefore(const Renderer& pA, const Renderer& pB);
    // Every enabled renderer on an active object with something to draw, in those layers, back to front, but for
    // those a UI node draws.
    static std::vector<Renderer*> inDrawOrder(std::uint32_t pLayers = ALL_LAYERS);

    // The renderers under pRoot are drawn by something else (a UI node, in its place among the UI's), not by the
    // cameras, until it lets go of them.
    static void hostSubtree(const Transform& pRoot);
    static void releaseSubtree(const Transform& pRoot);
    // Under a hosted root.
    bool hosted() const;

    static constexpr std::uint32_t ALL_LAYERS = 0xFFFFFFFFu;

protected:
    // One quad of a picture (pAsset; empty for plain colour) under the material: the picture tinted, then its shape
    // in the flash colour. A material's render texture stands in for the picture and takes no flash.
    void drawQuad(RenderContext& pContext, const std::string& pAsset, const ScreenQuad& pQuad,
                  const std::array<Vec2, 4>& pUvs, Color pTint) const;

private:
    SortingLayer mSortingLayer = SortingLayer::Default;
    int mSortingOrder = 0;
    Material mMaterial;
};

}  // namespace engine
