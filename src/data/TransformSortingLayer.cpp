/*
 * Finds the renderer on its object and gives it the named sorting layer and the order. awake looks
 * the renderer up, the first onEnable applies the values, setSortingLayerName applies them again
 * at once, and apply repeats the lookup when no renderer is held.
 */
#include "data/TransformSortingLayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayer.h"

void TransformSortingLayer::awake()
{
    myRenderer = gameObject().getComponent<engine::Renderer>();
}

void TransformSortingLayer::onEnable()
{
    // Applied on the first enabling only, so a layer given to the renderer later by other code
    // survives a disable and enable.
    if (!mApplied) {
        mApplied = true;
        apply();
    }
}

void TransformSortingLayer::setSortingLayerName(const std::string& pName)
{
    sortingLayer = pName;
    apply();
}

void TransformSortingLayer::apply()
{
    // A template may add the renderer after this component.
    if (!myRenderer) {
        myRenderer = gameObject().getComponent<engine::Renderer>();
    }
    engine::Renderer* renderer = myRenderer.get();
    if (!renderer) {
        engine::Log::warning("no renderer on " + gameObject().name() + " to put on the sorting layer \"" +
                             sortingLayer + "\"");
        return;
    }
    const auto layer = engine::sortingLayerFromName(sortingLayer);
    if (!layer) {
        engine::Log::warning("no sorting layer \"" + sortingLayer + "\" for " + gameObject().name() + ": it stays on " +
                             std::string(engine::sortingLayerName(renderer->sortingLayer())));
    } else {
        renderer->setSortingLayer(*layer);
    }
    // Reached for an unknown layer name too: the order is set even when the layer stays.
    renderer->setSortingOrder(order);
}
