#pragma once
// The headless game with its views: the title scene started over a 720 x 1280 screen with tweens, physics and
// input, a seeded new game launched from it as the player's choice does (the title's launch, the game scene's
// start and the camera's arrival landing the starting ship), and frames stepped by hand.

#include "app/NewGameStart.h"
#include "game/SoundBank.h"
#include "game/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Templates.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "screens/TitleUI.h"
#include "support/GameDriver.h"

#include <memory>
#include <vector>

namespace driver {

class SceneDriver : public GameDriver {
public:
    static constexpr float STEP = 0.02f;

    explicit SceneDriver(std::uint32_t pSeed = 1)
        : GameDriver(pSeed, [] {
              // The views' services come up with the scenes they serve.
              engine::Tweens::install();
              engine::Physics::install();
              engine::Input::install();
              engine::Screen::setSize({720, 1280});
              app::NewGameStart::registerScenes();
              app::NewGameStart::loadTitle();
              if (SoundManager::Instance) {
                  SoundManager::Instance->useBank(quickBank());
              }
          })
    {
    }
    ~SceneDriver()
    {
        GameInfo::setInstance(nullptr);
        resetViews();
    }
    SceneDriver(const SceneDriver&) = delete;
    SceneDriver& operator=(const SceneDriver&) = delete;

    // A new game of the scenario launched from the started title, frames stepped until it has landed.
    void newGame(Constants::SCENARIO_NAME pScenario = Constants::SCENARIO_NAME::BUILDER)
    {
        app::NewGameStart::run(pScenario, [] {
            frame();
            return STEP;
        });
    }

    // The started title's views, null once another scene is up.
    static TitleUI* titleViews()
    {
        const auto views = engine::findObjectsOfType<TitleUI>();
        return views.empty() ? nullptr : views.front();
    }
    // A finger's tap on a node of an overlay canvas (a frame down, a frame up), as the player's touch comes in.
    static void tap(engine::Component& pNode)
    {
        const auto corners = pNode.gameObject().getComponent<engine::RectTransform>()->worldCorners();
        const engine::Vec2 at{(corners[0].x + corners[2].x) / 2,
                              engine::Screen::size().y - (corners[0].y + corners[2].y) / 2};
        engine::Input::inject(engine::InputEvent::down(1, at));
        frame();
        engine::Input::inject(engine::InputEvent::up(1, at));
        frame();
    }

    static void frame(float pSeconds = STEP) { engine::Engine::frame(pSeconds); }
    // Frames stepped until the starting ship of the game launched has landed, for at most that long.
    static bool landWithin(float pSeconds)
    {
        for (float elapsed = 0; elapsed < pSeconds; elapsed += STEP) {
            if (app::NewGameStart::landed()) {
                return true;
            }
            frame();
        }
        return app::NewGameStart::landed();
    }
    static void frames(int pCount, float pSeconds = STEP)
    {
        for (int i = 0; i < pCount; ++i) {
            frame(pSeconds);
        }
    }

    // Every sound a few samples long, so that a test does not wait for the shipped ones to be rendered.
    static const SoundBank& quickBank()
    {
        static const SoundBank bank = [] {
            SoundBank made;
            const auto clip = [](const char* pName) {
                return std::make_shared<engine::AudioClip>(pName, 22050, std::vector<std::int16_t>(64, 1000));
            };
            for (auto& effect : made.effects) {
                effect.clip = clip("effect");
            }
            made.menu = clip("menu");
            made.inGame = {clip("game")};
            made.map = clip("map");
            made.war = clip("war");
            made.arrival = clip("arrival");
            return made;
        }();
        return bank;
    }

    // Everything a scene with views leaves behind, the scene first so its objects go back to nothing.
    static void resetViews()
    {
        engine::Engine::reset();
        engine::ObjectPool::reset();
        engine::Templates::reset();
        engine::Tweens::reset();
        engine::Physics::reset();
        engine::Input::reset();
    }
};

}  // namespace driver
