// The opening played by touch from a new game, through the SDL backend's mouse: a civ dragged onto the forest, a
// farm and a house built by holding their ring buttons, the last free civ dragged onto the farm, a civ bought by
// holding once the planet has room, and the new civ dragged onto the house. Recorded, then replayed twice.
#include "app/GameScene.h"
#include "data/GoogleSheetDatabase.h"
#include "hud/CircleHomeMenu.h"
#include "hud/CircleMenuButton.h"
#include "hud/CivMenuButton.h"
#include "hud/SlotMenu.h"
#include "model/Civ.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "model/Structure.h"
#include "planet/CivView.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "support/OpeningPlaces.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using NAMES = Constants::STRUCTURE_NAMES;
using BUTTON = Constants::CIRCLE_MENU_BUTTON_TYPES;
using RES = Constants::RESOURCE_TYPES;

// session() plays one whole game in fixed steps. When recording, it turns a table of gestures into
// SDL mouse events; when replaying, it pushes none and the input comes from opening.txt, so the
// recording has to run first. Each session rewrites mPlaces and mStart, checks the model against
// them, and returns the last picture and a text of the planet for the test to compare across runs.
constexpr float FRAME = 1.f / 60;
// About 16.7 seconds of game. The last gesture is released at frame 812, which leaves 188 frames
// for its effect to settle; a longer script needs a larger count.
constexpr std::uint64_t FRAMES = 1000;

// The 720 by 1280 size must agree with the coordinates pushMouse expects, or the presses land
// beside their targets.
engine::Vec2 onScreen(engine::Vec3 pWorld)
{
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->worldToScreenPoint(pWorld, {720, 1280}) : engine::Vec2{};
}

// Looked up at each call, since each session has its own planet. Valid only while a session's game
// is running.
Planet& planet()
{
    return *PlanetView::Instance->planet();
}

// Aims at the slot's collider child and not at the view's origin, as the collider is what a touch
// has to hit.
engine::Vec3 slotPoint(int pIndex)
{
    return PlanetView::Instance->slotViewAt(pIndex)->transform().find(SlotView::COLLIDER_NAME)->position();
}

// Null when the ring holds no button of this kind at the moment of the call, so callers must
// check.
CircleMenuButton* ringButton(BUTTON pKind)
{
    for (CircleMenuButton* button : SlotMenu::Instance->buttons()) {
        if (button->BtType() == pKind) {
            return button;
        }
    }
    return nullptr;
}

CivMenuButton& civButton()
{
    return *SlotMenu::Instance->homeMenuButtons->freeCivMenuButton;
}

// One gesture: pressed at a point on its first frame, moved to a second point (or held still) over the following
// frames, released after pFrames.
struct Gesture {
    std::uint64_t start;
    std::uint64_t frames;
    // Both ends are functions because the targets, such as ring buttons, may not exist when the
    // script is written. They are called once, on the gesture's first frame.
    std::function<engine::Vec3()> from;
    // Left empty for a press that holds still.
    std::function<engine::Vec3()> to;
};

class OpeningByTouchTest : public scenerun::SdlSceneTest {
protected:
    enum class Mode { Record, Replay };

    // The slots the opening uses, chosen from the new game's ring.
    using Places = scenerun::OpeningPlaces;
    // The predicate accepts every index, so the choice rests wholly on openingPlaces.
    static Places choose()
    {
        return scenerun::openingPlaces(planet(), [](int) { return true; });
    }

    // What the run leaves, written down to compare runs and check the model.
    struct Outcome {
        // The bytes of the final screenshot's file, kept in memory because the next session writes
        // to the same path.
        std::string frame;
        std::string world;
    };

