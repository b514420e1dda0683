// The faction message popup drawn by the SDL backend over a seeded new game: a faction's trade offers, its
// attack announcement, its farewell and a single task offer, written as pictures to be looked at
// (ORBOLITH_SHOTS); and a trade answered and accepted by touch, recorded and replayed to the very same frames.

#include "data/LocalisationDatabase.h"
#include "data/ScriptableObjectManager.h"
#include "data/TextUtilsPG.h"
#include "game/TaskManager.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ports/ScreensPort.h"
#include "screens/PopupMessage.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using RES = Constants::RESOURCE_TYPES;

// Each test furnishes a seeded game with a faction and a stock, opens the popup through the game's
// own calls or directly, and steps frames until it has settled before taking a picture.
class PopupMessageRunTest : public scenerun::SdlSceneTest {
protected:
    static GameInfo& game() { return *GameInfo::Instance(); }
    static PopupMessage& popup() { return *PopupMessage::instance; }
    static std::string text(std::string_view pKey) { return LocalisationDatabase::Instance().getString(pKey); }

    // A pig faction on a planet in sight, and a stock worth trading, the negotiation research bought.
    static Faction& furnish()
    {
        SolarSystem& system = *game().CurrentSolarSystem();
        Planet& theirs = system.addAPlanet(std::make_unique<Planet>("Pigsty"));
        theirs.sunDistance = game().colonizedPlanets.front()->sunDistance + 0.35f;
        theirs.isVisibleByPlayer = true;
        auto made = std::make_unique<Faction>(
            ScriptableObjectManager::Instance->animalsSo->getAnimalStruct(Constants::CIV_TYPES::PIG), 0);
        // Taken before the pointer is moved into the system's list. The move hands over ownership
        // and leaves the faction where it is, so the reference returned stays good as long as the
        // system keeps it.
        Faction& faction = *made;
        faction.addAPlanet(theirs);
        faction.setSatisfaction(20);
        system.factions.push_back(std::move(made));
        game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::NEGOCIATION);
        for (const auto& [type, quantity] : {std::pair{RES::WOOD, 240}, {RES::STONE, 180}, {RES::IRON, 3}}) {
            game().allResources.getResource(type)->setQuantity(quantity);
        }
        return faction;
    }
    // The faction's three offers, each asking for one of the stock's resources, opened as the log's answer does.
    static void openOffers(Faction& pFaction)
    {
        TaskManager& tasks = *TaskManager::Instance;
        // The returned task is dropped: the call is made for its effect on the manager, before the
        // faction's offers are generated and shown.
        tasks.getNextTaskToDisplayed();
        tasks.generateCommerceTaskFromFaction(pFaction);
        tasks.DisplayNextTask();
    }
    // Corners 0 and 2 are opposite, so their average is the centre. World corners count y upwards
    // and the mouse counts it downwards, hence the subtraction: on a screen 1280 high, corners at
    // y 200 and 300 give 1280 - 250 = 1030.
    static engine::Vec2 centreOf(engine::Component& pNode)
    {
        const auto corners = pNode.gameObject().getComponent<engine::RectTransform>()->worldCorners();
        return {(corners[0].x + corners[2].x) / 2, engine::Screen::size().y - (corners[0].y + corners[2].y) / 2};
    }
    bool shot(const std::string& pName) { return scenerun::SdlGameSession::screenshot(mFolder / (pName + ".png")); }
};

TEST_F(PopupMessageRunTest, TheFactionModesAreDrawn)
{
    scenerun::SdlGameSession run(mFolder, 3);
    ASSERT_TRUE(run.started());
    Faction& faction = furnish();
    stepFrames(30);

    openOffers(faction);
    stepFrames(40);
    ASSERT_TRUE(popup().gameObject().activeSelf());
    EXPECT_TRUE(shot("message_offers"));
    // Each mode is hidden and given 40 frames to close before the next one opens, so that no
    // picture shows the popup halfway between two modes.
    popup().hide();
    stepFrames(40);

    // The planet on screen and the game free: the faction announces its attack here.
    faction.military = 2;
    faction.Attack();
    stepFrames(40);
    // Attack() is not told which popup to open, so the mode is checked before the picture is
    // taken; otherwise a wrong popup would be saved under this name.
    ASSERT_EQ(popup().Mode(), PopupMessage::MODE::FACTION_ATTACK);
    EXPECT_TRUE(shot("message_attack"));
    popup().hide();
    stepFrames(40);

    // Built by hand instead of generated, so the picture shows fixed amounts. The 40 wood and 25
    // stone are below the 240 and 180 that furnish() put in stock.
    Task task(Constants::TASK_TYPES::SHIPPING, "TASK_SHIPPING_MATERIALS", 12, 0, {{RES::WOOD, 40}, {RES::STONE, 25}},
              std::make_shared<const std::vector<Resource>>(std::vector<Resource>{{RES::GOLD, 6}}), &faction);
    popup().display(text("TASK_SHIPPING_MATERIALS"), task);
    stepFrames(40);
    EXPECT_TRUE(shot("message_task"));
    popup().hide();
    stepFrames(40);

    // Goes through the screens port, as game code would, and the mode check below shows that the
    // call ends in this same popup.
    ScreensPort::current()->displayFactionAbandon(
        TextUtilsPG::replaceText(text("faction_abandon"), {faction.getStringName()}), faction);
    stepFrames(40);
    ASSERT_EQ(popup().Mode(), PopupMessage::MODE::FACTION_ABANDON);
    EXPECT_TRUE(shot("message_abandon"));
}

