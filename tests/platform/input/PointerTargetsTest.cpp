/*
 * Checks which object hears the pointer and in what order its calls come. A test places colliders
 * with listeners in the world, injects events at the screen pixels above them and compares the
 * calls written to one shared list. The highest priority under the pointer wins, and the object
 * that was pressed keeps getting drags and the release wherever the pointer goes. Hovering is
 * followed separately, through enter and exit. The last tests cover a fade that blocks everything
 * and handlers that destroy their object or throw.
 */
#include "InputTestSupport.h"

#include "platform/core/Log.h"
#include "platform/input/PointerHandler.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/FadeOverlay.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Heard = std::vector<std::string>;

// Records "<object> <call>" for every pointer call it gets.
class Listener : public Component, public PointerHandler {
public:
    // The list belongs to the fixture and has to outlive the listener. It does, as TearDown resets
    // the engine before the fixture's members go.
    explicit Listener(Heard& pHeard) : mHeard(&pHeard) {}
    std::function<void()> onDownDo;

    void onPointerDown() override
    {
        // Noted before the callback runs, because that may destroy this object, whose name the
        // note needs, or throw.
        note("down");
        if (onDownDo) {
            onDownDo();
        }
    }
    void onPointerDrag() override { note("drag"); }
    void onPointerUp() override { note("up"); }
    void onPointerUpAsButton() override { note("tap"); }
    void onPointerEnter() override { note("enter"); }
    void onPointerExit() override { note("exit"); }

private:
    void note(const char* pCall) { mHeard->push_back(gameObject().name() + " " + pCall); }
    Heard* mHeard = nullptr;
};

class PointerTargetsTest : public inputtest::InputTest {
protected:
    // Builds an object with a sensor box of the given size in world units around pAt. The
    // listeners share one list, so the order of calls between objects can be checked too.
    Listener& target(const char* pName, Vec2 pAt, Vec2 pSize, int pPriority)
    {
        GameObject& object = GameObject::create(pName);
        object.transform().setPosition({pAt.x, pAt.y, 0});
        auto& collider = object.addComponent<BoxCollider2D>();
        collider.setSize(pSize);
        collider.setSensor(true);
        collider.setPriority(pPriority);
        return object.addComponent<Listener>(heard);
    }
    // Empties the list as it hands it over, so an expectation covers just the calls since the last
    // take().
    Heard take() { return std::exchange(heard, {}); }

    Heard heard;
};

TEST_F(PointerTargetsTest, ATapOnASlotGoesDownDragsAndEndsAsATap)
{
    target("Slot", {0, 0}, {1, 1}, 1);
    const Vec2 on = screenAt({0.2f, 0});
    frameWith({InputEvent::down(1, on)});
    EXPECT_EQ(take(), (Heard{"Slot enter", "Slot down"}));
    // The second frame has no event at all, yet the held object still gets its drag.
    frameWith({InputEvent::move(1, screenAt({0.3f, 0}))});
    frame();
    EXPECT_EQ(take(), (Heard{"Slot drag", "Slot drag"})) << "a drag every frame while held";
    // The release comes over the slot, so a tap follows the up; no drag is sent in this frame.
    frameWith({InputEvent::up(1, screenAt({0.3f, 0}))});
    EXPECT_EQ(take(), (Heard{"Slot up", "Slot tap", "Slot exit"})) << "a lifted finger is over nothing";
}

TEST_F(PointerTargetsTest, AReleaseElsewhereIsAnUpButNoTap)
{
    target("Slot", {0, 0}, {1, 1}, 1);
    frameWith({InputEvent::down(InputEvent::MOUSE, screenAt({0, 0}))});
    // World x 3 is far outside the slot, which reaches to 0.5. It hears the exit but still gets
    // the drag, as it was the one pressed.
    frameWith({InputEvent::move(InputEvent::MOUSE, screenAt({3, 0}))});
    EXPECT_EQ(take(), (Heard{"Slot enter", "Slot down", "Slot exit", "Slot drag"}));
    frameWith({InputEvent::up(InputEvent::MOUSE, screenAt({3, 0}))});
    EXPECT_EQ(take(), (Heard{"Slot up"}));
    // The mouse still hovers: coming back over the slot enters it.
    frameWith({InputEvent::move(InputEvent::MOUSE, screenAt({0, 0}))});
    EXPECT_EQ(take(), (Heard{"Slot enter"}));
}

TEST_F(PointerTargetsTest, TheTopmostColliderByPriorityHearsIt)
{
    target("PlanetView", {0, 0}, {8, 8}, 0);
    target("Slot", {0, 0}, {1, 1}, 1);
    target("Crate", {0, 0}, {0.5f, 0.5f}, 4);
    // The crate reaches to 0.25, the slot to 0.5 and the planet to 4 from the centre, so x at 0,
    // 0.4 and 3 finds a different one on top each time. A down and up in one frame still give the
    // whole sequence.
    frameWith({InputEvent::down(1, screenAt({0, 0})), InputEvent::up(1, screenAt({0, 0}))});
    frameWith({InputEvent::down(1, screenAt({0.4f, 0})), InputEvent::up(1, screenAt({0.4f, 0}))});
    frameWith({InputEvent::down(1, screenAt({3, 0})), InputEvent::up(1, screenAt({3, 0}))});
    EXPECT_EQ(take(), (Heard{"Crate enter", "Crate down", "Crate up", "Crate tap", "Crate exit", "Slot enter",
                             "Slot down", "Slot up", "Slot tap", "Slot exit", "PlanetView enter", "PlanetView down",
                             "PlanetView up", "PlanetView tap", "PlanetView exit"}));
}

TEST_F(PointerTargetsTest, NothingIsPressedThroughAFade)
{
    target("Slot", {0, 0}, {1, 1}, 1);
    FadeOverlay& fade = GameObject::create("fade").addComponent<FadeOverlay>();
    fade.setColor({0, 0, 0, 1});
    // The up is part of the frame so that no finger stays down when the fade clears and the next
    // press is made.
    frameWith({InputEvent::down(1, screenAt({0, 0})), InputEvent::up(1, screenAt({0, 0}))});
    EXPECT_TRUE(take().empty());
    fade.setColor({0, 0, 0, 0});
    frameWith({InputEvent::down(1, screenAt({0, 0}))});
    EXPECT_EQ(take(), (Heard{"Slot enter", "Slot down"}));
}

TEST_F(PointerTargetsTest, AHandlerMayDestroyItsObjectOrThrow)
{
    // A crate collected on touch goes at once; a broken handler is reported and input goes on.
    Listener& crate = target("Crate", {0, 0}, {1, 1}, 4);
    // The object goes during its own down call, so the release in the later frame finds nobody to
    // tell: no up, tap or exit is heard.
    crate.onDownDo = [&crate] { destroy(crate.gameObject()); };
    Listener& broken = target("Broken", {3, 0}, {1, 1}, 0);
    broken.onDownDo = [] { throw std::runtime_error("no view"); };
    LogCapture log;
    frameWith({InputEvent::down(1, screenAt({0, 0}))});
    frameWith({InputEvent::up(1, screenAt({0, 0}))});
    frameWith({InputEvent::down(1, screenAt({3, 0}))});
    EXPECT_EQ(take(), (Heard{"Crate enter", "Crate down", "Broken enter", "Broken down"}));
    EXPECT_TRUE(log.contains("no view"));
    // The throw doesn't undo the press: the object still counts as the pressed one.
    EXPECT_EQ(Input::pressedObject(), &broken.gameObject());
}

}  // namespace
