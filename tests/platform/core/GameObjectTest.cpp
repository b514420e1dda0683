/*
 * Follows objects and components from creation to teardown and checks which callbacks run, in
 * which order and in which frame. Probes write their callbacks to the shared `calls` list, and
 * `take()` returns and clears it between phases. Waking and enabling happen at once, while the
 * first start waits for a frame and the freeing of a destroyed object waits for a frame's end. The
 * later tests cover lookups by type and name, which must leave out what is inactive, disabled or
 * already queued for destruction, and the cancelling of named calls over a subtree.
 */
#include "CoreTestSupport.h"

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

#include <gmock/gmock.h>

using namespace engine;
using coretest::Calls;
using coretest::Probe;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class GameObjectTest : public coretest::CoreTest {};

class Other : public Component {};
// Adds nothing to Probe; it exists so that a lookup for Probe has to match a subclass as well.
class Derived : public Probe {
public:
    using Probe::Probe;
};

TEST_F(GameObjectTest, LifecycleRunsInOrderAcrossFrames)
{
    Probe& probe = addProbe("a");
    EXPECT_THAT(take(), ElementsAre("a.awake", "a.onEnable"));

    // Start runs once, in the first frame after waking and before that frame's fixedUpdate; the
    // second frame goes straight to fixedUpdate.
    step();
    EXPECT_THAT(take(), ElementsAre("a.start", "a.fixedUpdate", "a.update", "a.lateUpdate"));
    step();
    EXPECT_THAT(take(), ElementsAre("a.fixedUpdate", "a.update", "a.lateUpdate"));

    // The frame stepped while disabled records nothing, and enabling again gives onEnable without
    // a second awake or start.
    probe.setEnabled(false);
    step();
    probe.setEnabled(true);
    EXPECT_THAT(take(), ElementsAre("a.onDisable", "a.onEnable"));

    probe.gameObject().setActive(false);
    // Repeating the same state is no change, so a single onDisable is expected.
    probe.gameObject().setActive(false);
    EXPECT_THAT(take(), ElementsAre("a.onDisable"));

    probe.gameObject().setActive(true);
    destroy(probe.gameObject());
    // A queued object skips the rest of its frame and is torn down at the end of it.
    step();
    EXPECT_THAT(take(), ElementsAre("a.onEnable", "a.onDisable", "a.onDestroy"));
}

// A component added under an inactive parent gets no callback, not even awake, until the whole
// chain above it is active. The child's own flag stays true throughout; only its state in the
// hierarchy is false.
TEST_F(GameObjectTest, InactiveObjectWakesOnlyWhenActivated)
{
    auto& parent = GameObject::create("parent");
    parent.setActive(false);
    auto& child = GameObject::create("child", &parent.transform());
    Probe& probe = child.addComponent<Probe>("c", calls);
    step();
    EXPECT_THAT(take(), IsEmpty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_FALSE(probe.isActiveAndEnabled());

    parent.setActive(true);
    EXPECT_THAT(take(), ElementsAre("c.awake", "c.onEnable"));
    step();
    EXPECT_THAT(take(), ElementsAre("c.start", "c.fixedUpdate", "c.update", "c.lateUpdate"));

    // A component added disabled wakes but neither enables nor starts.
    auto& quiet = child.addComponent<Probe>("q", calls);
    // Adding to an active object wakes and enables at once, so onEnable is already recorded when
    // this line runs. Start waits for the frame and is skipped because the component is disabled
    // by then.
    quiet.setEnabled(false);
    step();
    EXPECT_THAT(take(),
                ElementsAre("q.awake", "q.onEnable", "q.onDisable", "c.fixedUpdate", "c.update", "c.lateUpdate"));
}

// Moving an object re-evaluates its state in the hierarchy: under the hidden parent it is
// disabled, and back at the root it is enabled again, without a new awake either time.
TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisables)
{
    auto& hidden = GameObject::create("hidden");
    hidden.setActive(false);
    Probe& probe = addProbe("p");
    take();
    probe.transform().setParent(&hidden.transform());
    EXPECT_THAT(take(), ElementsAre("p.onDisable"));
    probe.transform().setParent(nullptr);
    EXPECT_THAT(take(), ElementsAre("p.onEnable"));
}