TEST_F(PopupMessageRunTest, ATradeAcceptedByTouchReplaysToTheSameFrames)
{
    // Frame numbers within a session. The offers get 40 frames to open before the tap at 60, the
    // release comes at 62, the closing picture at 80, and 30 more frames pass before the last
    // picture.
    static constexpr std::uint64_t OFFERS = 20;
    static constexpr std::uint64_t TAP = 60;
    static constexpr std::uint64_t LAST = 110;
    // What the tapped offer asked, and how much of it the stock lost.
    struct Paid {
        RES type = RES::NONE;
        int asked = 0;
        int lost = 0;
    };
    // Plays one session from a new game with the same seed and setup, so that only the source of
    // the input differs. It returns the bytes of the closing and the last picture joined, and
    // fills pPaid; without a backend it returns an empty string.
    const auto session = [this](scenerun::Input pInput, const std::string& pName, Paid& pPaid) {
        scenerun::SdlGameSession run(mFolder, 7, pInput, mFolder / "trade.txt");
        if (!run.started()) {
            ADD_FAILURE() << "no backend";
            return std::string{};
        }
        Faction& faction = furnish();
        // Every offer affordable.
        for (Resource& held : game().allResources.PrimaryResources()) {
            if (held.Quantity() > 0) {
                held.setQuantity(1000);
            }
        }
        engine::Vec2 at;
        int before = 0;
        for (std::uint64_t frame = 1; frame <= LAST; ++frame) {
            // Done in both modes and before the frame is run: opening the offers is a direct call,
            // not input, so the recording can't bring it back.
            if (frame == OFFERS) {
                openOffers(faction);
                // Index 2 is the third offer and matches the button tapped below; at() throws if
                // there are fewer. The type and amount are copied now, since the popup may no
                // longer hold the task once it is accepted.
                const Resource& asked = popup().tasksIfAccepted.at(2).resourcesThresholdValues.front();
                pPaid.type = asked.PrimaryType();
                pPaid.asked = asked.Quantity();
                before = game().allResources.getResourceQuantity(pPaid.type);
            }
            // Only the recording session pushes mouse events. In a replay the tap has to come from
            // trade.txt, or nothing is accepted and the stock stays as it was.
            if (pInput == scenerun::Input::Record && frame == TAP) {
                // Measured now, when the popup has had its 40 frames to open, and kept so that the
                // release two frames later lands on the same point.
                at = centreOf(*popup().acceptTaskButtons[2]);
                scenerun::pushMouse(SDL_MOUSEMOTION, at);
                scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, at);
            } else if (pInput == scenerun::Input::Record && frame == TAP + 2) {
                scenerun::pushMouse(SDL_MOUSEBUTTONUP, at);
            }
            engine::Engine::frame(scenerun::SdlGameSession::FRAME);
            if (frame == TAP + 20) {
                EXPECT_TRUE(popup().gameObject().activeSelf()) << "still shrinking";
                shot(pName + "_closing");
            }
        }
        EXPECT_FALSE(popup().gameObject().activeSelf()) << "the accepted trade closed it";
        // Equals the amount asked only if nothing else changes that resource between frames 20 and
        // 110.
        pPaid.lost = before - game().allResources.getResourceQuantity(pPaid.type);
        const std::filesystem::path last = mFolder / (pName + ".png");
        EXPECT_TRUE(run.screenshot(last));
        return scenerun::readAll(mFolder / (pName + "_closing.png")) + scenerun::readAll(last);
    };
    Paid live;
    // Has to come first, as it writes the trade.txt that the replays read.
    const std::string recorded = session(scenerun::Input::Record, "trade_live", live);
    ASSERT_FALSE(recorded.empty());
    EXPECT_GT(live.asked, 0);
    EXPECT_EQ(live.lost, live.asked) << "the third offer was paid";
    // The second pass also shows that a replay leaves nothing behind that changes the next one.
    for (int replay = 0; replay < 2; ++replay) {
        SCOPED_TRACE(replay);
        Paid replayed;
        const std::string again = session(scenerun::Input::Replay, "trade_replay_" + std::to_string(replay), replayed);
        EXPECT_EQ(replayed.type, live.type);
        EXPECT_EQ(replayed.lost, live.lost);
        // Compared inside EXPECT_TRUE so that a failure doesn't print the bytes of the pictures.
        EXPECT_TRUE(again == recorded) << "the replay differs from the session it recorded";
    }
}

}  // namespace
