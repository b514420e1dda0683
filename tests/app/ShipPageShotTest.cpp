// The structure panel's ship page drawn by the SDL backend, reached by touch: a game launched from the title, a
// starship built on a slot of the first planet with three civs aboard and a destination chosen, its slot tapped,
// and the fill button held until the gauge is part full. ORBOLITH_SHOTS keeps the frame.
#include "hud/ScreenUI.h"
#include "model/AllResources.h"
#include "model/ArtificialStructure.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "model/StarshipStructure.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/InfoUI.h"
#include "screens/StarshipInfoUI.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

namespace {

using SN = Constants::STRUCTURE_NAMES;
using RES = Constants::RESOURCE_TYPES;

// Long frames: the focused slot's close-up is the software renderer's slow path.
constexpr float FRAME = 1.f / 10;
constexpr engine::Vec2 SCREEN{720, 1280};

Planet& planet()
{
    return *PlanetView::Instance->planet();
}

Slot& slotAt(int pIndex)
{
    return *planet().slots[static_cast<std::size_t>(pIndex)];
}

void frames(int pCount)
{
    for (int i = 0; i < pCount; ++i) {
        engine::Engine::frame(FRAME);
    }
}

// The slot's ground, under the ship's crew, whose seats cover the middle of its touch area.
engine::Vec2 slotOnScreen(int pIndex)
{
    const engine::Vec3 at = PlanetView::Instance->slotViewAt(pIndex)->transform().position();
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->worldToScreenPoint(at, SCREEN) : engine::Vec2{};
}

engine::Vec2 nodeOnScreen(engine::Component& pNode)
{
    const auto corners = pNode.gameObject().getComponent<engine::RectTransform>()->worldCorners();
    return {(corners[0].x + corners[2].x) / 2, SCREEN.y - (corners[0].y + corners[2].y) / 2};
}

void tap(engine::Vec2 pAt)
{
    scenerun::pushMouse(SDL_MOUSEMOTION, pAt);
    scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, pAt);
    frames(1);
    scenerun::pushMouse(SDL_MOUSEBUTTONUP, pAt);
    frames(1);
}

class ShipPageShotTest : public scenerun::SdlSceneTest {
protected:
    void TearDown() override
    {
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        SdlSceneTest::TearDown();
    }
};

TEST_F(ShipPageShotTest, TheShipPageMidFill)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    GameInfo& game = *GameInfo::Instance();
    game.setAscensionLevel(3);
    int index = -1;
    Constants::DEBUG_ALL_STRUCTURES_GRATIS = true;
    for (const auto& slot : planet().slots) {
        if (slot->isVisibleByPlayer && !slot->hasStructure() && slot->listOfAffectedCiv.empty() &&
            PlanetView::Instance->slotViewAt(slot->indexInPlanet)->construct(SN::SHIP, 1)) {
            index = slot->indexInPlanet;
            break;
        }
    }
    Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
    ASSERT_GE(index, 0);
    auto& ship = dynamic_cast<StarshipStructure&>(*slotAt(index).structure);
    ship.construct();
    SlotView& view = *PlanetView::Instance->slotViewAt(index);
    for (int i = 0; i < 3; ++i) {
        planet().addAResident(std::make_unique<Civ>(Constants::CIV_TYPES::BEAR), true);
        view.addACiv(*PlanetView::Instance->getCivView(*planet().listOfFreeCiv.front()), false);
    }
    ASSERT_EQ(ship.NbAffectedWorker(), 3);
    // As the map's trip button leaves it: the nearest planet of no faction.
    Planet* destination = nullptr;
    for (const auto& candidate : game.CurrentSolarSystem()->planets) {
        if (candidate.get() != &planet() && !candidate->faction && !candidate->isDead()) {
            destination = candidate.get();
            break;
        }
    }
    ASSERT_NE(destination, nullptr);
    ship.setDestinationPlanet(destination);
    game.allResources.addResource(Resource(RES::OIL, 1000), false);
    frames(5);

    tap(slotOnScreen(index));
    frames(15);
    InfoUI& panel = *ScreenUI::Instance->infoUI;
    ASSERT_EQ(panel.getStructure(), &ship);
    StarshipInfoUI& page = *panel.starshipInfoUI;
    ASSERT_TRUE(page.gameObject().activeInHierarchy());
    ASSERT_TRUE(page.fillCargoButton->gameObject().activeInHierarchy());
    const int maximum = page.fuelMaximum();
    ASSERT_GE(maximum, StarshipInfoUI::FILL_FRAMES);

    const int oil = game.allResources.getResourceQuantity(RES::OIL);
    const engine::Vec2 fill = nodeOnScreen(*page.fillCargoButton);
    scenerun::pushMouse(SDL_MOUSEMOTION, fill);
    scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, fill);
    frames(StarshipInfoUI::FILL_FRAMES / 2);
    EXPECT_TRUE(page.duringMouseDown);
    EXPECT_GT(page.fuelLoaded(), 0);
    EXPECT_LT(page.fuelLoaded(), maximum);
    EXPECT_EQ(game.allResources.getResourceQuantity(RES::OIL), oil - page.fuelLoaded()) << "the stock paid it";
    EXPECT_EQ(page.launchText->text(), StarshipInfoUI::countdownText(page.fuelLoaded(), maximum));
    EXPECT_TRUE(run.screenshot(mFolder / "ship-page-mid-fill.png"));

    scenerun::pushMouse(SDL_MOUSEBUTTONUP, fill);
    frames(1);
    EXPECT_FALSE(page.duringMouseDown) << "letting go stops the fill";
}

}  // namespace
