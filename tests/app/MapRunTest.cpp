// The solar-system map drawn by the SDL backend: the map with a colony, a faction planet, unknown planets and
// asteroids, the panels of a colony and of a faction planet, the attack mode; and a player's visit to the map
// recorded and replayed to the very same frames.

#include "data/GoogleSheetDatabase.h"
#include "game/GameManager.h"
#include "game/InterestPoint.h"
#include "hud/ScreenManager.h"
#include "map/CreateNewPlanetUI.h"
#include "map/InterestPointView.h"
#include "map/MiniPlanet.h"
#include "map/MissileView.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "map/WeaponInfoUI.h"
#include "model/ArtificialStructure.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/SolarSystem.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// Plays scripted visits to the solar-system map and judges them by game state, by screenshots and,
// for replays, by comparing image bytes. MapRunTest holds the shared stage: furnish() fills the
// system, arm() gives the colony weapons and openMap() zooms out to the map; its tests then mostly
// call the map directly. MapReplayTest works through window events instead: play() runs one
// session frame by frame, pushing gestures only while recording, and each test runs it twice,
// first to write the recording and then to replay it on the same furnished system.
constexpr float FRAME = scenerun::SdlGameSession::FRAME;

class MapRunTest : public scenerun::SdlSceneTest {
protected:
    static GameInfo& game() { return *GameInfo::Instance(); }
    static SolarSystem& system() { return *game().CurrentSolarSystem(); }
    // Needs a started session with at least one colonized planet, since front() on an empty list
    // is undefined.
    static Planet& home() { return *game().colonizedPlanets.front(); }
    static SolarSystemView& map() { return *SolarSystemView::Instance; }

