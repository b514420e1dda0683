// The HUD drawn by the SDL backend over a new game's planet: the resource bar with every resource held, a bubble
// over a slot and a flying label; a cell tapped into its name; a recorded drag swapping two cells, replayed to
// the very same frames. The frames are kept in the temporary folder as orbolith-hud-*.png to be looked at.

#include "app/GameScene.h"
#include "hud/HudScene.h"
#include "hud/ResourceCell.h"
#include "hud/ResourceCellManager.h"
#include "hud/ResourceView.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "planet/BubbleText.h"
#include "planet/FeedbackResource.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "support/SceneDriver.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

using RES = Constants::RESOURCE_TYPES;

constexpr float FRAME = 1.f / 60;
constexpr float SCALE = 1280 * 0.65f / 947;

class HudFramesTest : public scenerun::SdlSceneTest {
protected:
    using Mode = scenerun::Input;
    using EachFrame = std::function<void(std::uint64_t)>;

    // A seeded new game with the HUD over it drawn for pFrames fixed frames, pEachFrame after each; the last
    // frame's bytes, named orbolith-hud-<name>.png.
    std::string session(Mode pMode, const std::string& pName, std::uint64_t pFrames, const EachFrame& pEachFrame)
    {
        scenerun::SdlGameSession run(mFolder, 5, pMode, mFolder / "drag.txt");
        if (!run.started()) {
            ADD_FAILURE() << "no backend";
            return {};
        }
        buildHud();
        for (std::uint64_t frame = 1; frame <= pFrames; ++frame) {
            engine::Engine::frame(FRAME);
            if (pEachFrame) {
                pEachFrame(frame);
            }
        }
        const fs::path shot = mFolder / ("orbolith-hud-" + pName + ".png");
        EXPECT_TRUE(run.screenshot(shot));
        return scenerun::readAll(shot);
    }

    // Every resource held, so every icon shows, in amounts of every length.
    void buildHud()
    {
        AllResources& stock = GameInfo::Instance()->allResources;
        for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
            stock.addPrimaryResource(type, 1 + (type * 7919) % (type % 4 == 0 ? 40000 : 900));
        }
        mCanvas = &engine::UiFactory::canvas("HUD");
        mCanvas->setScaleFactor(SCALE);
        // Over the scene's own HUD, so that touches reach this bar.
        mCanvas->setSortingOrder(HudScene::OVERLAY_ORDER + 1);
        mBar = &ResourceView::build(mCanvas->transform());
    }

    // The screen point (y down) of a cell's middle; the bar's layout is made on the first frame.
    engine::Vec2 cellCentre(int pIndex) const
    {
        const ResourceCell& cell = *mBar->resourceCellManager->resourceTypeCells[static_cast<std::size_t>(pIndex)];
        const auto corners = cell.bgImage->rectTransform().worldCorners();
        return {(corners[0].x + corners[2].x) / 2, 1280 - (corners[0].y + corners[2].y) / 2};
    }

    engine::Canvas* mCanvas = nullptr;
    ResourceView* mBar = nullptr;
};

TEST_F(HudFramesTest, ThePlanetWithTheBarABubbleAndAFlyingLabel)
{
    BubbleText* bubble = nullptr;
    FeedbackResource* flying = nullptr;
    const std::string shot = session(Mode::Live, "planet", 60, [&](std::uint64_t pFrame) {
        if (pFrame == 2) {
            // The slot nearest the top of the planet.
            SlotView* top = nullptr;
            for (SlotView* slot : PlanetView::Instance->ArrayOfSlots()) {
                if (!top || slot->transform().position().y > top->transform().position().y) {
                    top = slot;
                }
            }
            ASSERT_NE(top, nullptr);
            bubble = &BubbleText::create(top->transform());
            bubble->gameObject().setActive(true);
            const Resource coal(RES::COAL, 3);
            bubble->DisplayDetails(Constants::BUBBLE_INFO_STATES::NEW_RESOURCE, &coal, true);
        }
        if (pFrame == 40) {
            flying = FeedbackResource::spawn(mCanvas->transform(), Resource(RES::GOLD, 25), {520, 420, 0}, false);
        }
    });
    ASSERT_FALSE(shot.empty());
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->hasAppeared);
    ASSERT_NE(flying, nullptr);
    EXPECT_TRUE(flying->gameObject().activeSelf()) << "still rising when the frame is taken";
}

TEST_F(HudFramesTest, ATappedCellShowsItsName)
{
    engine::Vec2 at;
    const std::string shot = session(Mode::Live, "name-view", 40, [&](std::uint64_t pFrame) {
        if (pFrame == 5) {
            at = cellCentre(3);
            scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, at);
        }
        if (pFrame == 6) {
            scenerun::pushMouse(SDL_MOUSEBUTTONUP, at);
        }
    });
    ASSERT_FALSE(shot.empty());
    EXPECT_TRUE(mBar->resourceCellManager->resourceTypeCells[3]->nameView);
}

TEST_F(HudFramesTest, ARecordedDragSwapsTwoCellsAndReplaysToTheSameFrames)
{
    constexpr std::uint64_t DOWN = 10;
    constexpr std::uint64_t UP = 40;
    engine::Vec2 from, to;
    const EachFrame drag = [&](std::uint64_t pFrame) {
        if (pFrame == DOWN - 1) {
            from = cellCentre(0);
            to = cellCentre(14);
        }
        if (pFrame < DOWN || pFrame > UP) {
            return;
        }
        const float t = static_cast<float>(pFrame - DOWN) / static_cast<float>(UP - DOWN);
        scenerun::pushMouse(pFrame == DOWN ? SDL_MOUSEBUTTONDOWN
                            : pFrame == UP ? SDL_MOUSEBUTTONUP
                                           : SDL_MOUSEMOTION,
                            from + (to - from) * t);
    };
    std::array<int, PlayerInfo::RESOURCE_BAR_LENGTH> swapped{};
    const auto order = [&](std::uint64_t pFrame) {
        if (pFrame == 60) {
            swapped = PlayerInfo::Instance().resourceTypeDisplayedIndex;
        }
    };
    const std::string mid = session(Mode::Record, "drag-mid", 25, drag);
    const std::string live = session(Mode::Record, "drag", 60, [&](std::uint64_t pFrame) {
        drag(pFrame);
        order(pFrame);
    });
    EXPECT_EQ(swapped[static_cast<std::size_t>(RES::WOOD)], 14);
    EXPECT_EQ(swapped[static_cast<std::size_t>(RES::PROB)], 0);

    const std::string first = session(Mode::Replay, "drag-replay-1", 60, order);
    EXPECT_EQ(swapped[static_cast<std::size_t>(RES::WOOD)], 14) << "the replay swaps the same cells";
    const std::string second = session(Mode::Replay, "drag-replay-2", 60, {});
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "two replays differ";
    EXPECT_TRUE(first == live) << "the replay differs from the session it recorded";
    EXPECT_FALSE(first == session(Mode::Live, "undragged", 60, {})) << "without the drag the cells stand as before";
    EXPECT_FALSE(mid.empty());
}

}  // namespace
