/*
 * Checks how a civ is picked up, carried and let go on the planet. A drag starts with
 * SelectCivView, or with DragFromSlotView from a focused slot; dragCivStep then takes the point
 * under the finger and a flag that is true when the civ is released. Results are read from the
 * civ's ParentSlot, the selected civ and slot views, and the buttons of the home ring. The last
 * two tests cover the ring's refresh after a drop, and which kinds of slot keep a settler.
 */
#include "hud/CircleHomeMenu.h"
#include "hud/CivMenuButton.h"
#include "model/Civ.h"
#include "planet/CivView.h"
#include "planet/PlanetSceneTest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "ports/HudPort.h"
#include "support/SoundLog.h"

#include <cmath>
#include <functional>
#include <string>

namespace planettest {
namespace {

class CivDragTest : public PlanetSceneTest {
protected:
    // A slot of no structure holding three civs.
    int workedSlot()
    {
        for (int index = 0; index < planet().size; ++index) {
            Slot& slot = *planet().slots[static_cast<std::size_t>(index)];
            if (!slot.hasStructure()) {
                // Counts on addAResident to lengthen the list each time; a planet that already has
                // three civs gets no more.
                while (static_cast<int>(planet().listOfCiv.size()) < 3) {
                    planet().addAResident();
                }
                for (int civ = 0; civ < 3; ++civ) {
                    // Added in list order, so the third civ is the last on the slot, the one an
                    // outward drag should take.
                    planet().addACiv(slot, *planet().listOfCiv[static_cast<std::size_t>(civ)]);
                }
                return index;
            }
        }
        // ASSERT macros return nothing and cannot be used in a function that returns an int. This
        // one marks the test as failed and goes on, and 0 is still a usable index.
        ADD_FAILURE() << "no empty slot";
        return 0;
    }
    // The point on the line from the centre through the slot's anchor, that far from the centre beyond it.
    static engine::Vec2 pastAnchor(SlotView& pSlot, float pBeyond)
    {
        const engine::Vec3 anchor = pSlot.structPositions()->position();
        const float length = std::hypot(anchor.x, anchor.y);
        // Scales the anchor from the origin, which is taken as the planet's centre, so the anchor
        // must not lie there. An anchor at (3, 4) has length 5; with 0.2 beyond, the scale is 1.04
        // and the point (3.12, 4.16). A negative distance gives a point on the inner side.
        const float scale = (length + pBeyond) / length;
        return {anchor.x * scale, anchor.y * scale};
    }
    static engine::Vec2 at(SlotView& pSlot)
    {
        // Aims at the slot's collider child, not at the slot's own origin. The child must exist,
        // as its position is read at once.
        const engine::Vec3 where = pSlot.transform().find(SlotView::COLLIDER_NAME)->position();
        return {where.x, where.y};
    }
};

TEST_F(CivDragTest, ADragOutwardPastTheAnchorOfAFocusedSlotTakesItsLastCiv)
{
    const int index = workedSlot();
    SlotView& slot = slotView(index);
    Slot& model = *planet().slots[static_cast<std::size_t>(index)];
    ASSERT_EQ(model.listOfAffectedCiv.size(), 3u);
    // Remembered before the drag, which may take the civ out of this list.
    Civ* third = model.listOfAffectedCiv.back();

    SlotMenu::Instance->selectSlot(slot);
    ASSERT_EQ(control().ControlState(), STATE::SLOT_FOCUS);
    // Stops 0.2 short of the anchor, so the focus, the open menu and the empty selection must all
    // survive. The next call differs just by being 0.2 past it.
    control().DragFromSlotView(slot, pastAnchor(slot, -0.2f));
    EXPECT_EQ(control().ControlState(), STATE::SLOT_FOCUS) << "inside the anchor nothing happens";
    EXPECT_TRUE(SlotMenu::Instance->isOpen());
    EXPECT_EQ(control().SelectedCivView(), nullptr);

    control().DragFromSlotView(slot, pastAnchor(slot, 0.2f));
    EXPECT_FALSE(SlotMenu::Instance->isOpen()) << "the menu closes";
    EXPECT_EQ(control().ControlState(), STATE::DRAG_CIV);
    ASSERT_NE(control().SelectedCivView(), nullptr);
    EXPECT_EQ(control().SelectedCivView()->civ(), third);
}

TEST_F(CivDragTest, OneClickPerChangeOfSlotUnderTheDraggedCiv)
{
    // Has to exist before the drag begins, so that it hears every click of the path.
    const fakes::SoundLog sounds;
    CivView& civ = *view().getCivView(*planet().listOfCiv.front());
    control().SelectCivView(civ);
    ASSERT_EQ(control().ControlState(), STATE::DRAG_CIV);
    SlotView& a = slotView(3);
    SlotView& b = slotView(4);
    // Entering a clicks once, staying on it is silent, and b clicks again. The centre is off the
    // slots and silent, but it clears the selection, so coming back to b makes the third click.
    const engine::Vec2 path[] = {at(a), at(a), at(b), {0, 0}, at(b)};
    for (const engine::Vec2 point : path) {
        control().dragCivStep(point, false);
    }
    EXPECT_EQ(sounds.played(SoundManager::SOUND_ID::CLICK), 3);
    EXPECT_EQ(control().SelectedSlotView(), &b);
    EXPECT_TRUE(b.selected);
    EXPECT_FALSE(a.selected);
}

TEST_F(CivDragTest, ACivCarriedOffASlotOntoThePlanetsBodyGetsTheFreeCivButtonsFeedback)
{
    CivMenuButton& button = *SlotMenu::Instance->homeMenuButtons->freeCivMenuButton;
    engine::GameObject& background = button.bgFreeCiv->gameObject();
    // Taken before the drag, as the reference for telling whether the feedback has changed the
    // background's height.
    const float rest = background.transform().localScale().y;
    const auto squashed = [&background, rest] { return background.transform().localScale().y != rest; };
    control().SelectCivView(*view().getCivView(*planet().listOfCiv.front()));
    // Reaching the body without having been over a slot must give no feedback. Only the step from
    // slot 3 back to the centre, below, counts as carrying the civ off a slot.
    control().dragCivStep({0, 0}, false);
    EXPECT_FALSE(squashed()) << "straight onto the body, off no slot";
    control().dragCivStep(at(slotView(3)), false);
    control().dragCivStep({0, 0}, false);
    EXPECT_TRUE(background.activeSelf());
    // Nine tenths of the background's own scale (1), then punched: never a column many times its size.
    EXPECT_FLOAT_EQ(background.transform().localScale().y, 0.9f) << "squashed, then punched";
    EXPECT_FALSE(slotView(3).selected);
    EXPECT_EQ(control().SelectedSlotView(), nullptr);
}

TEST_F(CivDragTest, ACivLetGoOverThePlanetStaysFreeAndTheHomeButtonShows)
{
    Civ& civ = *planet().listOfCiv.front();
    // May be null for a free civ; what matters is that letting go over the body leaves it as it
    // was.
    Slot* before = civ.ParentSlot();
    CivView& civView = *view().getCivView(civ);
    control().SelectCivView(civView);
    // Hidden first, so that finding it active at the end proves that the release brought it back.
    SlotMenu::Instance->displayHomeMenuButton(false);
    // A running count, so the test compares it with its value before the drop instead of with a
    // fixed number.
    const int relays = SlotMenu::Instance->freeCivRelays;
    control().dragCivStep(at(slotView(3)), false);
    control().dragCivStep({0, 0}, true);
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
    EXPECT_EQ(control().SelectedSlotView(), nullptr);
    EXPECT_EQ(civ.ParentSlot(), before);
    // A drop that a slot takes clears the selected civ view, so a view still set here means that
    // no slot took the civ.
    EXPECT_EQ(control().SelectedCivView(), &civView) << "not placed";
    EXPECT_EQ(SlotMenu::Instance->freeCivRelays, relays + 1);
    frame();
    EXPECT_TRUE(SlotMenu::Instance->homeMenuButtons->gameObject().activeSelf());
}

TEST_F(CivDragTest, ACivDroppedOnAVisibleSlotIsTakenThereAndNotOnAHiddenOne)
{
    // An empty slot takes the drop but has nothing to work, so the civ comes free again; a building site keeps it.
    Civ& civ = *planet().listOfCiv.front();
    struct Case {
        const char* name;
        bool visible;
        bool site;
        // Whether the slot accepted the drop, seen by the civ's selection being cleared; works
        // says whether the civ then stays on the slot. The empty slot is where the two differ.
        bool taken;
        bool works;
    };
    for (const Case c :
         {Case{"hidden", false, false, false, false}, Case{"visible and empty", true, false, true, false},
          Case{"a visible site", true, true, true, true}}) {
        SCOPED_TRACE(c.name);
        int index = 0;
        // Searched again for each case. The first two cases build nothing and so share a slot,
        // which the third then builds on.
        while (planet().slots[static_cast<std::size_t>(index)]->hasStructure()) {
            ++index;
        }
        Slot& slot = *planet().slots[static_cast<std::size_t>(index)];
        slot.isVisibleByPlayer = c.visible;
        if (c.site) {
            ASSERT_TRUE(slotView(index).construct(Constants::STRUCTURE_NAMES::BASIC_FARM, 1));
        }
        control().SelectCivView(*view().getCivView(civ));
        // One step with the release flag does both things: it brings the civ over the slot and
        // lets it go there.
        control().dragCivStep(at(slotView(index)), true);
        EXPECT_EQ(control().SelectedCivView() == nullptr, c.taken);
        EXPECT_EQ(civ.ParentSlot() == &slot, c.works);
    }
}

TEST_F(CivDragTest, ACivDroppedOnASiteRefreshesTheHomeRingThroughTheSlotMenuWithNoPortToTheHud)
{
    // The HUD's port is the core's way to the ring, not a view's.
    engine::destroy(*engine::findObject("HudAdapter"));
    // Gives the destruction a frame to take effect before the port is checked.
    frame();
    ASSERT_EQ(HudPort::current(), nullptr);
    // Makes room above the present population, so that the residents added below fit.
    planet().setNbHumanCapacity(planet().nbHuman + 10);
    // Two free civs are needed: one goes to the site and the other stays free, so the button has a
    // free civ to show in place of the message.
    while (planet().listOfFreeCiv.size() < 2) {
        planet().addAResident();
    }
    int index = 0;
    while (planet().slots[static_cast<std::size_t>(index)]->hasStructure()) {
        ++index;
    }
    Slot& slot = *planet().slots[static_cast<std::size_t>(index)];
    slot.isVisibleByPlayer = true;
    ASSERT_TRUE(slotView(index).construct(Constants::STRUCTURE_NAMES::BASIC_FARM, 1));
    SlotMenu::Instance->showHomeMenu();
    frame();
    CircleHomeMenu& home = *SlotMenu::Instance->homeMenuButtons;
    ASSERT_TRUE(home.gameObject().activeInHierarchy());
    // Both halves of the ring left as a change it does not follow would leave them.
    home.humanText->setText("stale");
    home.freeCivMenuButton->DisplayMessage("BUILD_MORE_HOUSES");

    Civ& civ = *planet().listOfFreeCiv.front();
    // Calls the slot view directly, without a drag, so the refresh checked below has to come from
    // this call.
    slotView(index).addACiv(*view().getCivView(civ), false);

    EXPECT_EQ(civ.ParentSlot(), &slot);
    EXPECT_EQ(home.humanText->text(),
              std::to_string(planet().nbHuman) + "/" + std::to_string(planet().getNbHumanCapacityWithBonus()));
    EXPECT_FALSE(home.freeCivMenuButton->buildMoreHousesMessages->gameObject().activeSelf())
        << "the free civs shown again";
}

// What the tutorial's first hint tells the player: a forest, another deposit and a building site put a dropped
// settler to work; a slot with nothing on it sends it back.
TEST_F(CivDragTest, ASettlerDroppedOnAForestADepositOrASiteWorksThere)
{
    using Name = Constants::STRUCTURE_NAMES;
    // Returns the index of the first slot that fits, or -1 if none does. The callers assert that
    // the result is not negative before using it as an index.
    const auto slotWith = [&](const std::function<bool(const Slot&)>& pWanted) {
        for (int index = 0; index < planet().size; ++index) {
            const Slot& slot = *planet().slots[static_cast<std::size_t>(index)];
            if (pWanted(slot)) {
                return index;
            }
        }
        return -1;
    };
    const auto hasRoom = [](const Slot& pSlot) {
        // The order matters: the structure is read only once the slot is known to have one.
        return pSlot.hasStructure() && pSlot.structure->hasRoomForNewWorker();
    };
    const int forest =
        slotWith([&](const Slot& pSlot) { return hasRoom(pSlot) && pSlot.structureName == Name::NAT_FOREST; });
    // A natural structure other than a forest, with room for a worker, so the case does not repeat
    // the one above.
    const int deposit = slotWith([&](const Slot& pSlot) {
        return hasRoom(pSlot) && pSlot.structureName != Name::NAT_FOREST && pSlot.structure->isNatural();
    });
    // The first empty slot takes the farm, as a player's first would.
    const int site = slotWith([](const Slot& pSlot) { return !pSlot.hasStructure(); });
    ASSERT_GE(forest, 0);
    ASSERT_GE(deposit, 0);
    ASSERT_GE(site, 0);
    planet().slots[static_cast<std::size_t>(site)]->isVisibleByPlayer = true;
    ASSERT_TRUE(slotView(site).construct(Name::BASIC_FARM, 1));
    // Looked up after the farm is built; searched earlier, it would return the building site
    // itself.
    const int empty = slotWith([](const Slot& pSlot) { return !pSlot.hasStructure(); });
    ASSERT_GE(empty, 0);
    struct Case {
        const char* name;
        int slot;
        bool works;
    };
    for (const Case c : {Case{"a forest", forest, true}, Case{"a deposit", deposit, true},
                         Case{"a building site", site, true}, Case{"an empty slot", empty, false}}) {
        SCOPED_TRACE(c.name);
        // Earlier cases put civs to work and may leave none free. The capacity then goes up by
        // one, so that the new resident has a place.
        if (!planet().getAFreeCiv()) {
            planet().setNbHumanCapacity(planet().nbHuman + 1);
            planet().addAResident();
        }
        Civ* civ = planet().getAFreeCiv();
        ASSERT_NE(civ, nullptr);
        Slot& slot = *planet().slots[static_cast<std::size_t>(c.slot)];
        slot.isVisibleByPlayer = true;
        control().SelectCivView(*view().getCivView(*civ));
        control().dragCivStep(at(slotView(c.slot)), true);
        EXPECT_EQ(civ->ParentSlot() == &slot, c.works);
        // For the empty slot the check above only says that the civ is not there; this one also
        // rules out its having landed on another slot.
        EXPECT_EQ(civ->ParentSlot() == nullptr, !c.works) << "sent back free";
    }
}

}  // namespace
}  // namespace planettest