    // A faction planet and a free planet in sight of the home planet, planets far out of it, asteroids near.
    static void furnish()
    {
        game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::ASTEROID);
        // Distances are set relative to the home planet, so the layout holds wherever the seed has
        // put the colony.
        const float from = home().sunDistance;
        const auto planet = [](const std::string& pName, float pDistance, float pAngle) -> Planet& {
            // The system takes ownership of the planet; the reference it returns is what gets
            // filled in and handed back.
            Planet& made = system().addAPlanet(std::make_unique<Planet>(pName));
            made.sunDistance = pDistance;
            made.positionInSolarSystem = pAngle;
            made.range = 0.5f;
            made.miniPlanetGraphType = Constants::PLANET_MATRICE_TYPE::TROPICAL;
            made.temperature = 301;
            made.windSpeed = 14;
            return made;
        };
        Planet& theirs = planet("Pigsty", from + 0.35f, home().positionInSolarSystem + 0.02f);
        theirs.setMaxShieldValue(40);
        // 25 out of 40 leaves the shield partly filled.
        theirs.setShieldValue(25);
        auto faction = std::make_unique<Faction>();
        faction->civType = Constants::CIV_TYPES::PIG;
        faction->level = 1;
        faction->addAPlanet(theirs);
        faction->setSatisfaction(20);
        // Pushed last, which is what theirs() relies on when it takes factions.back().
        system().factions.push_back(std::move(faction));
        // Just beyond the colony's sight, then round the orbits.
        for (int i = 0; i < 3; ++i) {
            // The angles are 0.04 before the colony, level with it and 0.04 after it, all at the
            // same distance.
            planet("Beyond " + std::to_string(i), from + 0.9f,
                   home().positionInSolarSystem - 0.04f + 0.04f * static_cast<float>(i));
        }
        for (int i = 0; i < 3; ++i) {
            // Distance and angle grow together: the first lies at the colony's distance and angle
            // 0.3, the last 0.4 further out at angle 0.7.
            planet("Far " + std::to_string(i), from + 0.2f * static_cast<float>(i),
                   0.3f + 0.2f * static_cast<float>(i));
        }
        // Asteroids the game already had are dropped, so that the three placed here are the only
        // ones to find, tap and count.
        system().interestPoints.clear();
        const engine::Vec3 at = home().getPositionInSolarSystem();
        for (int i = 0; i < 3; ++i) {
            auto point = std::make_unique<InterestPoint>();
            // The offsets from the colony are (4, -3), (6.5, -4) and (9, -5), which keeps the
            // three apart from each other and from the colony.
            point->xPosition = at.x + 4 + 2.5f * static_cast<float>(i);
            point->yPosition = at.y - 3 - static_cast<float>(i);
            // Casts 0, 1 and 2, giving each asteroid a different type.
            point->asteroidType = static_cast<Constants::ASTEROID_TYPES>(i);
            point->resourceFromPlanet = Resource(Constants::RESOURCE_TYPES::WATER, 3);
            system().interestPoints.push_back(std::move(point));
        }
    }
    static void frames(int pCount)
    {
        for (int i = 0; i < pCount; ++i) {
            engine::Engine::frame(FRAME);
        }
    }
    static void openMap()
    {
        MainCamera::Instance->zoomAtSolarSystem();
        // Gives the camera time to travel out before anything is selected or photographed.
        frames(90);
    }
    // The result depends on where the camera stands at this moment, so a tap's target is worked
    // out on the frame of the tap and not earlier.
    static engine::Vec2 onScreen(const engine::Transform& pAt)
    {
        return MainCamera::Instance->camera->worldToScreenPoint(pAt.position());
    }
    // The centre of an overlay node, in window pixels from the top left.
    static engine::Vec2 onScreen(engine::Component& pNode)
    {
        const auto corners = pNode.gameObject().getComponent<engine::RectTransform>()->worldCorners();
        // Corners 0 and 2 are opposite, so their average is the centre. The y axis is then flipped
        // to count from the top: on a screen 1280 high, a centre at y 100 becomes 1180.
        return {(corners[0].x + corners[2].x) / 2, engine::Screen::size().y - (corners[0].y + corners[2].y) / 2};
    }
    // Valid only after furnish(), whose faction is the last one added and owns a single planet.
    static Planet& theirs() { return *system().factions.back()->listOfPlanets.front(); }
    // Weapons of the three kinds on the colony, with their power, and ammunition short for the missiles.
    static void arm()
    {
        using NAMES = Constants::STRUCTURE_NAMES;
        // Nine structures in all: five for energy, completed before the first weapon, then one
        // cannon, two missile launchers and one laser.
        for (const NAMES name : {NAMES::BASIC_ENERGY, NAMES::BASIC_ENERGY, NAMES::BASIC_ENERGY, NAMES::BASIC_ENERGY,
                                 NAMES::BASIC_ENERGY, NAMES::CANON, NAMES::MISSILE, NAMES::MISSILE, NAMES::LASER}) {
            // The search starts over for each structure, since the slot found last time is now
            // taken.
            const auto free =
                std::ranges::find_if(home().slots, [](const auto& pSlot) { return !pSlot->hasStructure(); });
            ASSERT_NE(free, home().slots.end());
            auto made = std::make_unique<ArtificialStructure>(GoogleSheetDatabase::Instance->getStructure(name, 1),
                                                              free->get());
            // The reference is taken before the pointer is moved from; made is empty after
            // addStructure().
            ArtificialStructure& building = *made;
            (*free)->addStructure(std::move(made));
            building.construct();
        }
        ASSERT_EQ(home().getNumberOfStructure(NAMES::MISSILE), 2) << "the colony's weapons are powered";
        game().allResources.addResource(Resource(Constants::RESOURCE_TYPES::EXPLOSIVE, 4));
        // One missile for two launchers, so the stock cannot supply both.
        game().allResources.addResource(Resource(Constants::RESOURCE_TYPES::MISSILE, 1));
        game().allResources.addResource(Resource(Constants::RESOURCE_TYPES::PROB, 2));
    }
    // Returns the result without checking it, so callers wrap it in EXPECT_TRUE to have the
    // failure reported at their own line.
    bool shot(const std::string& pName) { return scenerun::SdlGameSession::screenshot(mFolder / (pName + ".png")); }
};

TEST_F(MapRunTest, TheMapItsPanelsAndTheAttackModeAsThePlayerSeesThem)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    furnish();
    openMap();
    ASSERT_TRUE(map().isShown());
    EXPECT_TRUE(shot("map_overview"));
    ASSERT_TRUE(map().Select(*map().getMiniPlanet(home())));
    frames(40);
    EXPECT_TRUE(shot("map_colony_panel"));
    // The attack mode below is opened with the faction planet selected, so a failed selection ends
    // the test here.
    ASSERT_TRUE(map().Select(*map().getMiniPlanet(theirs())));
    frames(40);
    EXPECT_TRUE(shot("map_faction_panel"));
    SolarSystemUI::Instance->displayAttackMode(true);
    frames(40);
    EXPECT_TRUE(shot("map_attack"));
}

