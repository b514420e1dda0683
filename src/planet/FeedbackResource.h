#pragma once
// A pooled flying label of the HUD overlay: one resource amount with its icon that rises, or flies towards a
// point while it shrinks, and goes back to the object pool.

#include "hud/AllResourcesText.h"
#include "platform/core/Math.h"

namespace engine {
class Transform;
}

class FeedbackResource : public AllResourcesText {
public:
    // Rises 100 units over 1 s, then goes back to the pool.
    void displayResource(const Resource* pResource) override;
    using AllResourcesText::displayResources;
    // Heads for pDestination over 10 s, shrinking away after 0.3 s over 0.5 s, and goes back to the pool.
    void displayResources(const Resource& pResource, engine::Vec3 pDestination);
    // Towards the planet's centre as the main camera shows it.
    void displayResourcesInPlanet(const Resource& pResource);
    void hideResources() override;

    // The overlay's request (ScreenUI::displayFeedBackResource): a label from the pool under pOverlay, flying to
    // just above pPosition or rising from it, placed at pPosition.
    static FeedbackResource* spawn(engine::Transform& pOverlay, const Resource& pResource, engine::Vec3 pPosition,
                                   bool pDisplayInPlanet);

    static void buildTemplate(engine::GameObject& pObject);
    static constexpr const char* TEMPLATE = "FeedbackResource";
    static constexpr float RISE = 100;
    static constexpr float RISE_SECONDS = 1;
    static constexpr float SHRINK_DELAY = 0.3f;
    static constexpr float SHRINK_SECONDS = 0.5f;
    static constexpr float FLIGHT_SECONDS = 10;
};
