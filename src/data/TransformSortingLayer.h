#pragma once
// Puts the renderer on its own object on a named sorting layer at an order: when first enabled, and at once
// whenever given a new layer name.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace engine {
class Renderer;
}

class TransformSortingLayer : public engine::Component {
public:
    TransformSortingLayer() = default;
    explicit TransformSortingLayer(std::string pSortingLayer, int pOrder = 1)
        : sortingLayer(std::move(pSortingLayer)), order(pOrder)
    {
    }

    // Stores the name and applies it (with the order) to the renderer now.
    void setSortingLayerName(const std::string& pName);

    // A layer name the scenes use ("Planet", "FX", "UI" ...).
    std::string sortingLayer;
    int order = 1;

protected:
    void awake() override;
    void onEnable() override;

private:
    void apply();

    engine::Ref<engine::Renderer> myRenderer;
    bool mApplied = false;
};
