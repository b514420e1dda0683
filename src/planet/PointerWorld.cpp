/*
 * Turns the pointer's screen position into a flat world point by dropping the depth, so that drag
 * code can compare it with transform positions.
 */
#include "planet/PointerWorld.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace planet {

engine::Vec2 pointerWorld()
{
    const engine::Vec2 screen = engine::Input::pointerPosition();
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vec3 world = camera->screenToWorldPoint(screen, engine::Screen::size());
        return {world.x, world.y};
    }
    return screen;
}

}  // namespace planet
