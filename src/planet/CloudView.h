#pragma once
// A cloud circling the planet at the speed of the planet's wind, its trail kept the same length at any speed.

#include "platform/core/Component.h"

class Planet;

class CloudView : public engine::Component {
public:
    static void buildTemplate(engine::GameObject& pObject);

    void init(Planet& pPlanet);

    // Seconds a revolution takes; 0 for a cloud that stands still (no wind).
    float revolutionSeconds = 0;
    // The trail's lifetime: the authored one scaled by the revolution, as a minute is to it.
    float startLifetime = 0;
    float initLifeTime = 1.2f;
    // Distance of the puff from the centre.
    float height = 0;

    static constexpr const char* TEMPLATE = "CloudView";
    static constexpr float MIN_HEIGHT = 3.2f;
    static constexpr float MAX_HEIGHT = 4.5f;

private:
    engine::GameObject* puff();
};
