// The market and gift panels drawn by the SDL backend over the map, a faction's planet selected, each on a popup's
// panel of its own: written as pictures to be looked at (ORBOLITH_SHOTS).
#include "data/PrefabSO.h"
#include "map/FactionDeal.h"
#include "map/GiveToFactionUI.h"
#include "map/MarketCommerceUI.h"
#include "map/MiniPlanet.h"
#include "map/SolarSystemView.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "planet/MainCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "support/SdlGameSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Draws the market and gift panels without the game's own message popup: the test builds a popup
// background on its own canvas, adds the panel component to it and fills it by direct calls. A
// faction with a planet near home is put into a seeded new game first, then the map is opened on
// that planet so that it lies behind the panels. Each panel has to be given the faction before
// quantities are added.
constexpr float FRAME = scenerun::SdlGameSession::FRAME;
constexpr engine::Vec2 POPUP_SIZE{680, 460};
constexpr int POPUP_ORDER = 50;

class FactionDealShotTest : public scenerun::SdlSceneTest {
protected:
    static GameInfo& game() { return *GameInfo::Instance(); }
    static SolarSystem& system() { return *game().CurrentSolarSystem(); }
    static Planet& home() { return *game().colonizedPlanets.front(); }

    // An allied faction on a cold dead planet in sight of the home planet, wanting iron, and a stock to trade.
    static Faction& furnish()
    {
        Planet& theirs = system().addAPlanet(std::make_unique<Planet>("Pigsty"));
        theirs.sunDistance = home().sunDistance + 0.35f;
        theirs.positionInSolarSystem = home().positionInSolarSystem + 0.02f;
        theirs.range = 0.5f;
        theirs.graphicalPreset = Constants::PLANET_GRAPHICAL_PRESET::COLD_DEAD;
        auto made = std::make_unique<Faction>();
        // Stays valid after the move below, which hands over the pointer and not the faction
        // itself.
        Faction& faction = *made;
        faction.civType = Constants::CIV_TYPES::PIG;
        faction.level = 1;
        faction.addAPlanet(theirs);
        faction.setSatisfaction(45);
        faction.wantedResourceType = Constants::RESOURCE_TYPES::IRON;
        system().factions.push_back(std::move(made));
        using RES = Constants::RESOURCE_TYPES;
        // The first pair gives the list its element type, and the two in bare braces convert to
        // it. The amounts are added to the stock the new game starts with.
        for (const auto& [type, quantity] : {std::pair{RES::WOOD, 340}, {RES::STONE, 125}, {RES::IRON, 48}}) {
            game().allResources.addPrimaryResource(static_cast<int>(type), quantity);
        }
        return faction;
    }
    static void frames(int pCount)
    {
        for (int i = 0; i < pCount; ++i) {
            engine::Engine::frame(FRAME);
        }
    }
    // The map opened on the faction's planet, selected.
    static void openMapOn(Faction& pFaction)
    {
        // The zoom gets 90 frames before the planet is selected, and the selection 40 more before
        // a panel is laid over it. The faction must already own a planet, as its first one is
        // taken.
        MainCamera::Instance->zoomAtSolarSystem();
        frames(90);
        ASSERT_TRUE(SolarSystemView::Instance->Select(
            *SolarSystemView::Instance->getMiniPlanet(*pFaction.listOfPlanets.front())));
        frames(40);
    }
    // A panel on a popup's background over everything.
    template <class Panel>
    static Panel& onAPopup()
    {
        // Every call makes a new canvas, so the market and the gift do not share a popup.
        engine::Canvas& canvas = engine::UiFactory::canvas("Popup");
        canvas.setSortingOrder(POPUP_ORDER);
        const PrefabSO* names = PrefabSO::current();
        engine::Sprite back{.name = names ? names->popupPanel : ""};
        // The 24 pixel border goes with the SLICED type below: corners keep their size and only
        // the middle stretches, here to 632 by 412 of the 680 by 460 popup.
        back.border = {24, 24, 24, 24};
        engine::Image& popup = engine::UiFactory::image("PopupMessage", canvas.transform(), POPUP_SIZE, back);
        popup.setType(engine::Image::Type::SLICED);
        popup.rectTransform().setAnchoredPosition({0, -120});
        engine::RectTransform& node = engine::UiFactory::node("Panel", popup.transform(), FactionDeal::SIZE);
        return node.gameObject().addComponent<Panel>();
    }
    bool shot(const std::string& pName) { return scenerun::SdlGameSession::screenshot(mFolder / (pName + ".png")); }
};

TEST_F(FactionDealShotTest, TheMarketAndTheGiftAsThePlayerSeesThem)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    Faction& faction = furnish();
    openMapOn(faction);
    auto& market = onAPopup<MarketCommerceUI>();
    market.initDropDownLists(faction);
    market.addQuantity(39);
    frames(10);
    EXPECT_TRUE(shot("market_panel"));
    market.dropDownFaction->show();
    frames(10);
    EXPECT_TRUE(shot("market_panel_offers"));
    market.dropDownFaction->hide();
    // Only the market's own node goes off; its background stays, and the gift's popup is made with
    // the same size, place and sorting order.
    market.gameObject().setActive(false);

    auto& gift = onAPopup<GiveToFactionUI>();
    gift.init(faction);
    gift.addResources(12);
    frames(10);
    EXPECT_TRUE(shot("gift_panel"));
}

}  // namespace
