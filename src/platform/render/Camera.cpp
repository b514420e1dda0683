#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace engine {

void Camera::setOrthographicSize(float pSize)
{
    mOrthographicSize = std::isfinite(pSize) ? std::max(pSize, MIN_SIZE) : DEFAULT_SIZE;
}

float Camera::pixelsPerUnit(Vec2 pScreenSize) const
{
    return pScreenSize.y / (2 * mOrthographicSize);
}

Vec2 Camera::worldToScreenPoint(Vec3 pWorld, Vec2 pScreenSize) const
{
    const Transform& eye = gameObject().transform();
    const Vec2 view = rotate((pWorld - eye.position()).xy(), -eye.rotationZ()) * pixelsPerUnit(pScreenSize);
    return {pScreenSize.x / 2 + view.x, pScreenSize.y / 2 - view.y};
}

Vec3 Camera::screenToWorldPoint(Vec2 pScreen, Vec2 pScreenSize, float pDepth) const
{
    const Transform& eye = gameObject().transform();
    const Vec3 centre = eye.position();
    const float pixels = pixelsPerUnit(pScreenSize);
    if (!(pixels > 0)) {
        return {centre.x, centre.y, centre.z + pDepth};
    }
    const Vec2 view = Vec2{pScreen.x - pScreenSize.x / 2, pScreenSize.y / 2 - pScreen.y} / pixels;
    const Vec2 world = rotate(view, eye.rotationZ());
    return {centre.x + world.x, centre.y + world.y, centre.z + pDepth};
}

Camera* Camera::main()
{
    const auto cameras = findObjectsOfType<Camera>();
    return cameras.empty() ? nullptr : cameras.front();
}

}  // namespace engine
