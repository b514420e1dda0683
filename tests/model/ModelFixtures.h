#pragma once
// Small fixtures of the model tests: a data hub in a scene, as the game has one, and a recorder of the resource
// event.

#include "data/ScriptableObjectManager.h"
#include "game/GameSceneManagers.h"
#include "model/DelegatesAndEvents.h"
#include "model/PlayerInfo.h"
#include "model/Resource.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace modeltest {

// A scene holding the data hub, which loads the shipped tables when it awakes.
class WithDataHub : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Engine::reset();
        engine::SceneManager::registerScene(
            "Hub", [](engine::Scene& pScene) { GameSceneManagers::addTo(pScene, GameSceneManagers::DATA_HUB_ONLY); });
        engine::SceneManager::loadScene("Hub");
        ASSERT_NE(ScriptableObjectManager::Instance, nullptr);
    }
    void TearDown() override { engine::Engine::reset(); }

    GameDataAssets& hub() { return *ScriptableObjectManager::Instance; }
};

// Every resource event raised while it lives: the type and the quantity the handler saw.
class ResourceEvents {
public:
    struct Seen {
        Constants::RESOURCE_TYPES type;
        int quantity;
        bool operator==(const Seen&) const = default;
    };

    ResourceEvents()
        : mSubscription(DelegatesAndEvents::onResourceUpdated.subscribe([this](Resource& pResource) {
              mSeen.push_back({pResource.PrimaryType(), pResource.Quantity()});
          }))
    {
    }
    std::vector<Seen> take() { return std::exchange(mSeen, {}); }

private:
    std::vector<Seen> mSeen;
    Subscription mSubscription;
};

// The profile starts blank for each test, as a first run does.
inline void freshProfile()
{
    PlayerInfo::Instance() = PlayerInfo();
}

}  // namespace modeltest