// Attack mode in the middle of a fight: the three kinds of shot rising from the colony and homing on the faction
// planet, with a first blast where one has burst.
TEST_F(MapRunTest, TheAttackModeWithShotsInFlightAndABlast)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    furnish();
    arm();
    openMap();
    ASSERT_TRUE(map().Select(*map().getMiniPlanet(theirs())));
    frames(20);
    SolarSystemUI::Instance->displayAttackMode(true);
    frames(30);
    MiniPlanet& colony = *map().getMiniPlanet(home());
    MiniPlanet& target = *map().getMiniPlanet(theirs());
    map().Attack(colony, target, Constants::PROJECTILE_TYPES::CANONBALL, 2, 0);
    map().Attack(colony, target, Constants::PROJECTILE_TYPES::MISSILE, 2, 0.2f);
    map().Attack(colony, target, Constants::PROJECTILE_TYPES::LASER, 2, 0.4f);
    frames(60);
    ASSERT_GE(map().ListOfMissile().size(), 4u);
    // One shot is burst by hand, so the blast does not depend on when a shot would land. The
    // picture follows eight frames later, with other shots still in the list.
    map().ListOfMissile().front()->explode();
    frames(8);
    EXPECT_FALSE(map().ListOfMissile().empty());
    EXPECT_TRUE(map().isDuringAttack());
    EXPECT_TRUE(shot("map_attack_shots"));
}

// The forge's sight as the player aims it: green over a free spot beside the colony with the price in stock, red
// over the faction planet.
TEST_F(MapRunTest, TheForgeSightGreenOverAFreeSpotAndRedOverAPlanet)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    furnish();
    game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::PLANETARY_FORGE);
    for (const auto& [type, quantity] :
         {std::pair{Constants::RESOURCE_TYPES::GLASS, 1000}, std::pair{Constants::RESOURCE_TYPES::STEEL, 100},
          std::pair{Constants::RESOURCE_TYPES::COMPUTER, 50}}) {
        // The stock is filled before the sight is aimed, so that a refusal further down comes from
        // the spot and not from the price.
        game().allResources.addResource(Resource(type, quantity));
    }
    openMap();
    // Ends any camera travel left over from the zoom, as aim() places the camera itself.
    MainCamera::Instance->stopMoving();
    SolarSystemUI& panel = *SolarSystemUI::Instance;
    ASSERT_TRUE(panel.createPlanetButton->gameObject().activeInHierarchy());
    EXPECT_TRUE(shot("map_forge_button"));
    clickOn(*panel.createPlanetButton);
    ASSERT_EQ(map().State(), SolarSystemView::STATE::CREATE_PLANET);
    // The camera held over the spot, as a drag leaves it.
    const auto aim = [](engine::Vec3 pAt) {
        engine::Transform& eye = MainCamera::Instance->transform();
        // The position is set again before each of the ten frames, so whatever else moves the
        // camera during a frame cannot carry it off the spot. The height is kept, and with it the
        // zoom.
        for (int i = 0; i < 10; ++i) {
            eye.setPosition({pAt.x, pAt.y, eye.position().z});
            frames(1);
        }
    };
    // Beside the colony, away from the faction planet and the asteroids.
    const engine::Vec3 colony = home().getPositionInSolarSystem();
    // Steps four units from the colony towards the origin: a colony at (6, 8, 0) has length 10 and
    // gives (3.6, 4.8, 0). The colony must not lie at the origin, or this divides by zero.
    const engine::Vec3 away{colony.x - 4 * colony.x / colony.length(), colony.y - 4 * colony.y / colony.length(), 0};
    aim(away);
    EXPECT_TRUE(panel.createPlanetUI->CanCreatePlanet());
    EXPECT_TRUE(shot("map_forge_green"));
    aim(theirs().getPositionInSolarSystem());
    // The stock has not changed since the green spot, so only the place can turn the answer to no.
    EXPECT_FALSE(panel.createPlanetUI->CanCreatePlanet());
    EXPECT_TRUE(shot("map_forge_red"));
}

