// A starship's journey drawn by the SDL backend with fixed frames, in a game launched as the title launches one: a
// ship with two of the colony's civs lifts off between the cinematic borders, the screen goes to its destination,
// a click on a deposit there lands it. Recorded and replayed, every frame of the replay is the recording's.
#include "game/GameManager.h"
#include "hud/UIManager.h"
#include "model/ArtificialStructure.h"
#include "model/Civ.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "planet/SpaceShipView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using SN = Constants::STRUCTURE_NAMES;
using STATE = ControleManager::CONTROL_STATE;

// Length of one frame step in seconds; the waits below divide a duration by it to get a whole
// number of frames.
constexpr float FRAME = scenerun::SdlGameSession::FRAME;

// Looks up the planet on screen at the moment of the call. After the journey the same index
// therefore names a slot of the destination, no longer one of the home planet. The index is not
// checked, so callers stay below slots.size().
Slot& slotAt(int pIndex)
{
    return *PlanetView::Instance->planet()->slots[static_cast<std::size_t>(pIndex)];
}

// Projects the slot's collider, the part a click has to hit, through the main camera. The result
// holds only for the camera's present position, so wait until it stands still before tapping
// there.
engine::Vec2 onScreen(int pIndex)
{
    const engine::Vec3 at =
        PlanetView::Instance->slotViewAt(pIndex)->transform().find(SlotView::COLLIDER_NAME)->position();
    return MainCamera::Instance->camera->worldToScreenPoint(at);
}

class StarshipJourneyRunTest : public scenerun::DigestedSceneTest {
protected:
    // The flag is static and outlives the test. Should prepare() leave by an exception while it is
    // on, later tests would build for free unless it were cleared here.
    void TearDown() override
    {
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        SdlSceneTest::TearDown();
    }

    // Pictures are written in the recording pass only, so a replay leaves them as they were.
    void shot(const char* pName)
    {
        if (mMode == Mode::Record) {
            EXPECT_TRUE(scenerun::SdlGameSession::screenshot(mFolder / (std::string(pName) + ".png"))) << pName;
        }
    }

    // A finished ship on an empty slot of the first planet with two of its civs, bound for a free planet.
    StarshipStructure* prepare()
    {
        Planet& home = *PlanetView::Instance->planet();
        int place = -1;
        for (int i = 0; i < static_cast<int>(home.slots.size()) && place < 0; ++i) {
            if (!slotAt(i).hasStructure() && slotAt(i).listOfAffectedCiv.empty()) {
                place = i;
            }
        }
        if (place < 0) {
            ADD_FAILURE() << "no room for the ship";
            return nullptr;
        }
        // Counts on addAResident putting the new civ among the free ones; without that the loop
        // would not end.
        while (home.listOfFreeCiv.size() < 2) {
            home.addAResident(std::make_unique<Civ>(Constants::CIV_TYPES::PANDA), true);
        }
        // The slot and its view each hold their own visibility, and both are set before the view
        // is asked to build.
        slotAt(place).isVisibleByPlayer = true;
        PlanetView::Instance->slotViewAt(place)->setVisibleByPlayer(true);
        // Building is free for this one call only, so the rest of the journey runs under the
        // normal costs.
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = true;
        EXPECT_TRUE(PlanetView::Instance->slotViewAt(place)->construct(SN::SHIP, 1));
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        auto& ship = dynamic_cast<StarshipStructure&>(*slotAt(place).structure);
        ship.construct();
        // The front of the list is read anew on each pass. The second pass gets a different civ
        // only because boarding takes the first one off the free list.
        for (int i = 0; i < 2; ++i) {
            Civ& civ = *home.listOfFreeCiv.front();
            PlanetView::Instance->slotViewAt(place)->addACiv(*PlanetView::Instance->getCivView(civ), false);
        }
        for (const auto& other : GameInfo::Instance()->CurrentSolarSystem()->planets) {
            // The last condition keeps the first match: once a destination is set, later free
            // planets are passed over.
            if (other.get() != &home && !other->faction && !ship.DestinationPlanet()) {
                ship.setDestinationPlanet(other.get());
            }
        }
        mHome = place;
        // Null when every other planet already has a faction; journey() stops on that.
        return ship.DestinationPlanet() ? &ship : nullptr;
    }

    // Follows the control state through LAUNCH_SHIP, MUST_LAND_A_SHIP, DURING_TRANSITION and
    // NORMAL. A failed ASSERT leaves this method at once, because each stage needs the one before
    // it.
    void journey()
    {
        StarshipStructure* ship = prepare();
        ASSERT_NE(ship, nullptr);
        Planet* destination = ship->DestinationPlanet();
        frames(30);
        // The view has to be found now, while the home planet is on screen; mHome would mean
        // another planet's slot later.
        auto& lifting = dynamic_cast<SpaceShipView&>(*PlanetView::Instance->slotViewAt(mHome)->structureView());
        lifting.launch();
        ASSERT_EQ(ControleManager::Instance->ControlState(), STATE::LAUNCH_SHIP);
        // Two seconds of game time at half speed: the ship has begun to rise, its crew in the seats.
        frames(static_cast<int>(2 / SpaceShipView::LAUNCH_TIME_SCALE / FRAME));
        EXPECT_TRUE(UIManager::Instance->isInCinematicMode());
        shot("starship_rise");

        ASSERT_TRUE(until([&] { return PlanetView::Instance->planet() == destination; }, 6))
            << "the destination comes on screen";
        // The null test lets the wait go on while there is no camera. Positions taken from a
        // moving camera would be stale by the time of the tap.
        ASSERT_TRUE(until([] { return MainCamera::Instance && !MainCamera::Instance->isMoving; }, 3));
        frames(60);
        ASSERT_EQ(ControleManager::Instance->ControlState(), STATE::MUST_LAND_A_SHIP);
        shot("starship_choose_slot");

        int deposit = -1;
        for (int i = 0; i < static_cast<int>(destination->slots.size()) && deposit < 0; ++i) {
            const engine::Vec2 at = onScreen(i);
            // Keeps the tap well inside the window. The bounds are exclusive: x = 81 passes, x =
            // 80 and x = 640 do not.
            const bool onPhone = at.x > 80 && at.x < 640 && at.y > 200 && at.y < 1000;
            if (onPhone && slotAt(i).hasStructure() && slotAt(i).structure->isNatural()) {
                deposit = i;
            }
        }
        ASSERT_GE(deposit, 0) << "a deposit on screen";
        tapAt(onScreen(deposit));
        EXPECT_EQ(ControleManager::Instance->ControlState(), STATE::DURING_TRANSITION) << "the click lands the ship";
        frames(static_cast<int>(1.5f / FRAME));
        shot("starship_descent");
        ASSERT_TRUE(until([] { return ControleManager::Instance->ControlState() == STATE::NORMAL; }, 3));
        frames(90);
        // Compares pointers: the very ship that took off must now stand in the deposit's slot, not
        // a new one like it.
        EXPECT_EQ(slotAt(deposit).structure.get(), ship);
        EXPECT_TRUE(GameInfo::Instance()->isColonized(*destination));
        EXPECT_FALSE(UIManager::Instance->isInCinematicMode());
        shot("starship_landed");
    }

    int mHome = -1;
};

}  // namespace

TEST_F(StarshipJourneyRunTest, TheJourneyDrawsTheRiseAndTheLandedColonyAndReplaysToTheSameFrames)
{
    // The lambda is run for the recording and again for the replay, so journey() must set up all
    // it needs itself; prepare() overwrites mHome each time.
    expectReplayedFrames(7, scenerun::Start::NewGame, [this] { journey(); });
}
