#pragma once
// Pans the main camera over the map under a dragging finger: it follows smoothly, ever more slowly beyond the
// outer orbit, drops a selection left far behind, and moves the background layers every frame. Only on the map,
// never during a popup, the encyclopedia, a pinch or a scripted camera move.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class DragCamera : public engine::Component {
public:
    static constexpr float cameraSpeedInit = 10;
    static constexpr float UNDRAG_SECONDS = 2;
    static constexpr float MIN_SPEED = 0.1f;
    // Farther than this from the selected object, the drag drops the selection.
    static constexpr float DESELECT_DISTANCE = 10;

    // The follow rate m world units from the centre, the outer orbit at pOrbit: 10 inside, 6 at the orbit and 5
    // less for each further orbit's length, at least MIN_SPEED.
    static float rateAt(float pDistance, float pOrbit);

    void waitAndUndrag();
    // One frame's work with that frame time.
    void step(float pFrameTime);

    bool Dragging() const { return drag; }
    float CameraSpeed() const { return cameraSpeed; }

protected:
    void onEnable() override { cameraSpeed = cameraSpeedInit; }
    void update() override;

private:
    bool blocked() const;
    engine::Vec3 pointerInWorld() const;

    engine::Vec3 origin;
    engine::Vec3 difference;
    bool drag = false;
    float cameraSpeed = cameraSpeedInit;
};