// The visit: the map opened (the bottom bar's map button stands in as a call on frame ZOOM_OUT), seen wide, a drag
// across it, an asteroid tapped, the faction planet tapped, its attack button, the back key, the colony tapped and a
// pinch (the wheel) onto it.
class MapReplayTest : public MapRunTest {
protected:
    enum class Mode { Record, Replay };
    // The frame numbers below form one timetable, counted from 1. A gesture is pushed before its
    // frame runs and observed after it, so moving one number means keeping its distance from its
    // neighbours.
    static constexpr std::uint64_t ZOOM_OUT = 5;
    // The wheel away from the player: the map seen wide, the colony's sight and the unknown beyond it.
    static constexpr std::uint64_t SPREAD = 60;
    // One notch is pushed per frame, so the spread covers frames 60 to 74 and leaves 40 frames
    // before the drag.
    static constexpr std::uint64_t SPREAD_NOTCHES = 15;
    static constexpr std::uint64_t DRAG_DOWN = 115;
    static constexpr std::uint64_t DRAG_UP = 130;
    static constexpr std::uint64_t ASTEROID_TAP = 145;
    static constexpr std::uint64_t FACTION_TAP = 165;
    // Each of these pictures is taken five frames before the next gesture, when the panel has had
    // the longest time to settle.
    static constexpr std::uint64_t FACTION_SHOT = 235;
    static constexpr std::uint64_t ATTACK_TAP = 240;
    static constexpr std::uint64_t ATTACK_SHOT = 285;
    static constexpr std::uint64_t BACK_KEY = 290;
    static constexpr std::uint64_t COLONY_TAP = 305;
    static constexpr std::uint64_t COLONY_SHOT = 365;
    // From the attack mode's wide view, below the size that enters the planet.
    static constexpr std::uint64_t PINCH = 370;
    static constexpr std::uint64_t PINCH_NOTCHES = 20;
    // The last notch falls on frame 389, which leaves 66 frames for the camera to enter the
    // planet.
    static constexpr std::uint64_t LAST = 455;
    static constexpr engine::Vec2 DRAG_FROM{360, 1050};
    // The drag ends at (240, 960).
    static constexpr engine::Vec2 DRAG_BY{-120, -90};

