// The ring menus drawn by the SDL backend, opened by touches through the backend's input: a slot's category ring
// with its biome, ground pie and scan button; a structure ring with a structure the stock cannot pay and one the
// ground forbids; the home ring with the planet's figures and free civs. ORBOLITH_SHOTS keeps the frames.
#include "app/GameScene.h"
#include "hud/CamembertGauge.h"
#include "hud/CircleHomeMenu.h"
#include "hud/CircleMenuButton.h"
#include "hud/CivMenuButton.h"
#include "hud/ScanGauge.h"
#include "hud/ScreenUI.h"
#include "hud/SlotMenu.h"
#include "model/GameInfo.h"
#include "model/NaturalStructure.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "planet/CloudView.h"
#include "planet/ControleManager.h"
#include "planet/MainCamera.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "screens/InfoUI.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr float FRAME = 1.f / 60;
// Three times FRAME: 40 of these cover two seconds of game time, which would take 120 short
// frames.
constexpr float LONG_FRAME = 1.f / 20;

// Where a world point is on the 720 x 1280 screen.
engine::Vec2 onScreen(engine::Vec3 pWorld)
{
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the answer is the zero point, so a caller gets a wrong place rather
    // than a null dereference.
    return camera ? camera->worldToScreenPoint(pWorld, {720, 1280}) : engine::Vec2{};
}

// A label's box on the screen, 3 pixels inside its edges: left, right, top, bottom.
std::array<int, 4> insideOnScreen(engine::Label& pLabel)
{
    const auto corners = pLabel.rectTransform().worldCorners();
    // Two opposite corners are enough for the box. The min and max below put them in order even if
    // projection swaps low and high: x values of 160 and 100 give left 103 and right 157.
    const engine::Vec2 low = onScreen(corners[0]);
    const engine::Vec2 high = onScreen(corners[2]);
    return {static_cast<int>(std::min(low.x, high.x)) + 3, static_cast<int>(std::max(low.x, high.x)) - 3,
            static_cast<int>(std::min(low.y, high.y)) + 3, static_cast<int>(std::max(low.y, high.y)) - 3};
}

// The visible empty slot highest on the screen.
int topEmptySlot()
{
    Planet& planet = *PlanetView::Instance->planet();
    // Stays -1 when no slot qualifies. The planet view must already exist, so this is called only
    // once a session has started.
    int best = -1;
    float highest = -1e9f;
    for (const auto& slot : planet.slots) {
        if (slot->hasStructure() || !slot->isVisibleByPlayer) {
            continue;
        }
        // World height is compared without projecting it, which ranks the slots as the screen does
        // while the camera is upright. On a tie the first slot found is kept.
        const float y = PlanetView::Instance->slotViewAt(slot->indexInPlanet)->transform().position().y;
        if (y > highest) {
            highest = y;
            best = slot->indexInPlanet;
        }
    }
    return best;
}

// Reads the position of the slot's collider child at the moment of the call, so a tap aimed with
// it follows a slot that has moved since the test began.
engine::Vec3 slotTouchPoint(int pIndex)
{
    SlotView& view = *PlanetView::Instance->slotViewAt(pIndex);
    return view.transform().find(SlotView::COLLIDER_NAME)->position();
}

// Each test hands session() its set-up, taps and checks. All of them run while the game started
// inside it is alive, because the views and singletons they read belong to that game.
class RingMenuRunTest : public scenerun::SdlSceneTest {
protected:
    // A tap at a world point, pressed on one frame and released two frames later.
    struct Tap {
        // Counted from 1, like the loop in session(). The release comes at frame + 2, so that
        // frame must still lie within pFrames for the tap to finish.
        std::uint64_t frame;
        // Evaluated when the press is due, not when the list is built: the slot is not chosen yet
        // at that time, and a ring's buttons are looked up only once the ring is open.
        std::function<engine::Vec3()> where;
    };

