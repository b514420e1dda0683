// The slots drawn by the SDL backend: a worker carried from the forest over the farm, which offers it a place, and
// the whole move recorded and replayed to the very same frames.
#include "app/GameScene.h"
#include "model/ArtificialStructure.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "planet/SlotSeletectHelperView.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using SN = Constants::STRUCTURE_NAMES;
using STATE = ControleManager::CONTROL_STATE;

constexpr float FRAME = 1.f / 60;
// Pressed on the forest on frame 5 and held past the pick-up delay, carried to the farm over frames 15 to 30,
// let go on frame 36.
constexpr std::uint64_t PRESS = 5;
// Ten frames after the press, a sixth of a second, during which the finger stays still.
constexpr std::uint64_t CARRY_FROM = 15;
constexpr std::uint64_t CARRY_TO = 30;
// Six frames after the finger has reached the farm, so the farm is under it for a while before it
// lets go.
constexpr std::uint64_t RELEASE = 36;
// Lies between CARRY_TO and RELEASE: the run ends with the worker still held over the farm.
constexpr std::uint64_t HELD_FRAMES = 32;
// Leaves twelve frames after the release for the worker to settle at the farm.
constexpr std::uint64_t MOVE_FRAMES = 48;

Slot& slotAt(int pIndex)
{
    return *PlanetView::Instance->planet()->slots[static_cast<std::size_t>(pIndex)];
}

// Where the finger touches a slot on screen now.
engine::Vec2 onScreen(int pIndex)
{
    // The touch area's position goes through the camera as it is now, so the result is good only
    // for the current frame.
    SlotView& view = *PlanetView::Instance->slotViewAt(pIndex);
    const engine::Vec3 at = view.transform().find(SlotView::COLLIDER_NAME)->position();
    return MainCamera::Instance->camera->worldToScreenPoint(at);
}

class SlotSceneRunTest : public scenerun::SdlSceneTest {
protected:
    enum class Mode { Record, Replay };

    void TearDown() override
    {
        // Also cleared here because a failed assertion in prepare() can leave it before the flag
        // is set back, and the flag is global to all tests.
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        SdlSceneTest::TearDown();
    }

    // The first planet with two workers on its forest and a finished farm with room for them nearby.
    void prepare()
    {
        Planet& planet = *PlanetView::Instance->planet();
        const int size = static_cast<int>(planet.slots.size());
        // Stops at the first visible forest; the index must be negative on entry for the search to
        // run at all.
        for (int i = 0; i < size && mForest < 0; ++i) {
            if (slotAt(i).isVisibleByPlayer && slotAt(i).structureName == SN::NAT_FOREST) {
                mForest = i;
            }
        }
        ASSERT_GE(mForest, 0);
        // The nearest empty slot two or more places away, so that the carry crosses another slot.
        for (int step = 2; step < size && mFarm < 0; ++step) {
            // Looks the same distance to both sides, wrapping round the planet. With 12 slots and
            // the forest at 1, step 2 tries 3 and then 11; adding the size keeps the second from
            // going negative.
            for (const int i : {(mForest + step) % size, (mForest - step + size) % size}) {
                if (mFarm < 0 && !slotAt(i).hasStructure() && slotAt(i).listOfAffectedCiv.empty()) {
                    mFarm = i;
                }
            }
        }
        ASSERT_GE(mFarm, 0);
        // The chosen slot may still be hidden, and visibility is set on the model and on its view
        // separately.
        slotAt(mFarm).isVisibleByPlayer = true;
        PlanetView::Instance->slotViewAt(mFarm)->setVisibleByPlayer(true);
        // Structures are free for this one call, so the farm does not depend on the starting
        // stock.
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = true;
        ASSERT_TRUE(PlanetView::Instance->slotViewAt(mFarm)->construct(SN::BASIC_FARM, 1));
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        // Completes the building at once, since the farm has to be finished to offer places.
        dynamic_cast<ArtificialStructure&>(*slotAt(mFarm).structure).construct();
        ASSERT_GE(planet.listOfFreeCiv.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            // Taking the front twice gives two different workers because an assigned one leaves
            // the free list.
            Civ& civ = *planet.listOfFreeCiv.front();
            PlanetView::Instance->slotViewAt(mForest)->addACiv(*PlanetView::Instance->getCivView(civ), false);
        }
    }

