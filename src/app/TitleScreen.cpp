/*
 * Rescales the background in lateUpdate, so a change in the window's shape or the camera's size is
 * followed.
 */
#include "app/TitleScreen.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

#include <algorithm>

namespace app {

float TitleScreen::coverScale(float pOrthographicSize, float pAspect, engine::Vec2 pArtSize)
{
    if (pArtSize.x <= 0 || pArtSize.y <= 0) {
        return 1;
    }
    const float viewHeight = 2 * pOrthographicSize;
    // The larger ratio wins: size 5, aspect 2 and art 10 by 10 give max(1, 2) = 2.
    return std::max(viewHeight / pArtSize.y, viewHeight * pAspect / pArtSize.x);
}

void TitleScreen::lateUpdate()
{
    if (const engine::Camera* camera = mCamera.get()) {
        const float scale = coverScale(camera->orthographicSize(), engine::Screen::aspect(), mArtSize);
        transform().setLocalScale({scale, scale, 1});
    }
}

}  // namespace app