    // A seeded new game with pSetUp run once started, the taps pushed as the backend's mouse, pFrames frames; the
    // last frame's bytes, pCheck run before the backend stops.
    std::string session(const std::string& pName, std::uint64_t pFrames, const std::function<void()>& pSetUp,
                        const std::vector<Tap>& pTaps, const std::function<void()>& pCheck)
    {
        scenerun::SdlGameSession run(mFolder, 3);
        if (!run.started()) {
            // An ASSERT cannot be used in a function that returns a value. The empty string
            // returned here is caught by the caller's last assertion.
            ADD_FAILURE() << "no backend";
            return {};
        }
        if (pSetUp) {
            pSetUp();
        }
        // Release points by frame. A tap at frame 10 stores its point under 12, so the button goes
        // up exactly where it went down even if the target moves in between.
        std::map<std::uint64_t, engine::Vec2> releases;
        for (std::uint64_t frame = 1; frame <= pFrames; ++frame) {
            // Events are pushed before the engine frame of the same number, so that frame is the
            // first that can see them. The motion comes first to bring the pointer to the place of
            // the press.
            for (const Tap& tap : pTaps) {
                if (tap.frame == frame) {
                    const engine::Vec2 at = onScreen(tap.where());
                    scenerun::pushMouse(SDL_MOUSEMOTION, at);
                    scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, at);
                    releases[frame + 2] = at;
                }
            }
            if (const auto release = releases.find(frame); release != releases.end()) {
                scenerun::pushMouse(SDL_MOUSEBUTTONUP, release->second);
            }
            engine::Engine::frame(FRAME);
        }
        const fs::path shot = mFolder / (pName + ".png");
        // Saved before the checks because they may read this file back, and may also move things
        // and draw further frames.
        EXPECT_TRUE(run.screenshot(shot));
        if (pCheck) {
            // A failed ASSERT inside pCheck leaves only that function, so the shot is still read
            // and returned.
            pCheck();
        }
        return scenerun::readAll(shot);
    }

    // Finds a button of the ring as it stands now, or null when the ring holds none of that kind.
    static CircleMenuButton* ringButton(Constants::CIRCLE_MENU_BUTTON_TYPES pKind)
    {
        for (CircleMenuButton* button : SlotMenu::Instance->buttons()) {
            if (button->BtType() == pKind) {
                return button;
            }
        }
        return nullptr;
    }
};

}  // namespace

TEST_F(RingMenuRunTest, ATappedSlotShowsItsCategoriesBiomeGroundPieAndScanButton)
{
    // Captured by reference: the set-up fills it once the planet exists, and the tap reads it on
    // frame 10.
    int slot = -1;
    const auto setUp = [&] {
        GameInfo::Instance()->AcquireFreeResearch(Constants::RESEARCH_TYPES::GEOLOGY, 1);
        slot = topEmptySlot();
    };
    // The tap is released on frame 12, which leaves 78 frames, or 1.3 seconds, for the ring to
    // open before the shot.
    const std::string shot = session("ring_categories", 90, setUp, {{10, [&] { return slotTouchPoint(slot); }}}, [&] {
        SlotMenu& menu = *SlotMenu::Instance;
        ASSERT_TRUE(menu.isDisplayed()) << "the tap opened the menu";
        EXPECT_EQ(menu.CurrentSlotView(), PlanetView::Instance->slotViewAt(slot));
        // The close button is expected at the end of the list.
        EXPECT_EQ(menu.buttons().back()->BtType(), Constants::CIRCLE_MENU_BUTTON_TYPES::CLOSE);
        EXPECT_TRUE(menu.scanButton->gameObject().activeInHierarchy());
        EXPECT_FALSE(menu.slotName->text().empty());
        EXPECT_TRUE(menu.slotResourcePieChart->gameObject().activeInHierarchy());
        // Each count of the ground's split is light on a dark card of its own, whatever the planet shows behind.
        const scenerun::Shot frame(mFolder / "ring_categories.png");
        ASSERT_TRUE(frame.valid());
        for (engine::Label* count : menu.slotResourcePieChart->quantitiesText) {
            SCOPED_TRACE(count->gameObject().name());
            const auto [left, right, top, bottom] = insideOnScreen(*count);
            // One bright pixel is enough, since the digits cover only part of the box. A box with
            // no pixels inside leaves this at 0 and fails the check.
            int brightest = 0;
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x) {
                    brightest = std::max(brightest, frame.at(x, y).brightness());
                }
            }
            EXPECT_GT(brightest, 600) << "the digits are drawn light";
            // The four inset corners stand for the card around the digits, so each of them has to
            // be dark.
            for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
                EXPECT_LT(frame.at(x, y).brightness(), 200) << "around the digits at " << x << ", " << y;
            }
        }
        // The biome's text stays on a dark card with the planet's clouds passing right under its corners.
        const auto box = menu.slotDescription->rectTransform().worldCorners();
        const engine::Vec3 corners[] = {box[0], box[1], box[2], box[3]};
        const auto& clouds = PlanetView::Instance->clouds();
        ASSERT_FALSE(clouds.empty());
        // The clouds are dealt out to the corners in turn: with six of them, corners 0 and 1 get
        // two each and corners 2 and 3 one each.
        for (std::size_t i = 0; i < clouds.size(); ++i) {
            engine::Transform* puff = clouds[i]->transform().find("Puff");
            ASSERT_NE(puff, nullptr);
            puff->setPosition(corners[i % 4]);
        }
        // A frame has to be drawn for the moved puffs to reach a picture; the first shot was taken
        // before they moved. Just one is drawn, so they have little time to drift away.
        engine::Engine::frame(FRAME);
        const fs::path clouded = mFolder / "ring_biome_clouded.png";
        // The session object is out of reach in this lambda, hence the static call and a second
        // file.
        ASSERT_TRUE(scenerun::SdlGameSession::screenshot(clouded));
        const scenerun::Shot under(clouded);
        ASSERT_TRUE(under.valid());
        const auto [left, right, top, bottom] = insideOnScreen(*menu.slotDescription);
        for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
            EXPECT_LT(under.at(x, y).brightness(), 300) << "under the biome's text at " << x << ", " << y;
        }
    });
    ASSERT_FALSE(shot.empty());
}

