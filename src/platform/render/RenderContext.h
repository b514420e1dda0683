#pragma once
// What a renderer draws with in one camera's pass: the camera's projection, the pictures' sizes and the list.

#include "platform/render/ScreenProjection.h"

namespace engine {

class Camera;
class DrawList;
class PictureSizes;

struct RenderContext {
    const Camera& camera;
    ScreenProjection projection;
    PictureSizes& pictures;
    DrawList& list;
};

}  // namespace engine