    // Called on every frame and acts on two: motion and press at pStart, release two frames later.
    // pAt has to hold the same point on both, which is why callers store the target and do not
    // work it out again.
    static void tapAt(std::uint64_t pFrame, std::uint64_t pStart, engine::Vec2 pAt)
    {
        if (pFrame == pStart) {
            scenerun::pushMouse(SDL_MOUSEMOTION, pAt);
            scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, pAt);
        } else if (pFrame == pStart + 2) {
            scenerun::pushMouse(SDL_MOUSEBUTTONUP, pAt);
        }
    }
    static void pushKey(Uint32 pType)
    {
        SDL_Event event{};
        event.type = pType;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    }
    static void pushWheel(int pNotches)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = pNotches;
        // SDL carries the amount as a whole number and as a float; both are filled so that a
        // reader of either sees the same turn.
        event.wheel.preciseY = static_cast<float>(pNotches);
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&event);
    }
    // An asteroid shown on screen clear of the banner.
    static std::optional<engine::Vec2> shownAsteroid()
    {
        for (InterestPointView* view : map().ListOfInterestPoints()) {
            const engine::Vec2 at = onScreen(view->transform());
            // The bounds keep the point off the edges of a 720 by 1280 window, with a wider margin
            // at the top for the banner.
            if (view->gameObject().activeInHierarchy() && view->graphShown() && at.x > 40 && at.x < 680 && at.y > 260 &&
                at.y < 1240) {
                return at;
            }
        }
        // An empty result lets the caller fail with a clear message instead of tapping an
        // arbitrary point.
        return std::nullopt;
    }

    // What the player's fingers do, pushed as the window's events while recording.
    void gesture(std::uint64_t pFrame)
    {
        if (pFrame == DRAG_DOWN) {
            scenerun::pushMouse(SDL_MOUSEMOTION, DRAG_FROM);
            scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, DRAG_FROM);
        } else if (pFrame > DRAG_DOWN && pFrame < DRAG_UP) {
            // The share runs from 0 to 1 over the 15 frames of the drag. On frame 120 it is 5/15,
            // which puts the pointer at (320, 1020).
            const float share = static_cast<float>(pFrame - DRAG_DOWN) / static_cast<float>(DRAG_UP - DRAG_DOWN);
            scenerun::pushMouse(SDL_MOUSEMOTION, {DRAG_FROM.x + DRAG_BY.x * share, DRAG_FROM.y + DRAG_BY.y * share});
        } else if (pFrame == DRAG_UP) {
            // The release is at the full offset, which the moves above stop just short of.
            scenerun::pushMouse(SDL_MOUSEBUTTONUP, {DRAG_FROM.x + DRAG_BY.x, DRAG_FROM.y + DRAG_BY.y});
        }
        if (pFrame == ASTEROID_TAP) {
            // Looked up only now, because the spread and the drag have moved the camera since the
            // map opened.
            const auto asteroid = shownAsteroid();
            ASSERT_TRUE(asteroid.has_value()) << "no asteroid in sight to tap";
            mAsteroid = *asteroid;
        }
        tapAt(pFrame, ASTEROID_TAP, mAsteroid);
        if (pFrame == FACTION_TAP) {
            mFaction = onScreen(map().getMiniPlanet(theirs())->transform());
        }
        tapAt(pFrame, FACTION_TAP, mFaction);
        if (pFrame == ATTACK_TAP) {
            // The button is located after the faction planet has been selected and its panel has
            // had 75 frames to open.
            mAttack = onScreen(*SolarSystemUI::Instance->attackButton);
        }
        tapAt(pFrame, ATTACK_TAP, mAttack);
        if (pFrame == BACK_KEY) {
            pushKey(SDL_KEYDOWN);
        } else if (pFrame == BACK_KEY + 2) {
            pushKey(SDL_KEYUP);
        }
        if (pFrame == COLONY_TAP) {
            mColony = onScreen(map().getMiniPlanet(home())->transform());
        }
        tapAt(pFrame, COLONY_TAP, mColony);
        if (pFrame >= SPREAD && pFrame < SPREAD + SPREAD_NOTCHES) {
            pushWheel(-1);
        }
        // Twenty notches the opposite way to the spread, on frames 370 to 389, with the colony
        // selected just before.
        if (pFrame >= PINCH && pFrame < PINCH + PINCH_NOTCHES) {
            pushWheel(1);
        }
    }

    // What the run saw at its steps.
    struct Seen {
        bool factionSelected = false;
        bool attackMode = false;
        bool normalAgain = false;
        bool colonySelected = false;
        std::size_t asteroidsBefore = 0;
        std::size_t asteroidsAfter = 0;
        bool backOnColony = false;
        bool dragged = false;
        bool unknownInView = false;
    };

    // Runs after each frame in both modes and only reads the game. The branches exclude one
    // another, so a new step needs a frame number that no other branch uses.
    void observe(std::uint64_t pFrame, Seen& pSeen, bool pShots)
    {
        const auto shoot = [&](const char* pName) {
            if (pShots) {
                EXPECT_TRUE(shot(pName));
            }
        };
        if (pFrame == DRAG_DOWN - 1) {
            shoot("replay_map");
            for (MiniPlanet* mini : map().miniPlanets()) {
                const engine::Vec2 at = onScreen(mini->transform());
                // Once one planet qualifies the flag stays set: it has to be hidden from the
                // player and have its centre inside the 720 by 1280 window.
                pSeen.unknownInView =
                    pSeen.unknownInView || (!mini->IsVisible() && at.x > 0 && at.x < 720 && at.y > 0 && at.y < 1280);
            }
            mBeforeDrag = MainCamera::Instance->transform().position();
        } else if (pFrame == ASTEROID_TAP - 1) {
            const engine::Vec3 now = MainCamera::Instance->transform().position();
            // Movement is required on both axes, because DRAG_BY has a part along each.
            pSeen.dragged = std::abs(now.x - mBeforeDrag.x) > 1 && std::abs(now.y - mBeforeDrag.y) > 1;
            // Counted on the frame before the asteroid's tap and again on the frame before the
            // next tap, so that a change in number belongs to this tap.
            pSeen.asteroidsBefore = system().interestPoints.size();
        } else if (pFrame == FACTION_TAP - 1) {
            pSeen.asteroidsAfter = system().interestPoints.size();
        } else if (pFrame == FACTION_TAP + 10) {
            // The cast gives null when nothing is selected or when the selection is not a planet,
            // and the next line then records false.
            const auto* selected = dynamic_cast<const MiniPlanet*>(map().CurrentSpaceObject());
            pSeen.factionSelected = selected && selected->planet() == &theirs();
        } else if (pFrame == FACTION_SHOT) {
            shoot("replay_faction_panel");
        } else if (pFrame == ATTACK_TAP + 10) {
            pSeen.attackMode = map().State() == SolarSystemView::STATE::ATTACK;
        } else if (pFrame == ATTACK_SHOT) {
            shoot("replay_attack");
        } else if (pFrame == BACK_KEY + 10) {
            pSeen.normalAgain = map().State() == SolarSystemView::STATE::FREE;
        } else if (pFrame == COLONY_TAP + 10) {
            const auto* selected = dynamic_cast<const MiniPlanet*>(map().CurrentSpaceObject());
            pSeen.colonySelected = selected && selected->planet() == &home();
        } else if (pFrame == COLONY_SHOT) {
            shoot("replay_colony_panel");
        } else if (pFrame == LAST) {
            // The pointer is tested before planet() is called on it; a run that never entered the
            // planet records false instead of crashing.
            pSeen.backOnColony = ScreenManager::Instance->CurrentScreen == Constants::SCREEN_TYPES::PLANET_SCREEN &&
                                 PlanetView::Instance && PlanetView::Instance->planet() == &home();
            shoot("replay_back_on_colony");
        }
    }

    std::string session(Mode pMode, const std::string& pName, Seen& pSeen)
    {
        // The lambdas hold pSeen by reference, which is fine because play() has finished with them
        // before it returns.
        return play(
            pMode, "visit.txt", pName, LAST, [] { furnish(); }, [this](std::uint64_t pFrame) { gesture(pFrame); },
            [this, &pSeen, pMode](std::uint64_t pFrame) { observe(pFrame, pSeen, pMode == Mode::Record); });
    }

    // A session of pLast frames recorded to, or replayed from, pRecording: the map opened on frame ZOOM_OUT, the
    // player's fingers before each frame while recording, what is seen after it; its last frame's bytes.
    std::string play(Mode pMode, const std::string& pRecording, const std::string& pName, std::uint64_t pLast,
                     const std::function<void()>& pFurnish, const std::function<void(std::uint64_t)>& pGesture,
                     const std::function<void(std::uint64_t)>& pObserve)
    {
        scenerun::SdlGameSession run(mFolder, 5,
                                     pMode == Mode::Record ? scenerun::Input::Record : scenerun::Input::Replay,
                                     mFolder / pRecording);
        if (!run.started()) {
            // A fatal ASSERT cannot be used in a function that returns a string. The empty result
            // is what the tests check for before they compare.
            ADD_FAILURE() << "no backend";
            return {};
        }
        // Done in both modes: gestures come back from the recording, but the planets and asteroids
        // have to be set up again in the same way.
        pFurnish();
        for (std::uint64_t frame = 1; frame <= pLast; ++frame) {
            // The zoom is a direct call and not a window event, so the replay has to make it on
            // the same frame too.
            if (frame == ZOOM_OUT) {
                MainCamera::Instance->zoomAtSolarSystem();
            }
            if (pMode == Mode::Record) {
                // Events are pushed before the frame so that this very frame can handle them. A
                // replay pushes none, as its input comes from the file.
                pGesture(frame);
            }
            engine::Engine::frame(FRAME);
            pObserve(frame);
        }
        const std::filesystem::path last = mFolder / (pName + ".png");
        EXPECT_TRUE(run.screenshot(last));
        return scenerun::readAll(last);
    }

    // Targets are kept from press to release, so a tap ends where it began even if the camera
    // moves in between.
    engine::Vec2 mAsteroid;
    engine::Vec2 mFaction;
    engine::Vec2 mAttack;
    engine::Vec2 mColony;
    engine::Vec3 mBeforeDrag;
};

