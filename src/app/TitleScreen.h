#pragma once
// The title's background: it fills the screen whatever the screen's shape.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

namespace app {

class TitleScreen : public engine::Component {
public:
    // pArtSize: the background's size in world units at scale 1.
    TitleScreen(engine::Camera& pCamera, engine::Vec2 pArtSize) : mCamera(&pCamera), mArtSize(pArtSize) {}

    // The background scale that covers the camera's view on a screen of that shape (no bars, centred).
    static float coverScale(float pOrthographicSize, float pAspect, engine::Vec2 pArtSize);

protected:
    void lateUpdate() override;

private:
    engine::Ref<engine::Camera> mCamera;
    engine::Vec2 mArtSize;
};

}  // namespace app
