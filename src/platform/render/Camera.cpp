/*
 * Maps between world and screen from the camera's transform and orthographic size, and keeps the
 * list of enabled cameras. onEnable and onDisable maintain that list; main and targetCameras split
 * it by whether a camera has a target.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"

#include <algorithm>

namespace engine {

void Camera::setOrthographicSize(float pSize)
{
    // NaN and infinity give the default 5; zero and negative sizes become 0.001, so the divisor in
    // pixelsPerUnit stays above zero.
    mOrthographicSize = std::isfinite(pSize) ? std::max(pSize, MIN_SIZE) : DEFAULT_SIZE;
}

Vec2 Camera::pixelSize() const
{
    if (mTarget) {
        return {static_cast<float>(mTarget->width()), static_cast<float>(mTarget->height())};
    }
    return Screen::size();
}

float Camera::pixelsPerUnit(Vec2 pScreenSize) const
{
    // The size is half the height: 1080 pixels at size 5 give 1080 / 10 = 108 pixels a unit.
    return pScreenSize.y / (2 * mOrthographicSize);
}

ScreenProjection Camera::projection(Vec2 pScreenSize) const
{
    const Transform& eye = gameObject().transform();
    return {.centre = eye.position().xy(),
            .cameraRotation = eye.rotationZ(),
            .pixelsPerUnit = pixelsPerUnit(pScreenSize),
            .screen = pScreenSize};
}

Vec2 Camera::worldToScreenPoint(Vec3 pWorld, Vec2 pScreenSize) const
{
    return projection(pScreenSize).toScreen(pWorld);
}

Vec3 Camera::screenToWorldPoint(Vec2 pScreen, Vec2 pScreenSize, float pDepth) const
{
    const Transform& eye = gameObject().transform();
    const Vec3 centre = eye.position();
    const float pixels = pixelsPerUnit(pScreenSize);
    // A screen of no height, or a NaN one, has no scale to divide by; the camera's own position is
    // the answer then.
    if (!(pixels > 0)) {
        return {centre.x, centre.y, centre.z + pDepth};
    }
    // Offset from the screen's centre, with y flipped to point up. On 1920 x 1080 at size 5, pixel
    // (1500, 324) gives (540, 216) / 108 = (5, 2), which is then turned with the camera.
    const Vec2 view = Vec2{pScreen.x - pScreenSize.x / 2, pScreenSize.y / 2 - pScreen.y} / pixels;
    const Vec2 world = rotate(view, eye.rotationZ());
    return {centre.x + world.x, centre.y + world.y, centre.z + pDepth};
}

namespace {

// The enabled cameras on active objects, in the order they were enabled.
std::vector<Camera*>& enabledCameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::onEnable()
{
    // Keeps each camera listed once; enabling it again moves it to the end, behind the others in
    // the choice of main.
    std::erase(enabledCameras(), this);
    enabledCameras().push_back(this);
}

void Camera::onDisable()
{
    std::erase(enabledCameras(), this);
}

Camera* Camera::main()
{
    for (Camera* camera : enabledCameras()) {
        if (!camera->mTarget && !camera->gameObject().isDestroyed()) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::targetCameras()
{
    // A list of its own, so the caller can enable or disable cameras while walking it.
    std::vector<Camera*> cameras;
    for (Camera* camera : enabledCameras()) {
        if (camera->mTarget && !camera->gameObject().isDestroyed()) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

}  // namespace engine