TEST_F(MapReplayTest, AVisitToTheMapReplaysToTheSameFrames)
{
    // The same expectations apply to both runs, so a visit that fails in the same way twice does
    // not pass for a good replay.
    const auto check = [](const Seen& pSeen) {
        EXPECT_TRUE(pSeen.unknownInView) << "seen wide, the map shows planets beyond the colony's sight";
        EXPECT_TRUE(pSeen.dragged) << "the drag pans the map";
        EXPECT_EQ(pSeen.asteroidsAfter + 1, pSeen.asteroidsBefore) << "the tapped asteroid is collected";
        EXPECT_TRUE(pSeen.factionSelected);
        EXPECT_TRUE(pSeen.attackMode);
        EXPECT_TRUE(pSeen.normalAgain) << "the back key leaves the attack mode";
        EXPECT_TRUE(pSeen.colonySelected);
        EXPECT_TRUE(pSeen.backOnColony) << "the pinch enters the colony";
    };
    Seen live;
    // The recording has to come first, since the replay reads the file it writes. The two names
    // keep the second picture from overwriting the first.
    const std::string recorded = session(Mode::Record, "visit_live", live);
    check(live);
    Seen replayed;
    const std::string again = session(Mode::Replay, "visit_replay", replayed);
    check(replayed);
    // Two empty strings would compare equal, so a session that produced nothing is ruled out
    // first.
    ASSERT_FALSE(recorded.empty());
    // Compared inside EXPECT_TRUE so that a mismatch prints the message and not the bytes of two
    // images.
    EXPECT_TRUE(again == recorded) << "the replay differs from the session it recorded";
}

