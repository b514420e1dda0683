#pragma once
// A wind gust that sweeps past the planet now and then: a short sweep, then a pause of 5 to 10 s.

#include "platform/core/Component.h"

class WindView : public engine::Component {
public:
    static void buildTemplate(engine::GameObject& pObject);

    void init(int pWindForce);
    void show();
    void hide();

    int windForce = 0;
    bool effectShown() const;
    // The next sweep is due.
    bool sweepPending() const { return isInvoking("show"); }

    static constexpr const char* TEMPLATE = "WindView";
    static constexpr float SWEEP_DEGREES = -35;
    static constexpr float SWEEP_SECONDS = 1.5f;
    static constexpr float MIN_PAUSE = 5;
    static constexpr float MAX_PAUSE = 10;

private:
    engine::GameObject* effect();
};