    // Pushes the input due on one frame, before that frame is drawn. Frames between the end of the
    // carry and the release, and those after it, push nothing.
    void gesture(std::uint64_t pFrame)
    {
        if (pFrame == PRESS) {
            mFrom = onScreen(mForest);
            scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, mFrom);
        } else if (pFrame > PRESS && pFrame < CARRY_FROM) {
            // Repeats the starting point, so the press is held without moving until the pick-up
            // delay has passed.
            scenerun::pushMouse(SDL_MOUSEMOTION, mFrom);
        } else if (pFrame >= CARRY_FROM && pFrame <= CARRY_TO) {
            // Runs from 0 on frame 15 to 1 on frame 30; frame 21 gives 6 / 15, or 0.4 of the way.
            // The farm's place is read anew each time, while the start stays where the press was.
            const float share = static_cast<float>(pFrame - CARRY_FROM) / static_cast<float>(CARRY_TO - CARRY_FROM);
            const engine::Vec2 to = onScreen(mFarm);
            scenerun::pushMouse(SDL_MOUSEMOTION,
                                {mFrom.x + (to.x - mFrom.x) * share, mFrom.y + (to.y - mFrom.y) * share});
        } else if (pFrame == RELEASE) {
            scenerun::pushMouse(SDL_MOUSEBUTTONUP, onScreen(mFarm));
        }
    }

    // A seeded new game prepared and drawn for pFrames fixed frames, the gesture pushed or replayed, pEachFrame run
    // after each frame; the last frame's bytes.
    std::string session(Mode pMode, const std::string& pName, std::uint64_t pFrames,
                        const std::function<void(std::uint64_t)>& pEachFrame = {})
    {
        // One test calls this several times, and prepare() searches only while these are negative.
        mForest = -1;
        mFarm = -1;
        // The recording is named after the part before the underscore: "move_live", "move_first"
        // and "move_second" share move.txt, so both replays read what the live run wrote.
        scenerun::SdlGameSession run(mFolder, 5,
                                     pMode == Mode::Record ? scenerun::Input::Record : scenerun::Input::Replay,
                                     mFolder / (pName.substr(0, pName.find('_')) + ".txt"));
        if (!run.started()) {
            ADD_FAILURE() << "no backend";
            return {};
        }
        // Done for replays too, as the recorded input needs the same forest, farm and workers to
        // act on.
        prepare();
        for (std::uint64_t frame = 1; frame <= pFrames; ++frame) {
            // A replay takes its input from the file, so the gesture is pushed only while
            // recording.
            if (pMode == Mode::Record && (frame != RELEASE || pFrames >= MOVE_FRAMES)) {
                gesture(frame);
            }
            engine::Engine::frame(FRAME);
            if (pEachFrame) {
                pEachFrame(frame);
            }
        }
        const fs::path shot = mFolder / (pName + ".png");
        EXPECT_TRUE(run.screenshot(shot));
        return scenerun::readAll(shot);
    }

    int mForest = -1;
    int mFarm = -1;
    engine::Vec2 mFrom;
};

}  // namespace

TEST_F(SlotSceneRunTest, ACivCarriedOverTheFarmIsOfferedAPlace)
{
    STATE state = STATE::NORMAL;
    engine::Color marker;
    engine::Color offered;
    bool markerShown = false;
    // The values are copied out after each frame because the game ends with session(). What
    // remains for the checks below is the state on frame 32.
    const std::string held = session(Mode::Record, "held_over_farm", HELD_FRAMES, [&](std::uint64_t) {
        state = ControleManager::Instance->ControlState();
        const SlotSeletectHelperView* helper = ControleManager::Instance->selectedSlotHelperView;
        ASSERT_NE(helper, nullptr);
        markerShown = helper->gameObject().activeSelf();
        marker = helper->spriteRenderer->color();
        // The second colour is the one the marker should have over a slot with a free place.
        offered = helper->colors[1];
    });
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(state, STATE::DRAG_CIV);
    EXPECT_TRUE(markerShown);
    EXPECT_EQ(marker, offered);
}

TEST_F(SlotSceneRunTest, AWorkerMovedFromTheForestToTheFarmReplaysToTheSameFrames)
{
    std::size_t onForest = 0;
    std::size_t onFarm = 0;
    const auto count = [&](std::uint64_t pFrame) {
        // Counted on the last frame, while the planet still exists.
        if (pFrame == MOVE_FRAMES) {
            onForest = slotAt(mForest).listOfAffectedCiv.size();
            onFarm = slotAt(mFarm).listOfAffectedCiv.size();
        }
    };
    const std::string live = session(Mode::Record, "move_live", MOVE_FRAMES, count);
    EXPECT_EQ(onForest, 1u);
    EXPECT_EQ(onFarm, 1u);
    // Cleared so that the counts of the live run cannot satisfy the check on the replay.
    onForest = onFarm = 0;
    const std::string first = session(Mode::Replay, "move_first", MOVE_FRAMES, count);
    EXPECT_EQ(onFarm, 1u) << "the replay moves the worker too";
    const std::string second = session(Mode::Replay, "move_second", MOVE_FRAMES);
    ASSERT_FALSE(first.empty());
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of two whole
    // pictures.
    EXPECT_TRUE(first == second) << "two replays differ";
    EXPECT_TRUE(first == live) << "the replay differs from the session it recorded";
}
