#pragma once
// What a renderer draws with in one pass: the view's projection, the pictures' sizes and the list. The camera is
// null when a UI node draws its renderers through its canvas's own map.

#include "platform/render/ScreenProjection.h"

namespace engine {

class Camera;
class DrawList;
class PictureSizes;

struct RenderContext {
    const Camera* camera;
    ScreenProjection projection;
    PictureSizes& pictures;
    DrawList& list;
};

}  // namespace engine
