/*
 * Builds the scene of a running game in one pass and asks ahead for its largest pictures. The
 * managers come first, then the cameras with the parallax and fade, then the planet's tree of
 * objects, and last the menus, the map and the HUD. The parts are tied together here by pointers
 * and references, with one slot menu shared by the planet view, the ring menus and the HUD. Art is
 * read from the current PrefabSO, and the code allows for there being none. The star, atmosphere
 * and core pictures are named in both methods, so a change to one belongs in the other.
 */
#include "app/GameScene.h"

#include "app/StartVideoService.h"
#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/GameSceneManagers.h"
#include "hud/HudScene.h"
#include "hud/RingMenus.h"
#include "hud/SlotMenu.h"
#include "map/MapScene.h"
#include "model/Planet.h"
#include "planet/ControleManager.h"
#include "planet/GravityObject.h"
#include "planet/MainCamera.h"
#include "planet/PlanetBodyTouch.h"
#include "planet/PlanetSceneAdapter.h"
#include "planet/PlanetTemplates.h"
#include "planet/PlanetView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/FadeOverlay.h"
#include "platform/render/PicturesAhead.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <memory>
#include <string>

namespace app {

namespace {

// The width and height of the touch box on the planet's body. The solid ground has its own radius
// below, so changing one does not move the other.
constexpr float BODY_SIZE = 3.7f;
// The top of the ground tiles, where blocks and crates come to rest.
constexpr float BODY_RADIUS = 2.25f;
// Above the other sorting orders given here, which run from -100 for the first parallax layer to
// 20 for the level-up sparkle, so the fade draws over them.
constexpr int FADE_ORDER = 100;

engine::SpriteRenderer& sprite(engine::GameObject& pObject, std::string pName, int pOrder)
{
    auto& renderer = pObject.addComponent<engine::SpriteRenderer>(engine::Sprite{.name = std::move(pName)});
    renderer.setSortingOrder(pOrder);
    return renderer;
}

}  // namespace

void GameScene::build(engine::Scene& pScene)
{
    // Added first because GameManager::Instance is read just below.
    GameSceneManagers::addTo(pScene);
    const PrefabSO* art = PrefabSO::current();
    // The controller tints the background to the sky of each planet it shows.
    if (GameManager::Instance && art) {
        GameManager::Instance->atmosphereColors = art->atmosphereColor;
    }
    planet::addTemplates();
    // Made this early because the planet view, the ring menus and the HUD are each handed this
    // same menu further down.
    SlotMenu& menu = pScene.createObject("SlotMenu").addComponent<SlotMenu>();

    engine::GameObject& eye = pScene.createObject("Main Camera");
    eye.transform().setPosition({0, 0, -10});
    engine::Camera& camera = eye.addComponent<engine::Camera>();
    camera.setOrthographicSize(MainCamera::defaultOrthographicSize);
    camera.setBackgroundColor(engine::Color::black());
    MainCamera& main = eye.addComponent<MainCamera>();
    main.camera = &camera;

    engine::GameObject& mask = pScene.createObject("Mask Camera");
    mask.transform().setPosition({0, 0, -10});
    engine::Camera& maskCamera = mask.addComponent<engine::Camera>();
    // The mask covers the screen pixel for pixel.
    const engine::Vec2 screen = engine::Screen::size();
    // At least one pixel a side, even if the screen reports no size: 720 x 0 gives a 720 x 1
    // texture. The size is read once, so nothing here follows a later change of the screen.
    maskCamera.setTargetTexture(std::make_shared<engine::RenderTexture>(std::max(1, static_cast<int>(screen.x)),
                                                                        std::max(1, static_cast<int>(screen.y))));
    mask.setActive(false);
    main.cameraMask = &maskCamera;
    if (art) {
        main.solarSystemCameraColors = art->solarSystemCameraColors;
    }

    // Layer 0 sorts at -100 and each further one a step higher, so later layers draw over earlier
    // ones and stay behind the star effect at -50 while there are at most 50. A layer without art
    // gets an empty name but still its object, so index n of backgroundParallax is layer n.
    for (int layer = 0; layer < PrefabSO::PARALLAX_LAYERS; ++layer) {
        engine::GameObject& stars = pScene.createObject("Parallax " + std::to_string(layer));
        const auto index = static_cast<std::size_t>(layer);
        sprite(stars, art && index < art->parallaxStars.size() ? art->parallaxStars[index] : std::string(),
               -100 + layer);
        main.backgroundParallax.push_back(&stars.transform());
    }

    engine::GameObject& fade = pScene.createObject("Fade");
    engine::FadeOverlay& overlay = fade.addComponent<engine::FadeOverlay>();
    overlay.setSortingOrder(FADE_ORDER);
    main.fadeImage = &overlay;

    // The star effect hangs from the root, while the ground, atmosphere, turning core and sparkle
    // hang from the body: moving or scaling the body carries those four along and leaves the star
    // alone.
    engine::GameObject& root = pScene.createObject("Planet");
    engine::GameObject& star = engine::GameObject::create("StarEffect", &root.transform());
    sprite(star, PrefabSO::currentPicture(&PrefabSO::starEffect), -50);
    engine::GameObject& body = engine::GameObject::create(PlanetView::BODY_NAME, &root.transform());
    PlanetView& view = body.addComponent<PlanetView>();
    // The touch area, under the slots, civs and crates.
    auto& touch = body.addComponent<engine::BoxCollider2D>();
    touch.setSize({BODY_SIZE, BODY_SIZE});
    // A sensor detects without pushing, so blocks pass through this box and come to rest on the
    // ground circle below.
    touch.setSensor(true);
    touch.setPriority(PlanetView::BODY_PICK_PRIORITY);
    // The ground: a solid circle that blocks and crates roll on, under every touch area, so that it takes no touch
    // that went to nothing before.
    engine::GameObject& ground = engine::GameObject::create(PlanetView::GROUND_NAME, &body.transform());
    auto& round = ground.addComponent<engine::CircleCollider2D>();
    round.setRadius(BODY_RADIUS);
    round.setPriority(PlanetView::GROUND_PICK_PRIORITY);
    GravityObject& field = body.addComponent<GravityObject>();
    // Without art the field keeps its own default strength and period.
    if (art) {
        field.strength = art->blocs.gravityStrength;
        field.updateFrequencyInit = art->blocs.gravityPeriod;
    }
    view.gravityObject = &field;
    // Nothing in this scene moves fast enough to pass through a collider in a step.
    engine::Physics::setContinuousCollision(false);
    body.addComponent<PlanetBodyTouch>(view);
    engine::GameObject& halo = engine::GameObject::create("Atmosphere", &body.transform());
    // No planet is known while the scene is built, so the sky starts as TEMPERATE, the same preset
    // wantFirstPictures() falls back on.
    view.atmosphereSprite =
        &sprite(halo, art ? art->atmosphereOf(Constants::PLANET_GRAPHICAL_PRESET::TEMPERATE) : std::string(), -10);
    // The core picture has an object of its own so that turning planetTransform leaves the
    // colliders, the atmosphere and the sparkle still.
    engine::GameObject& turning = engine::GameObject::create("Body", &body.transform());
    sprite(turning, PrefabSO::currentPicture(&PrefabSO::planetCore), -5);
    view.planetTransform = &turning.transform();
    engine::GameObject& sparkle = engine::GameObject::create("LevelUp", &body.transform());
    sprite(sparkle, PrefabSO::currentPicture(&PrefabSO::levelUpSparkle), 20);
    sparkle.setActive(false);
    view.levelUpSparkle = &sparkle;
    view.starEffect = &star;
    view.slotMenu = &menu;

    hud::buildRingMenus(pScene, menu);
    pScene.createObject("ControleManager").addComponent<ControleManager>();
    pScene.createObject("PlanetSceneAdapter").addComponent<PlanetSceneAdapter>();
    pScene.createObject("StartVideoService").addComponent<StartVideoService>();
    MapScene::build(pScene);
    HudScene::build(pScene, menu);
}

// The title calls this before its launch delay, which gives the pictures time to be made ready.
// pPlanet may be null, as when the system has no planets. Without art nothing is asked for.
void GameScene::wantFirstPictures(const Planet* pPlanet)
{
    const PrefabSO* art = PrefabSO::current();
    if (!art) {
        return;
    }
    for (const std::string& layer : art->parallaxStars) {
        engine::PicturesAhead::want(layer);
    }
    engine::PicturesAhead::want(PrefabSO::currentPicture(&PrefabSO::starEffect));
    engine::PicturesAhead::want(
        art->atmosphereOf(pPlanet ? pPlanet->graphicalPreset : Constants::PLANET_GRAPHICAL_PRESET::TEMPERATE));
    engine::PicturesAhead::want(PrefabSO::currentPicture(&PrefabSO::planetCore));
    // The arrival's borders run across the screen.
    engine::PicturesAhead::want(PrefabSO::currentPicture(&PrefabSO::cinematicBorder), engine::Screen::size().x);
}

}  // namespace app
