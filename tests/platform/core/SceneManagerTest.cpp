/*
 * Checks when a requested scene replaces the active one and which objects survive the change.
 * Scenes are registered as builder functions under a name, and loading one calls its builder.
 * Outside a frame that happens at once; during a frame or from inside a builder the change waits
 * for a frame's end, so running callbacks keep their objects. Asynchronous loads, unknown names,
 * kept objects and the level clock are covered as well.
 */
#include "CoreTestSupport.h"

#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

#include <gmock/gmock.h>

using namespace engine;
using coretest::Probe;
using ::testing::ElementsAre;

namespace {

class SceneManagerTest : public coretest::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        for (const char* name : {"TitleScene", "PlanetScene"}) {
            // The builder runs at each load, not at registration, so it keeps `this` and the name.
            // The name points to a string literal, which outlives the loop.
            SceneManager::registerScene(name, [this, name](Scene& pScene) {
                builds.push_back(name);
                // Gives each scene one root object whose probe carries the scene's name, so the
                // callbacks in `calls` show which scene they came from.
                pScene.createObject(std::string(name) + " root").addComponent<Probe>(name, calls);
            });
        }
    }

    std::vector<std::string> builds;
};

TEST_F(SceneManagerTest, LoadOutsideAFrameBuildsAtOnce)
{
    SceneManager::loadScene("TitleScene");
    EXPECT_THAT(builds, ElementsAre("TitleScene"));
    EXPECT_EQ(SceneManager::activeSceneName(), "TitleScene");
    EXPECT_EQ(SceneManager::activeScene()->name(), "TitleScene");
    EXPECT_NE(findObject("TitleScene root"), nullptr);
    EXPECT_THAT(take(), ElementsAre("TitleScene.awake", "TitleScene.onEnable"));
    // Objects built by a load wake at once but start only in the next frame, like other new
    // objects.
    step();
    EXPECT_THAT(take(), ElementsAre("TitleScene.start", "TitleScene.fixedUpdate", "TitleScene.update",
                                    "TitleScene.lateUpdate"));
}

TEST_F(SceneManagerTest, LoadDuringAFrameTakesEffectAtItsEnd)
{
    SceneManager::loadScene("TitleScene");
    step();
    Probe& title = *findObject("TitleScene root")->getComponent<Probe>();
    title.onUpdateDo = [] {
        // During the frame this only records the request: the old scene stays active and still
        // gets its lateUpdate.
        SceneManager::loadScene("PlanetScene");
        EXPECT_EQ(SceneManager::activeSceneName(), "TitleScene");
    };
    take();
    step();
    // The old scene is torn down completely before the new one wakes. The new scene has no start
    // in the list, as that belongs to the next frame.
    EXPECT_THAT(take(), ElementsAre("TitleScene.fixedUpdate", "TitleScene.update", "TitleScene.lateUpdate",
                                    "TitleScene.onDisable", "TitleScene.onDestroy", "PlanetScene.awake",
                                    "PlanetScene.onEnable"));
    EXPECT_EQ(SceneManager::activeSceneName(), "PlanetScene");
    EXPECT_EQ(findObject("TitleScene root"), nullptr);
}

TEST_F(SceneManagerTest, KeptObjectsSurviveLoads)
{
    SceneManager::loadScene("TitleScene");
    auto& keeper = GameObject::create("keeper");
    auto& keptChild = GameObject::create("kept child", &keeper.transform());
    Probe& probe = keptChild.addComponent<Probe>("kept", calls);
    Ref<Probe> keptRef(probe);
    Ref<GameObject> titleRoot(findObject("TitleScene root"));
    // Asking for a child keeps its whole tree.
    SceneManager::dontDestroyOnLoad(keptChild);

    SceneManager::loadScene("PlanetScene");
    step();
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(titleRoot);
    EXPECT_EQ(findObject("keeper"), &keeper);
    EXPECT_EQ(findObjectsOfType<Probe>(),
              (std::vector<Probe*>{findObject("PlanetScene root")->getComponent<Probe>(), &probe}))
        << "the active scene first, then the kept objects";

    // Objects created under a kept object are kept too.
    auto& late = GameObject::create("late", &keeper.transform());
    SceneManager::loadScene("TitleScene");
    EXPECT_EQ(findObject("late"), &late);
}

TEST_F(SceneManagerTest, AsyncLoadIsBuiltOnTheNextFrame)
{
    SceneManager::loadScene("TitleScene");
    AsyncSceneLoad* load = nullptr;
    Probe& title = *findObject("TitleScene root")->getComponent<Probe>();
    title.onUpdateDo = [&] {
        // Makes the request only once, even if the callback runs again before the old scene is
        // gone.
        if (!load) {
            load = &SceneManager::loadSceneAsync("PlanetScene");
        }
    };
    step();
    ASSERT_NE(load, nullptr);
    // The frame that made the request ends with nothing built and progress at 0. The following
    // frame builds the scene and completes the load, and the object returned by the request can
    // still be read then.
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(load->progress(), 0.f);
    EXPECT_EQ(SceneManager::activeSceneName(), "TitleScene");
    step();
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->failed());
    EXPECT_EQ(load->progress(), 1.f);
    EXPECT_EQ(SceneManager::activeSceneName(), "PlanetScene");
}

TEST_F(SceneManagerTest, UnknownSceneIsReportedAndChangesNothing)
{
    SceneManager::loadScene("TitleScene");
    LogCapture log;
    SceneManager::loadScene("Nowhere");
    // An unknown name still returns a load object, which ends up both done and failed, so a caller
    // waiting for it is not left waiting. Each of the two requests logs one error, and the active
    // scene keeps its objects.
    AsyncSceneLoad& load = SceneManager::loadSceneAsync("Nowhere");
    step(2);
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains("Nowhere"));
    EXPECT_TRUE(load.isDone());
    EXPECT_TRUE(load.failed());
    EXPECT_EQ(SceneManager::activeSceneName(), "TitleScene");
    EXPECT_NE(findObject("TitleScene root"), nullptr);
}

TEST_F(SceneManagerTest, TimeSinceLevelLoadRestartsWithEachLoad)
{
    // These five frames put 0.1 s on the main clock before the load. The load restarts only the
    // level clock: three more frames make 0.06 s since the load and 0.16 s in all.
    step(5);
    SceneManager::loadScene("TitleScene");
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0);
    step(3);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.06f, 1e-6f);
    EXPECT_NEAR(Time::time(), 0.16f, 1e-6f);
}

TEST_F(SceneManagerTest, LoadRequestedFromACallbackWaitsForTheFrameEnd)
{
    // A build that asks for another scene must not have its own objects torn down under it.
    SceneManager::registerScene("Bootstrap", [this](Scene& pScene) {
        Probe& boot = pScene.createObject("boot").addComponent<Probe>("boot", calls);
        boot.onDestroyDo = [] {};
        // The outer load comes from outside a frame and builds at once, but this one is made while
        // that build is running. It is held until the end of the next frame, so Bootstrap is
        // active first.
        SceneManager::loadScene("PlanetScene");
    });
    SceneManager::loadScene("Bootstrap");
    EXPECT_EQ(SceneManager::activeSceneName(), "Bootstrap");
    step();
    EXPECT_EQ(SceneManager::activeSceneName(), "PlanetScene");
}

}  // namespace
