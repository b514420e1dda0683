// The market and the gift drawn by the SDL backend in the faction's message popup over the map, opened from the
// faction planet's panel: written as pictures to be looked at (ORBOLITH_SHOTS); and a trade played by clicks,
// recorded and replayed to the very same frames.
#include "map/GiveToFactionUI.h"
#include "map/MarketCommerceUI.h"
#include "map/MiniPlanet.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "planet/MainCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "screens/PopupMessage.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using RES = Constants::RESOURCE_TYPES;

// Plays the faction's market and gift through the real popup, in two ways. The first test clicks
// the panel's buttons and takes pictures of what opens. The second runs the same seeded session
// twice, once pushing mouse events by frame number while they are recorded, once fed from that
// recording, and compares the stock changes and the final picture. In both, furnish must come
// first, since the new game is given its trading faction and goods there, and the map must be open
// before the faction's planet is selected or tapped.
constexpr float FRAME = scenerun::SdlGameSession::FRAME;
constexpr int WOOD_ADDED = 340;

class FactionDealRunTest : public scenerun::SdlSceneTest {
protected:
    static GameInfo& game() { return *GameInfo::Instance(); }
    static SolarSystem& system() { return *game().CurrentSolarSystem(); }
    static Planet& home() { return *game().colonizedPlanets.front(); }
    // Relies on furnish having appended its faction last, with the new planet as its first.
    static Planet& theirs() { return *system().factions.back()->listOfPlanets.front(); }
    static PopupMessage& popup() { return *PopupMessage::instance; }

    // A faction of that satisfaction on a cold dead planet (stone, iron and coal offered) in sight of the home
    // planet, wanting iron, and wood, stone and iron in stock.
    static Faction& furnish(int pSatisfaction)
    {
        Planet& planet = system().addAPlanet(std::make_unique<Planet>("Pigsty"));
        planet.sunDistance = home().sunDistance + 0.35f;
        planet.positionInSolarSystem = home().positionInSolarSystem + 0.02f;
        planet.range = 0.5f;
        planet.graphicalPreset = Constants::PLANET_GRAPHICAL_PRESET::COLD_DEAD;
        auto made = std::make_unique<Faction>();
        // The reference is taken before the pointer is moved into the list; the faction itself
        // stays where it is on the heap, so the reference remains good for the return.
        Faction& faction = *made;
        faction.civType = Constants::CIV_TYPES::PIG;
        faction.level = 1;
        faction.addAPlanet(planet);
        faction.setSatisfaction(pSatisfaction);
        faction.wantedResourceType = RES::IRON;
        system().factions.push_back(std::move(made));
        // Only the first pair is spelled out: it fixes the element type of the list, and the bare
        // braces after it convert to that type.
        for (const auto& [type, quantity] : {std::pair{RES::WOOD, WOOD_ADDED}, {RES::STONE, 125}, {RES::IRON, 48}}) {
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
    // The centre of an overlay node, in window pixels from the top left.
    static engine::Vec2 onScreen(engine::Component& pNode)
    {
        // Corners 0 and 2 are opposite, so their mean is the centre. Overlay y grows upwards and
        // mouse y downwards, hence the subtraction: on a screen 1000 high, corners at 100 and 140
        // give 1000 - 120 = 880.
        const auto corners = pNode.gameObject().getComponent<engine::RectTransform>()->worldCorners();
        return {(corners[0].x + corners[2].x) / 2, engine::Screen::size().y - (corners[0].y + corners[2].y) / 2};
    }
    static engine::Vec2 onScreen(MiniPlanet& pMini)
    {
        // The camera's point is used as it comes, without the flip of y that overlay nodes need.
        return MainCamera::Instance->camera->worldToScreenPoint(pMini.transform().position());
    }
    bool shot(const std::string& pName) { return scenerun::SdlGameSession::screenshot(mFolder / (pName + ".png")); }
};

TEST_F(FactionDealRunTest, TheMarketAndTheGiftInThePopupAsThePlayerSeesThem)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    furnish(45);
    MainCamera::Instance->zoomAtSolarSystem();
    frames(90);
    // Selecting the planet brings up the panel whose buttons are clicked below, so the test stops
    // here if it fails.
    ASSERT_TRUE(SolarSystemView::Instance->Select(*SolarSystemView::Instance->getMiniPlanet(theirs())));
    frames(40);
    ASSERT_NE(PopupMessage::instance, nullptr);
    clickOn(*SolarSystemUI::Instance->tradeButton);
    frames(30);
    ASSERT_TRUE(popup().isShown());
    MarketCommerceUI& market = *popup().marketCommerce;
    ASSERT_TRUE(market.gameObject().activeInHierarchy());
    market.addQuantity(39);
    frames(5);
    EXPECT_TRUE(shot("market_popup"));
    market.dropDownFaction->show();
    frames(5);
    EXPECT_TRUE(shot("market_popup_offers"));
    // The offers list is closed before the popup, and the popup gets 40 frames to go, so that the
    // gift opens from a plain map.
    market.dropDownFaction->hide();
    popup().hide();
    frames(40);

    clickOn(*SolarSystemUI::Instance->giveToFactionButton);
    frames(30);
    GiveToFactionUI& gift = *popup().giftTransform;
    ASSERT_TRUE(gift.gameObject().activeInHierarchy());
    gift.addResources(12);
    frames(5);
    EXPECT_TRUE(shot("gift_popup"));
}

// The trade: the faction planet tapped, the panel's trade button, the market's plus button three times, its trade
// button.
class MarketReplayTest : public FactionDealRunTest {
protected:
    enum class Mode { Record, Replay };
    // Frame numbers count from 1 in the session's loop. The gaps leave time for the zoom, the
    // panel and the popup to settle before the next tap needs them, and the last 70 frames let the
    // popup close after the deal.
    static constexpr std::uint64_t ZOOM_OUT = 5;
    static constexpr std::uint64_t FACTION_TAP = 100;
    static constexpr std::uint64_t TRADE_TAP = 150;
    static constexpr std::uint64_t PLUS_TAPS[] = {200, 215, 230};
    static constexpr std::uint64_t DEAL_TAP = 260;
    static constexpr std::uint64_t LAST = 330;