TEST_F(RingMenuRunTest, AStructureRingGreysWhatTheStockCannotPayAndWhatTheGroundForbids)
{
    int slot = -1;
    const auto setUp = [&] {
        GameInfo::Instance()->setAscensionLevel(4);
        GameInfo::Instance()->AcquireFreeResearch(Constants::RESEARCH_TYPES::HEAT_ENERGY, 1);
        slot = topEmptySlot();
        // The ground is changed before the first frame, well ahead of the tap, so the ring is
        // built for a slot already made of ice.
        PlanetView::Instance->planet()->slots[static_cast<std::size_t>(slot)]->ground_type =
            Constants::GROUND_TYPE::ICE;
    };
    // The button is looked up on frame 70, when the first tap has had time to open the category
    // ring. If it is absent, the tap goes to the world origin instead of through a null pointer.
    const auto energy = [&] {
        CircleMenuButton* button = ringButton(Constants::CIRCLE_MENU_BUTTON_TYPES::MENU_ENERGIE);
        return button ? button->transform().position() : engine::Vec3{};
    };
    // The first tap ends on frame 12 and the second starts on frame 70, leaving the category ring
    // almost a second to open. The second ends on frame 72, with 88 frames left for the structure
    // ring.
    const std::string shot =
        session("ring_structures", 160, setUp, {{10, [&] { return slotTouchPoint(slot); }}, {70, energy}}, [&] {
            SlotMenu& menu = *SlotMenu::Instance;
            ASSERT_EQ(menu.currentBuildStructureType(), Constants::STRUCTURE_TYPES::ENERGY) << "the energy ring";
            bool forbidden = false;
            bool unpaid = false;
            for (const CircleMenuButton* button : menu.buttons()) {
                // Buttons that stand for no structure, such as the close button, say nothing about
                // ground or stock.
                if (!button->isStructureButton()) {
                    continue;
                }
                forbidden = forbidden || !button->OnCompatibleGround();
                // Only buttons the ground allows count as unpaid. A button on the wrong ground may
                // be faded as well, and would otherwise pass for one that the stock cannot pay.
                unpaid = unpaid || (button->OnCompatibleGround() && button->structureSprite->color().a < 1);
            }
            EXPECT_TRUE(forbidden) << "the geothermal plant cannot stand on ice";
            EXPECT_TRUE(unpaid) << "the second energy level needs coal";
        });
    ASSERT_FALSE(shot.empty());
}

TEST_F(RingMenuRunTest, TheHomeRingShowsThePlanetsFiguresAndFreeCivs)
{
    // The home ring needs neither set-up nor tap: the empty function is skipped by session(), and
    // the 90 frames only let the scene settle.
    const std::string shot = session("home_ring", 90, {}, {}, [] {
        CircleHomeMenu& home = *SlotMenu::Instance->homeMenuButtons;
        ASSERT_TRUE(home.gameObject().activeSelf());
        EXPECT_FALSE(home.humanText->text().empty());
        EXPECT_FALSE(home.freeCivMenuButton->laidOut.empty()) << "the landed ship's civs are free";
    });
    ASSERT_FALSE(shot.empty());
}

