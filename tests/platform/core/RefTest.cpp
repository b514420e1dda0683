/*
 * Checks that a Ref gives its object while that lives and reads as null once it is freed, even
 * after new objects are created, so holders can test it instead of keeping a raw pointer.
 */
#include "CoreTestSupport.h"

#include "platform/core/Ref.h"

using namespace engine;
using coretest::Probe;

namespace {

class RefTest : public coretest::CoreTest {};

TEST_F(RefTest, ReadsNullOnceItsObjectIsDestroyed)
{
    Probe& probe = addProbe("p");
    Ref<GameObject> object(probe.gameObject());
    Ref<Probe> component(probe);
    // A Ref to a derived type converts to one of its base and must go null together with it.
    Ref<Component> base(component);
    EXPECT_EQ(object.get(), &probe.gameObject());
    EXPECT_EQ(component->tag(), "p");
    EXPECT_EQ(base.get(), &probe);

    destroy(probe.gameObject());
    // Destroying only queues the object; the refs turn null when the frame ends.
    step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(base);
    EXPECT_EQ(component.get(), nullptr);

    // The freed slots are handed out again; the old generation must not revive.
    Probe& reused = addProbe("q");
    EXPECT_FALSE(component);
    EXPECT_FALSE(object);
    EXPECT_TRUE(Ref<Probe>(reused));
}

TEST_F(RefTest, NullAndReset)
{
    Ref<GameObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_FALSE(Ref<Probe>(nullptr));
    Ref<GameObject> object(GameObject::create("o"));
    EXPECT_TRUE(object);
    object.reset();
    EXPECT_FALSE(object);
    EXPECT_TRUE(object == empty);
}

TEST_F(RefTest, ResetDestroysEverything)
{
    Ref<Probe> probe(addProbe("p"));
    // Outside a frame the reset frees everything at once, so no step is needed.
    Engine::reset();
    EXPECT_FALSE(probe);
}

}  // namespace