    // A tap spans three frames: pressed before frame pStart, held through the next, released at
    // the same point before pStart + 2. A start of 200 is released at 202, well before the next
    // tap at 215.
    static void tapAt(std::uint64_t pFrame, std::uint64_t pStart, engine::Vec2 pAt)
    {
        if (pFrame == pStart) {
            scenerun::pushMouse(SDL_MOUSEMOTION, pAt);
            scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, pAt);
        } else if (pFrame == pStart + 2) {
            scenerun::pushMouse(SDL_MOUSEBUTTONUP, pAt);
        }
    }

    // Must run before the engine's frame, which takes in the events pushed here. The target is
    // looked up only on the frame of its press, as the popup's buttons are not on screen earlier.
    // The point is kept in mAt for the release and for the second and third plus taps; one point
    // is enough because no two taps overlap.
    void gesture(std::uint64_t pFrame)
    {
        if (pFrame == FACTION_TAP) {
            mAt = onScreen(*SolarSystemView::Instance->getMiniPlanet(theirs()));
        } else if (pFrame == TRADE_TAP) {
            mAt = onScreen(*SolarSystemUI::Instance->tradeButton);
        } else if (pFrame == PLUS_TAPS[0]) {
            mAt = onScreen(*popup().marketCommerce->plusButton);
        } else if (pFrame == DEAL_TAP) {
            mAt = onScreen(*popup().marketCommerce->tradeButton);
        }
        for (const std::uint64_t start : {FACTION_TAP, TRADE_TAP, PLUS_TAPS[0], PLUS_TAPS[1], PLUS_TAPS[2], DEAL_TAP}) {
            tapAt(pFrame, start, mAt);
        }
    }

    // What one session showed. The defaults fail the checks, so a market that never opened cannot
    // pass unnoticed.
    struct Seen {
        bool marketOpen = false;
        int given = 0;
        int offered = 0;
        int woodBefore = 0;
        int woodAfter = 0;
        int stoneGained = 0;
        bool closed = false;
    };

