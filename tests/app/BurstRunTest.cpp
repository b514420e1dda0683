// A production's burst and a bonus crate drawn by the SDL backend: the blocks in flight, then at rest on the planet
// with the crate, which a click collects.
#include "model/AllResources.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "planet/BonusResourceToCollect.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "planet/ResourceBloc.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/pool/ObjectPool.h"
#include "platform/render/Camera.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using RT = Constants::RESOURCE_TYPES;

constexpr float FRAME = 1.f / 60;
constexpr int IN_FLIGHT = 40;
constexpr int AT_REST = 150;

class BurstRunTest : public scenerun::SdlSceneTest {
protected:
    // The visible slot highest on screen, and a visible one beside it.
    static std::pair<int, int> topSlots()
    {
        PlanetView& view = *PlanetView::Instance;
        int top = -1;
        for (SlotView* slot : view.ArrayOfSlots()) {
            if (slot->slot() && slot->slot()->isVisibleByPlayer &&
                (top < 0 || slot->transform().position().y > view.slotViewAt(top)->transform().position().y)) {
                top = slot->slot()->indexInPlanet;
            }
        }
        const int size = static_cast<int>(view.ArrayOfSlots().size());
        return {top, (top + 1) % size};
    }

    // A new game's planet, a burst of 2386 wood and one of science from the top slots and a crate of 12 gold, drawn
    // for pFrames; the last frame's bytes.
    std::string session(const std::string& pName, int pFrames, bool pCollect)
    {
        scenerun::SdlGameSession run(mFolder, 7);
        if (!run.started()) {
            ADD_FAILURE() << "no backend";
            return {};
        }
        PlanetView& view = *PlanetView::Instance;
        const auto [top, beside] = topSlots();
        EXPECT_GE(top, 0);
        view.DisplayResourceBlocExtract(top, {RT::WOOD, 2386});
        view.DisplayResourceBlocExtract(beside, {RT::SCIENCE_UNIT, 20});
        view.AddBonusResourceToCollect(beside, {RT::GOLD, 12});
        for (int frame = 0; frame < pFrames; ++frame) {
            engine::Engine::frame(FRAME);
        }
        const auto crates = engine::findObjectsOfType<BonusResourceToCollect>();
        EXPECT_EQ(crates.size(), 1u);
        mBlocs = engine::findObjectsOfType<ResourceBloc>().size();
        const scenerun::fs::path shot = mFolder / (pName + ".png");
        EXPECT_TRUE(run.screenshot(shot));
        if (pCollect && !crates.empty()) {
            const int before = GameInfo::Instance()->allResources.getResourceQuantity(RT::GOLD);
            const engine::Vec2 at =
                MainCamera::Instance->camera->worldToScreenPoint(crates.front()->transform().position());
            scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, at);
            engine::Engine::frame(FRAME);
            scenerun::pushMouse(SDL_MOUSEBUTTONUP, at);
            engine::Engine::frame(FRAME);
            EXPECT_EQ(GameInfo::Instance()->allResources.getResourceQuantity(RT::GOLD), before + 12);
            EXPECT_TRUE(engine::ObjectPool::isPooled(crates.front()->gameObject()));
        }
        return scenerun::readAll(shot);
    }

    std::size_t mBlocs = 0;
};

TEST_F(BurstRunTest, ABurstAndACrateFlyOutThenRestOnThePlanetWhereAClickCollectsTheCrate)
{
    const std::string flying = session("burst_with_crate", IN_FLIGHT, false);
    ASSERT_FALSE(flying.empty());
    EXPECT_EQ(mBlocs, 13u) << "eleven wood blocks and two of science";
    EXPECT_FALSE(session("burst_landed", AT_REST, true).empty());
}

}  // namespace
