/*
 * Checks two policies for a component reachable through a static Instance: keep the first one and
 * destroy the object of a later one, or let the newest take over. The tests read Instance right
 * after addComponent, then call step() before asking whether a destroyed object is gone.
 * Engine::reset has to clear Instance under both policies.
 */
#include "CoreTestSupport.h"

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

using namespace engine;

namespace {

class SingletonTest : public coretest::CoreTest {};

int firstAwakes = 0;
int firstDestroys = 0;

class Music : public FirstInstanceWins<Music> {
protected:
    void awake() override
    {
        ++firstAwakes;
        EXPECT_EQ(Instance, this) << "Instance is set before awake";
    }
    void onDestroy() override { ++firstDestroys; }
};

class Hud : public NewestInstanceWins<Hud> {};

TEST_F(SingletonTest, FirstInstanceWins)
{
    // The counters are globals, so they are zeroed here whatever ran before.
    firstAwakes = firstDestroys = 0;
    auto& original = GameObject::create("music").addComponent<Music>();
    EXPECT_EQ(Music::Instance, &original);

    auto& copyObject = GameObject::create("music copy");
    // The Ref turns false once its object is gone, so it can still be asked after step(), when the
    // plain reference can't be used.
    Ref<GameObject> copy(copyObject);
    copyObject.addComponent<Music>();
    EXPECT_EQ(Music::Instance, &original);
    EXPECT_TRUE(copyObject.isDestroyed());
    step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(firstAwakes, 1) << "the copy gets no callbacks";
    EXPECT_EQ(firstDestroys, 0);

    // Destroying the holder empties Instance, which lets a later Music count as the first again.
    destroy(original.gameObject());
    step();
    EXPECT_EQ(Music::Instance, nullptr);
    EXPECT_EQ(firstDestroys, 1);
    auto& next = GameObject::create("music again").addComponent<Music>();
    EXPECT_EQ(Music::Instance, &next);
}

TEST_F(SingletonTest, NewestInstanceWins)
{
    auto& older = GameObject::create("hud").addComponent<Hud>();
    Ref<GameObject> olderObject(older.gameObject());
    auto& newer = GameObject::create("hud").addComponent<Hud>();
    EXPECT_EQ(Hud::Instance, &newer);
    step();
    EXPECT_FALSE(olderObject);
    EXPECT_EQ(Hud::Instance, &newer) << "the older one's destruction leaves the newer in place";

    destroy(newer);
    step();
    EXPECT_EQ(Hud::Instance, nullptr);
}

TEST_F(SingletonTest, ResetClearsInstances)
{
    GameObject::create("music").addComponent<Music>();
    GameObject::create("hud").addComponent<Hud>();
    Engine::reset();
    EXPECT_EQ(Music::Instance, nullptr);
    EXPECT_EQ(Hud::Instance, nullptr);
}

}  // namespace