    Outcome session(Mode pMode)
    {
        scenerun::SdlGameSession run(mFolder, 5,
                                     pMode == Mode::Record ? scenerun::Input::Record : scenerun::Input::Replay,
                                     mFolder / "opening.txt");
        // ADD_FAILURE stands in for an ASSERT, which cannot return from a function with a result.
        // The empty frame then stops the test after a failed recording.
        if (!run.started()) {
            ADD_FAILURE() << "no backend";
            return {};
        }
        // This stock is added directly and is not part of the recorded input, so both modes must
        // add the same amounts for a replay to match.
        GameInfo& game = *GameInfo::Instance();
        // Enough to pay the farm, the house and one civ; what is spent is checked against the prices.
        game.allResources.addResource(Resource(RES::WOOD, 100));
        game.allResources.addResource(Resource(RES::STONE, 100));
        game.allResources.addResource(Resource(RES::ASCENSION, game.getCivCostInAscention()));
        // Read after the additions, in the order wood, stone, ascension; checkModel() relies on
        // these indices.
        mStart = {game.allResources.getResourceQuantity(RES::WOOD), game.allResources.getResourceQuantity(RES::STONE),
                  game.allResources.getResourceQuantity(RES::ASCENSION)};
        mPlaces = choose();
        EXPECT_GE(mPlaces.forest, 0);
        EXPECT_GE(mPlaces.house, 0);

        // Takes whichever civ is first in line when the gesture starts, so the same function
        // serves the two starting civs and later the bought one.
        const auto freeCiv = [] {
            const auto& laid = civButton().laidOut;
            return laid.empty() ? engine::Vec3{} : laid.front()->transform().position();
        };
        // The index is captured by value, since the returned function outlives this call.
        const auto slot = [](int pIndex) { return [pIndex] { return slotPoint(pIndex); }; };
        const auto button = [](BUTTON pKind) {
            return [pKind] {
                CircleMenuButton* found = ringButton(pKind);
                return found ? found->transform().position() : engine::Vec3{};
            };
        };
        // Relies on the farm and the house each coming first in the ring their category opens.
        // Another order would build something else, and checkModel() would report the structure's
        // name.
        const auto firstStructure = [] {
            const auto& buttons = SlotMenu::Instance->buttons();
            return buttons.empty() ? engine::Vec3{} : buttons.front()->transform().position();
        };
        const auto buyPanel = [] { return civButton().buyInfoGO->transform().position(); };
        const Places at = mPlaces;
        // Each row gives start, length, from and to. A gesture must be released before the next
        // one starts, as they share one pair of points: the first is pressed at 30 and released at
        // 42, the second starts at 100. Taps last 2 frames, holds 50 or 60, which is up to one
        // second.
        const std::vector<Gesture> script = {
            {30, 12, freeCiv, slot(at.forest)},
            {100, 2, slot(at.farm), {}},
            {160, 2, button(BUTTON::MENU_FOOD), {}},
            {220, 50, firstStructure, {}},
            {330, 2, slot(at.house), {}},
            {390, 2, button(BUTTON::MENU_HABITATION), {}},
            {450, 50, firstStructure, {}},
            {580, 12, freeCiv, slot(at.farm)},
            {660, 60, buyPanel, {}},
            {800, 12, freeCiv, slot(at.house)},
        };
        engine::Vec2 from;
        engine::Vec2 to;
        for (std::uint64_t frame = 1; frame <= FRAMES; ++frame) {
            // Events are pushed before the engine's frame so that this same frame can read them.
            if (pMode == Mode::Record) {
                for (const Gesture& gesture : script) {
                    if (frame == gesture.start) {
                        from = onScreen(gesture.from());
                        to = gesture.to ? onScreen(gesture.to()) : from;
                        scenerun::pushMouse(SDL_MOUSEMOTION, from);
                        scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, from);
                    } else if (frame > gesture.start && frame < gesture.start + gesture.frames) {
                        // For the first drag, frame 31 gives 1/12 and frame 41 gives 11/12. The
                        // end point itself is reached on the release frame, which is why that
                        // frame moves the mouse once more before letting go.
                        const float t = static_cast<float>(frame - gesture.start) / static_cast<float>(gesture.frames);
                        scenerun::pushMouse(SDL_MOUSEMOTION,
                                            {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
                    } else if (frame == gesture.start + gesture.frames) {
                        scenerun::pushMouse(SDL_MOUSEMOTION, to);
                        scenerun::pushMouse(SDL_MOUSEBUTTONUP, to);
                    }
                }
            }
            engine::Engine::frame(FRAME);
        }
        const fs::path shot = mFolder / "opening.png";
        EXPECT_TRUE(run.screenshot(shot));
        Outcome outcome{scenerun::readAll(shot), describe()};
        checkModel();
        return outcome;
    }

    // Sums the entries of one resource and gives 0 when the structure does not cost it, so callers
    // can subtract the result without a check.
    static int priceOf(NAMES pName, RES pType)
    {
        int total = 0;
        for (const Resource& price : GoogleSheetDatabase::Instance->getStructure(pName, 1).listOfResourcesPrices) {
            total += price.PrimaryType() == pType ? price.Quantity() : 0;
        }
        return total;
    }

    // Runs after replays as well as after the recording. The trace adds the planet's text to each
    // failure message.
    void checkModel() const
    {
        SCOPED_TRACE(describe());
        const Slot& forest = *planet().slots[static_cast<std::size_t>(mPlaces.forest)];
        const Slot& farm = *planet().slots[static_cast<std::size_t>(mPlaces.farm)];
        const Slot& house = *planet().slots[static_cast<std::size_t>(mPlaces.house)];
        EXPECT_EQ(forest.structureName, NAMES::NAT_FOREST) << "a deposit, worked, not built";
        EXPECT_EQ(forest.listOfAffectedCiv.size(), 1u);
        EXPECT_EQ(farm.structureName, NAMES::BASIC_FARM);
        EXPECT_EQ(farm.listOfAffectedCiv.size(), 1u);
        EXPECT_EQ(house.structureName, NAMES::HOUSE);
        EXPECT_EQ(house.listOfAffectedCiv.size(), 1u) << "the bought civ";
        EXPECT_EQ(civButton().civsBought, 1);
        // The two starting civs work the forest and the farm and the bought one is in the house,
        // so nobody is left over.
        EXPECT_EQ(planet().getNbFreeHuman(), 0);
        const AllResources& stock = GameInfo::Instance()->allResources;
        // Nothing here makes stone or ascension in these seconds.
        EXPECT_EQ(stock.getResourceQuantity(RES::STONE),
                  mStart[1] - priceOf(NAMES::BASIC_FARM, RES::STONE) - priceOf(NAMES::HOUSE, RES::STONE));
        // The price is asked for again after the purchase, so this holds only while buying one civ
        // leaves the price unchanged.
        EXPECT_EQ(stock.getResourceQuantity(RES::ASCENSION), mStart[2] - GameInfo::Instance()->getCivCostInAscention());
        EXPECT_LE(stock.getResourceQuantity(RES::WOOD),
                  mStart[0] - priceOf(NAMES::BASIC_FARM, RES::WOOD) - priceOf(NAMES::HOUSE, RES::WOOD) + 10)
            << "the forest's worker may have cut a little";
    }

    // Writes one line for each slot that has a structure, natural deposits included, in slot
    // order, then the civ totals. Two runs can thus be compared as plain strings.
    static std::string describe()
    {
        std::ostringstream out;
        for (const auto& slot : planet().slots) {
            if (slot->hasStructure()) {
                out << slot->indexInPlanet << ' ' << Constants::toName(slot->structureName) << ' '
                    << slot->listOfAffectedCiv.size() << '\n';
            }
        }
        out << "civs " << planet().listOfCiv.size() << " free " << planet().getNbFreeHuman() << '\n';
        return out.str();
    }

    Places mPlaces;
    std::vector<int> mStart;
};

}  // namespace

TEST_F(OpeningByTouchTest, TheOpeningPlayedByTouchBuildsSeatsAndBuysAndReplaysToTheSameBytes)
{
    const Outcome live = session(Mode::Record);
    ASSERT_FALSE(live.frame.empty());
    const Outcome first = session(Mode::Replay);
    const Outcome second = session(Mode::Replay);
    // The recording is compared with the replays by its world text alone; picture bytes are
    // compared between the two replays.
    EXPECT_EQ(first.world, live.world) << "the replay played a different game";
    // Comparing inside EXPECT_TRUE keeps the picture's binary bytes out of the failure message.
    EXPECT_TRUE(first.frame == second.frame) << "two replays differ";
    EXPECT_EQ(first.world, second.world);
    RecordProperty("world", live.world);
}