    // Runs after the frame is drawn. Stock is read on frame 259, just before the press, and on
    // frame 270, eight frames after the release at 262; the exact sums checked later need nothing
    // else to move wood or stone in that short span.
    void observe(std::uint64_t pFrame, Seen& pSeen, bool pShots)
    {
        if (pFrame == DEAL_TAP - 1) {
            const MarketCommerceUI& market = *popup().marketCommerce;
            pSeen.marketOpen = popup().isShown() && market.gameObject().activeInHierarchy();
            pSeen.given = market.PlayerResourceList.empty() ? 0 : market.PlayerResourceList[0].Quantity();
            pSeen.offered = market.FactionResourceList.empty() ? 0 : market.FactionResourceList[0].Quantity();
            pSeen.woodBefore = game().allResources.getResourceQuantity(RES::WOOD);
            mStone = game().allResources.getResourceQuantity(RES::STONE);
            if (pShots) {
                EXPECT_TRUE(shot("market_replay_before_trade"));
            }
        } else if (pFrame == DEAL_TAP + 10) {
            pSeen.woodAfter = game().allResources.getResourceQuantity(RES::WOOD);
            pSeen.stoneGained = game().allResources.getResourceQuantity(RES::STONE) - mStone;
        } else if (pFrame == LAST) {
            pSeen.closed = !popup().isShown();
        }
    }

    std::string session(Mode pMode, const std::string& pName, Seen& pSeen)
    {
        // The run ends with this function, so the recording session is over before the replay
        // session starts on the same file.
        scenerun::SdlGameSession run(mFolder, 5,
                                     pMode == Mode::Record ? scenerun::Input::Record : scenerun::Input::Replay,
                                     mFolder / "trade.txt");
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // added by hand and an empty string handed back.
        if (!run.started()) {
            ADD_FAILURE() << "no backend";
            return {};
        }
        // The faction, the stock and the zoom are set by code in both modes: they are not input,
        // so the recording does not carry them, and a replay without them would tap on a different
        // map.
        furnish(20);
        for (std::uint64_t frame = 1; frame <= LAST; ++frame) {
            if (frame == ZOOM_OUT) {
                MainCamera::Instance->zoomAtSolarSystem();
            }
            if (pMode == Mode::Record) {
                gesture(frame);
            }
            engine::Engine::frame(FRAME);
            observe(frame, pSeen, pMode == Mode::Record);
        }
        const std::filesystem::path last = mFolder / (pName + ".png");
        EXPECT_TRUE(run.screenshot(last));
        return scenerun::readAll(last);
    }

    engine::Vec2 mAt;
    int mStone = 0;
};

TEST_F(MarketReplayTest, AMarketTradeReplaysToTheSameFrames)
{
    const auto check = [](const Seen& pSeen) {
        EXPECT_TRUE(pSeen.marketOpen) << "the panel's trade button opens the market";
        // The market starts at one unit, so three taps give 1 + 3 = 4.
        EXPECT_EQ(pSeen.given, 4) << "three taps on plus over the first unit";
        EXPECT_GT(pSeen.offered, 0);
        EXPECT_EQ(pSeen.woodAfter, pSeen.woodBefore - pSeen.given);
        EXPECT_EQ(pSeen.stoneGained, pSeen.offered);
        EXPECT_TRUE(pSeen.closed) << "the trade closes the popup";
    };
    Seen live;
    const std::string recorded = session(Mode::Record, "trade_live", live);
    check(live);
    Seen replayed;
    const std::string again = session(Mode::Replay, "trade_replay", replayed);
    check(replayed);
    // Two empty results would compare equal, so the recorded picture must hold something first.
    ASSERT_FALSE(recorded.empty());
    // The pictures of frame 330 are compared byte for byte; EXPECT_TRUE keeps a mismatch from
    // printing the raw image data.
    EXPECT_TRUE(again == recorded) << "the replay differs from the session it recorded";
}

}  // namespace