TEST_F(GameObjectTest, ObjectsCreatedDuringAFrameStartOnTheNextOne)
{
    Probe& spawner = addProbe("spawner");
    Probe* spawned = nullptr;
    spawner.onUpdateDo = [&] {
        // The callback runs in both frames; the guard keeps the second from spawning another
        // object.
        if (!spawned) {
            spawned = &addProbe("new");
        }
    };
    step();
    step();
    // The new object wakes in the middle of the first frame but gets no lateUpdate there. In the
    // second frame its start comes before the fixedUpdate of every object, including the older
    // spawner.
    EXPECT_THAT(take(), ElementsAre("spawner.awake", "spawner.onEnable", "spawner.start", "spawner.fixedUpdate",
                                    "spawner.update", "new.awake", "new.onEnable", "spawner.lateUpdate", "new.start",
                                    "spawner.fixedUpdate", "new.fixedUpdate", "spawner.update", "new.update",
                                    "spawner.lateUpdate", "new.lateUpdate"));
}

TEST_F(GameObjectTest, DestructionDuringAFrameWaitsForItsEnd)
{
    Probe& killer = addProbe("killer");
    Probe& victim = addProbe("victim");
    Probe& child = addProbe("child", &victim.transform());
    Ref<GameObject> victimRef(victim.gameObject());
    Ref<Probe> childRef(child);
    step();
    take();

    // The destroyed mark is set at once on the object and on its child's component, while the
    // memory stays until the frame ends. That is why the references captured here can still be
    // used after the destroy call.
    killer.onUpdateDo = [&] {
        destroy(victim.gameObject());
        EXPECT_TRUE(victim.gameObject().isDestroyed());
        EXPECT_TRUE(child.isDestroyed());
        EXPECT_TRUE(victimRef) << "memory stays valid until the end of the frame";
    };
    step();
    // All three had run fixedUpdate before the killer's update queued the victim, so the victim
    // and its child miss only update and lateUpdate. Teardown finishes the parent's callbacks
    // before it starts on the child's.
    EXPECT_THAT(take(), ElementsAre("killer.fixedUpdate", "victim.fixedUpdate", "child.fixedUpdate", "killer.update",
                                    "killer.lateUpdate", "victim.onDisable", "victim.onDestroy", "child.onDisable",
                                    "child.onDestroy"));
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(findObject("victim"), nullptr);
    EXPECT_EQ(killer.transform().childCount(), 0u);
}

TEST_F(GameObjectTest, CallbacksOfTheDyingMayCreateAndDestroy)
{
    Probe& dying = addProbe("dying");
    Probe& other = addProbe("other");
    Ref<Probe> otherRef(other);
    Ref<GameObject> spawned;
    // These changes are made while the teardown is already under way. The single step must
    // therefore also take the object queued here and the child hung under the dying one, leaving
    // only the debris in the scene.
    dying.onDestroyDo = [&] {
        spawned = &GameObject::create("debris");
        // A child hung under the dying object goes with it.
        GameObject::create("late child", &dying.transform());
        destroy(other.gameObject());
    };
    destroy(dying.gameObject());
    step();
    EXPECT_FALSE(otherRef);
    ASSERT_TRUE(spawned);
    EXPECT_EQ(findObject("late child"), nullptr);
    EXPECT_EQ(SceneManager::activeScene()->objectCount(), 1u);
}

TEST_F(GameObjectTest, DelayedDestructionCountsScaledTime)
{
    Probe& probe = addProbe("p");
    Ref<Probe> ref(probe);
    // With frames of 0.02 s, two frames reach 0.04 s and the object is still untouched; the third
    // reaches 0.06 s, past the 0.05 s delay, and frees it.
    destroy(probe.gameObject(), 0.05f);
    step(2);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(probe.gameObject().isDestroyed());
    step();
    EXPECT_FALSE(ref);
}

TEST_F(GameObjectTest, DestroyingAComponentKeepsItsObject)
{
    Probe& probe = addProbe("p");
    auto& object = probe.gameObject();
    object.addComponent<Other>();
    take();
    // Passing the component instead of its object removes only that component. Lookups stop
    // finding it before any frame runs, and it gets no further update, while the object and its
    // other component stay.
    destroy(probe);
    EXPECT_EQ(object.getComponent<Probe>(), nullptr);
    step();
    EXPECT_THAT(take(), ElementsAre("p.onDisable", "p.onDestroy"));
    EXPECT_NE(object.getComponent<Other>(), nullptr);
    EXPECT_EQ(findObject("p"), &object);
}