TEST_F(RingMenuRunTest, ADepositFocusedByATapIsKeptByEscapeAndLeftByThePanelsClose)
{
    // This test runs its own loop instead of session(), because it checks the state between one
    // input and the next.
    scenerun::SdlGameSession run(mFolder, 3);
    ASSERT_TRUE(run.started()) << "no backend";
    // The visible deposit highest on the screen.
    Planet& planet = *PlanetView::Instance->planet();
    int deposit = -1;
    float highest = -1e9f;
    for (const auto& slot : planet.slots) {
        const float y = PlanetView::Instance->slotViewAt(slot->indexInPlanet)->transform().position().y;
        // The cast gives null for an empty slot as well as for a built structure, so no separate
        // check for a structure is needed.
        if (slot->isVisibleByPlayer && dynamic_cast<const NaturalStructure*>(slot->structure.get()) && y > highest) {
            highest = y;
            deposit = slot->indexInPlanet;
        }
    }
    ASSERT_GE(deposit, 0);
    // Turned close-ups go through the software renderer's slow path: long frames keep the run short.
    const auto frames = [](int pCount) {
        for (int i = 0; i < pCount; ++i) {
            engine::Engine::frame(LONG_FRAME);
        }
    };
    // The view gets a few frames before the touch point is read. That point then serves for both
    // press and release.
    frames(3);
    const engine::Vec2 at = onScreen(slotTouchPoint(deposit));
    scenerun::pushMouse(SDL_MOUSEMOTION, at);
    scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, at);
    frames(1);
    scenerun::pushMouse(SDL_MOUSEBUTTONUP, at);
    frames(40);
    EXPECT_TRUE(run.screenshot(mFolder / "deposit_focused.png"));
    ASSERT_EQ(ControleManager::Instance->ControlState(), ControleManager::CONTROL_STATE::SLOT_FOCUS);
    EXPECT_TRUE(ScreenUI::Instance->isDisplayingInfo());
    EXPECT_EQ(MainCamera::Instance->slotTarget, PlanetView::Instance->slotViewAt(deposit));

    // Zeroed first, then used for both key events. SDL copies an event into its queue, so changing
    // the type after the first push does not alter the one already sent.
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    frames(1);
    escape.type = SDL_KEYUP;
    SDL_PushEvent(&escape);
    frames(40);
    EXPECT_EQ(ControleManager::Instance->ControlState(), ControleManager::CONTROL_STATE::SLOT_FOCUS)
        << "Escape goes back one level: the same slot and its panel";
    EXPECT_TRUE(ScreenUI::Instance->isDisplayingInfo());

    engine::Transform* close = ScreenUI::Instance->infoUI->transform().find("Close");
    ASSERT_NE(close, nullptr);
    const auto corners = close->gameObject().getComponent<engine::RectTransform>()->worldCorners();
    // The panel's corners are measured upwards from the bottom, the mouse downwards from the top.
    // Corners at heights 1180 and 1240 have their middle at 1210, which is 70 for the mouse.
    const engine::Vec2 button{(corners[0].x + corners[2].x) / 2, 1280 - (corners[0].y + corners[2].y) / 2};
    scenerun::pushMouse(SDL_MOUSEMOTION, button);
    scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, button);
    frames(1);
    scenerun::pushMouse(SDL_MOUSEBUTTONUP, button);
    frames(30);
    EXPECT_TRUE(run.screenshot(mFolder / "deposit_left.png"));
    EXPECT_EQ(ControleManager::Instance->ControlState(), ControleManager::CONTROL_STATE::NORMAL);
    EXPECT_FALSE(SlotMenu::Instance->isDisplayed());
    EXPECT_EQ(MainCamera::Instance->slotTarget, nullptr);
    // A small tolerance, since the camera has turned to the slot and back and its angle need not
    // be exactly zero.
    EXPECT_NEAR(MainCamera::Instance->transform().rotationZ(), 0, 1e-3f) << "upright again";
    EXPECT_TRUE(SlotMenu::Instance->homeMenuButtons->gameObject().activeSelf()) << "the home ring is back";
}
