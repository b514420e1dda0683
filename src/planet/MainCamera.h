#pragma once
// The game scene's one orthographic camera: its zoom moves between the planet (6.4) and the map (21), it follows
// a slot in close-up, tints the background, fades the screen, keeps the parallax layers and sizes the mask camera.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Color.h"
#include "platform/tween/Ease.h"

#include <vector>

class SlotView;

namespace engine {
class Camera;
class FadeOverlay;
class Transform;
}  // namespace engine

class MainCamera : public engine::Component {
public:
    enum class STATE { NORMAL = 0, FOLLOW = 1, DEZOOM = 2 };

    // The first camera made; a later one leaves it in place and lives on. Null once it is gone.
    static inline MainCamera* Instance = nullptr;

    static constexpr float defaultZoomOrthographicSize = 3;
    static constexpr float defaultOrthographicSize = 6.4f;
    static constexpr float minimumOrthographicSize = 4;
    static constexpr float planet_to_solarSystemValue = 16;
    static constexpr float maxOrthographicSize = 100;
    static constexpr float PLANET_HUD_SIZE = 12;
    static constexpr float PLANET_HUD_MAX_Y = 0.2f;
    static constexpr float SOLAR_SYSTEM_SIZE = 21;

    // The scene's parts.
    engine::Camera* camera = nullptr;
    engine::Camera* cameraMask = nullptr;
    engine::Transform* lightMask = nullptr;
    engine::FadeOverlay* fadeImage = nullptr;
    std::vector<engine::Transform*> backgroundParallax;
    std::vector<engine::Color> solarSystemCameraColors;
    engine::Color warCameraColors = engine::Color::hex(0x2A0808);

    SlotView* slotTarget = nullptr;
    engine::Vec3 offset{0, 0, -5};
    float damper = 1;
    float zoomOrthographicSize = defaultZoomOrthographicSize;
    STATE state = STATE::NORMAL;
    bool isMoving = false;
    engine::Color targetColor = engine::Color::black();
    engine::Color fadeColorTarget = engine::Color::clear();
    float paralaxOffset = 0.1f;
    float paralaxBetweenBackgroundOffset = 0.01f;

    float ZoomValue() const { return zoomValue; }
    void setZoomValue(float pValue);
    bool DuringManualZoom() const { return false; }

    void zoomAt(float pValue);
    void zoomAt(float pValue, float pDamper);
    void zoomOnPlanet() { zoomAt(defaultOrthographicSize); }
    void zoomAtSolarSystem();
    void zoomAtSolarSystem(float pDamper);
    void dezoomAt(float pValue, float pDamper);
    void dezoomAtAttackMode() { dezoomAt(30, 1.1f); }
    void dezoomAtGalaxy() { dezoomAt(maxOrthographicSize, 0.08f); }
    void IncreaseZoom(float pValue);
    void zoomAndFollow(SlotView& pSlotView);
    void Follow(SlotView& pSlotView);
    void unFollow();
    void MoveTo(engine::Vec3 pPosition, float pTime);
    void MoveTo(engine::Vec3 pPosition, float pTime, engine::Ease pEase);
    void MoveToWithTime(engine::Vec3 pPosition, float pTime) { MoveTo(pPosition, pTime); }
    void MoveToWithSpeed(engine::Vec3 pPosition, float pSpeed);
    void stopMoving();
    void FadeToBlack();
    void FadeToClear();
    void FadeToCameraColor();
    void FadeToBlack(float pDelay);
    void FadeToClear(float pDelay);
    void FadeToCameraColor(float pDelay);
    void changeColor(engine::Color pColor) { targetColor = pColor; }
    void changeColorToWar() { targetColor = warCameraColors; }
    void changeColorToSolarSystemColor();
    void MoveParallax();

    float orthographicSize() const;

    // One frame's work with that frame time: zoom, HUD, background, mask, fade.
    void step(float pFrameTime);

protected:
    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void setSize(float pSize);
    // Zooming out past 16 towards the map leaves the planet for it.
    void leavePlanetPast(float pBefore, float pSize);
    // On the map, below 16: onto the selected planet when it can be entered, else held at 16.
    float enterPlanetBelow(float pSize);

    float zoomValue = defaultOrthographicSize;
};

// The visible area of the main camera in world units, the camera at the origin.
struct PelloryCamera {
    static float getCameraSize();
    static float getScreenHeight() { return 2 * getCameraSize(); }
    static float getScreenWidth();
    static float getXLeftBorder() { return -getScreenWidth() / 2; }
    static float getXRightBorder() { return getScreenWidth() / 2; }
    static float getYTopBorder() { return getCameraSize(); }
    static float getYBottomBorder() { return -getCameraSize(); }
    static float getYBottomDecal() { return 0; }
};
