// The structure panel's ship page drawn by the SDL backend, reached by touch: a game launched from the title, a
// starship built on a slot of the first planet with three civs aboard and a destination chosen, its slot tapped,
// and the fill button held until the gauge is part full. ORBOLITH_SHOTS keeps the frame.
#include "hud/ResourceGauge.h"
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
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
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

    // A level-1 ship built on a free slot with three civs aboard, bound for the nearest planet of no faction, with
    // 1000 oil in stock, and its page opened by a tap on its slot; null where a step failed.
    StarshipInfoUI* openShipPage()
    {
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
        if (index < 0) {
            ADD_FAILURE() << "no slot to build the ship on";
            return nullptr;
        }
        auto& ship = dynamic_cast<StarshipStructure&>(*slotAt(index).structure);
        ship.construct();
        SlotView& view = *PlanetView::Instance->slotViewAt(index);
        for (int i = 0; i < 3; ++i) {
            planet().addAResident(std::make_unique<Civ>(Constants::CIV_TYPES::BEAR), true);
            view.addACiv(*PlanetView::Instance->getCivView(*planet().listOfFreeCiv.front()), false);
        }
        EXPECT_EQ(ship.NbAffectedWorker(), 3);
        // As the map's trip button leaves it: the nearest planet of no faction.
        for (const auto& candidate : game.CurrentSolarSystem()->planets) {
            if (candidate.get() != &planet() && !candidate->faction && !candidate->isDead()) {
                ship.setDestinationPlanet(candidate.get());
                break;
            }
        }
        EXPECT_NE(ship.DestinationPlanet(), nullptr);
        game.allResources.addResource(Resource(RES::OIL, 1000), false);
        frames(5);

        tap(slotOnScreen(index));
        frames(15);
        InfoUI& panel = *ScreenUI::Instance->infoUI;
        EXPECT_EQ(panel.getStructure(), &ship);
        StarshipInfoUI& page = *panel.starshipInfoUI;
        EXPECT_TRUE(page.gameObject().activeInHierarchy());
        EXPECT_TRUE(page.fillCargoButton->gameObject().activeInHierarchy());
        return HasFailure() ? nullptr : &page;
    }
};

TEST_F(ShipPageShotTest, TheShipPageMidFill)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    GameInfo& game = *GameInfo::Instance();
    StarshipInfoUI* opened = openShipPage();
    ASSERT_NE(opened, nullptr);
    StarshipInfoUI& page = *opened;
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

TEST_F(ShipPageShotTest, TheShipPageWithCargoLoadedAndTheFuelFilling)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    GameInfo& game = *GameInfo::Instance();
    game.allResources.addResource(Resource(RES::WOOD, 200), false);
    StarshipInfoUI* opened = openShipPage();
    ASSERT_NE(opened, nullptr);
    StarshipInfoUI& page = *opened;
    ResourceGauge* wood = nullptr;
    for (ResourceGauge* row : page.cargoRows()) {
        if (row->boundResource()->PrimaryType() == RES::WOOD) {
            wood = row;
        }
    }
    ASSERT_NE(wood, nullptr);
    const int stock = game.allResources.getResourceQuantity(RES::WOOD);

    // The finger drags the wood row's slider from its start to about two thirds along.
    const auto corners = wood->gauge->gameObject().getComponent<engine::RectTransform>()->worldCorners();
    const float y = SCREEN.y - (corners[0].y + corners[2].y) / 2;
    const float from = corners[0].x + 2;
    const float to = corners[0].x + (corners[2].x - corners[0].x) * 0.66f;
    scenerun::pushMouse(SDL_MOUSEMOTION, {from, y});
    scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, {from, y});
    frames(1);
    for (int step = 1; step <= 5; ++step) {
        scenerun::pushMouse(SDL_MOUSEMOTION, {from + (to - from) * static_cast<float>(step) / 5, y});
        frames(1);
    }
    scenerun::pushMouse(SDL_MOUSEBUTTONUP, {to, y});
    frames(1);
    const int aboard = page.starshipStructure->getResourceInCargo(Resource(RES::WOOD, 0)).Quantity();
    EXPECT_GT(aboard, 0);
    EXPECT_LT(aboard, wood->maxValue);
    EXPECT_EQ(game.allResources.getResourceQuantity(RES::WOOD), stock - aboard) << "what the stock loses is aboard";
    EXPECT_EQ(wood->value->text(), std::to_string(aboard));

    const engine::Vec2 fill = nodeOnScreen(*page.fillCargoButton);
    scenerun::pushMouse(SDL_MOUSEMOTION, fill);
    scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, fill);
    frames(StarshipInfoUI::FILL_FRAMES / 3);
    EXPECT_GT(page.fuelLoaded(), 0);
    EXPECT_TRUE(run.screenshot(mFolder / "ship-page-cargo-and-fuel.png"));
    scenerun::pushMouse(SDL_MOUSEBUTTONUP, fill);
    frames(1);
}

}  // namespace