TEST_F(GameObjectTest, ComponentsAreFoundByType)
{
    auto& root = GameObject::create("root");
    auto& first = root.addComponent<Derived>("first", calls);
    root.addComponent<Other>();
    auto& second = root.addComponent<Probe>("second", calls);
    auto& child = GameObject::create("child", &root.transform());
    auto& grandchild = GameObject::create("grandchild", &child.transform());
    auto& deep = grandchild.addComponent<Other>();
    auto& sibling = GameObject::create("sibling", &root.transform());
    sibling.addComponent<Other>();

    EXPECT_EQ(root.getComponent<Probe>(), &first) << "a derived class is a match";
    // Matches come in the order they were added, with the derived one in its own place.
    EXPECT_EQ(root.getComponents<Probe>(), (std::vector<Probe*>{&first, &second}));
    // The child has no such component itself, so the search goes down to the grandchild and does
    // not stray to the sibling, which has one too.
    EXPECT_EQ(child.getComponentInChildren<Other>(), &deep);
    EXPECT_EQ(root.getComponentInChildren<Probe>(), &first) << "self first";
    child.setActive(false);
    // Inactive objects are included by default; passing false leaves them out, even when the
    // search starts at the inactive object.
    EXPECT_EQ(child.getComponentInChildren<Other>(), &deep);
    EXPECT_EQ(child.getComponentInChildren<Other>(false), nullptr);
    EXPECT_EQ(root.transform().find("sibling"), &sibling.transform());
}

TEST_F(GameObjectTest, SearchesSeeOnlyActiveAndEnabled)
{
    Probe& a = addProbe("a");
    Probe& b = addProbe("twin");
    Probe& c = addProbe("twin");
    Probe& disabled = addProbe("d");
    disabled.setEnabled(false);
    b.gameObject().setActive(false);

    EXPECT_EQ(findObjectsOfType<Probe>(), (std::vector<Probe*>{&a, &c}));
    // Two objects share the name. The first is inactive, so the search passes over it and returns
    // the second.
    EXPECT_EQ(findObject("twin"), &c.gameObject());
    destroy(c.gameObject());
    EXPECT_EQ(findObject("twin"), nullptr) << "an object queued for destruction is not found";
    EXPECT_EQ(findObject("nobody"), nullptr);
}

// The search prunes a subtree that is off or going: what it finds deep in a tree is what a visit of every
// component finds, in the same order.
TEST_F(GameObjectTest, SearchesDeepInATreeFindWhatEveryComponentsVisitFinds)
{
    Probe& top = addProbe("root");
    Transform& root = top.transform();
    Probe& off = addProbe("off", &root);
    addProbe("under off", &off.transform());
    Probe& going = addProbe("going", &root);
    addProbe("under going", &going.transform());
    Probe& kept = addProbe("kept", &root);
    Probe& mid = addProbe("mid", &kept.transform());
    Probe& deep = addProbe("deep", &mid.transform());
    Probe& late = addProbe("late");
    // Each line below takes something out of the search in a different way. Deactivating `off` and
    // destroying the object of `going` remove their whole subtrees.
    off.gameObject().setActive(false);
    destroy(going.gameObject());
    // Only the component is destroyed here and only the component is disabled on the next line.
    // Both objects stay active, so the search must still go through them to reach `deep`.
    destroy(kept);
    mid.setEnabled(false);

    std::vector<Probe*> visited;
    forEachActiveComponent([&visited](Component& pComponent) {
        if (auto* probe = dynamic_cast<Probe*>(&pComponent)) {
            visited.push_back(probe);
        }
    });
    // A parent comes before its descendants, and one root's tree is finished before the next root,
    // so `deep` precedes `late`.
    EXPECT_EQ(visited, (std::vector<Probe*>{&top, &deep, &late}));
    EXPECT_EQ(findObjectsOfType<Probe>(), visited);
}

TEST_F(GameObjectTest, CancelInvokesStopsTheSubtreesCalls)
{
    Probe& parent = addProbe("parent");
    Probe& child = addProbe("child", &parent.transform());
    int fired = 0;
    parent.invokeRepeating("tick", 0, 0.02f, [&] { ++fired; });
    child.invoke("once", 0.1f, [&] { ++fired; });
    // Called on the parent object, this cancels the calls of its own component and those of the
    // child's. The ten frames below cover 0.2 s, well past both due times.
    parent.gameObject().cancelInvokes();
    step(10);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(child.isInvoking());
}

}  // namespace