// A total attack as the player fires it: the faction planet tapped, its attack button, the weapon panel's fire
// button; the shots fly and land the same, frame for frame, when the recording is replayed.
TEST_F(MapReplayTest, ATotalAttackReplaysToTheSameFrames)
{
    // play() opens the map on frame 5, so the first tap comes 95 frames later. Sixty frames
    // separate the taps, giving each panel time to open before its button is located.
    constexpr std::uint64_t TARGET_TAP = 100;
    constexpr std::uint64_t WAR_TAP = 160;
    constexpr std::uint64_t FIRE_TAP = 220;
    constexpr std::uint64_t IN_FLIGHT = 250;
    constexpr std::uint64_t BLAST = 300;
    constexpr std::uint64_t END = 480;
    struct Seen {
        bool war = false;
        std::size_t inFlight = 0;
        bool struckBack = false;
    };
    // Runs one whole session. The three tap points are locals that live as long as play() runs,
    // and both lambdas use them or pSeen by reference.
    const auto attack = [this](Mode pMode, const std::string& pName, Seen& pSeen) {
        engine::Vec2 target;
        engine::Vec2 war;
        engine::Vec2 fire;
        const auto gesture = [&](std::uint64_t pFrame) {
            if (pFrame == TARGET_TAP) {
                target = onScreen(map().getMiniPlanet(theirs())->transform());
            } else if (pFrame == WAR_TAP) {
                war = onScreen(*SolarSystemUI::Instance->attackButton);
            } else if (pFrame == FIRE_TAP) {
                // The weapon panel's button is located only now, 60 frames after the tap that
                // opens the attack mode.
                fire = onScreen(*SolarSystemUI::Instance->weaponInfoUI->attackButton);
            }
            tapAt(pFrame, TARGET_TAP, target);
            tapAt(pFrame, WAR_TAP, war);
            tapAt(pFrame, FIRE_TAP, fire);
        };
        const auto observe = [&](std::uint64_t pFrame) {
            if (pFrame == FIRE_TAP + 10) {
                pSeen.war = map().State() == SolarSystemView::STATE::ATTACK;
            } else if (pFrame == IN_FLIGHT) {
                // Read 30 frames after the press on the fire button, while the shots should still
                // be on their way.
                pSeen.inFlight = map().shotsInFlight();
            } else if (pFrame == BLAST && pMode == Mode::Record) {
                EXPECT_TRUE(shot("replay_total_attack"));
            } else if (pFrame == END) {
                // furnish() set the satisfaction to 20, so finding it at the minimum shows that
                // the attack has had its effect on the faction.
                pSeen.struckBack = system().factions.back()->Satisfaction() == Faction::SATISFACTION_MIN;
            }
        };
        return play(
            pMode, "attack.txt", pName, END,
            [] {
                furnish();
                // The weapons are part of the stage and not of the recording, so the replay builds
                // them again too.
                arm();
            },
            gesture, observe);
    };
    Seen live;
    const std::string recorded = attack(Mode::Record, "attack_live", live);
    Seen replayed;
    const std::string again = attack(Mode::Replay, "attack_replay", replayed);
    for (const Seen* seen : {&live, &replayed}) {
        EXPECT_TRUE(seen->war);
        EXPECT_GT(seen->inFlight, 0u) << "the fire button sends the colony's shots";
        EXPECT_TRUE(seen->struckBack) << "the faction answers the attack";
    }
    ASSERT_FALSE(recorded.empty());
    EXPECT_TRUE(again == recorded) << "the replay differs from the session it recorded";
}

}  // namespace
