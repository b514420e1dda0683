// The structure panel played by touch through the SDL backend's mouse, from where the opening leaves the planet (a
// farm worked by two civs, a house with its civ): the farm tapped, its recipe switched to the one that takes water,
// a worker released, the panel closed, the house tapped and removed from its removal tab (free at level 1), then a
// crate dropped at the start tapped where it rests. Recorded, then replayed twice.
#include "data/GoogleSheetDatabase.h"
#include "hud/RecipeView.h"
#include "hud/ScreenUI.h"
#include "hud/SlotMenu.h"
#include "model/AllResources.h"
#include "model/ArtificialStructure.h"
#include "model/Civ.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "planet/BonusResourceToCollect.h"
#include "planet/ControleManager.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectTransform.h"
#include "screens/ButtonInfoUI.h"
#include "screens/InfoUI.h"
#include "support/SdlGameSession.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using NAMES = Constants::STRUCTURE_NAMES;
using RES = Constants::RESOURCE_TYPES;
using STATE = ControleManager::CONTROL_STATE;

// Long frames, few of them: the focused slot's turned close-up is the software renderer's slow path.
constexpr float FRAME = 1.f / 10;
constexpr std::uint64_t FRAMES = 100;
constexpr engine::Vec2 SCREEN{720, 1280};
// A resource nothing else in this game touches, so the stock shows the crate alone.
const Resource CRATE{RES::DIAMOND, 7};

Planet& planet()
{
    return *PlanetView::Instance->planet();
}

Slot& slotAt(int pIndex)
{
    return *planet().slots[static_cast<std::size_t>(pIndex)];
}

InfoUI& panel()
{
    return *ScreenUI::Instance->infoUI;
}

// Where a slot's tap area is on screen.
engine::Vec2 slotOnScreen(int pIndex)
{
    const engine::Vec3 at =
        PlanetView::Instance->slotViewAt(pIndex)->transform().find(SlotView::COLLIDER_NAME)->position();
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->worldToScreenPoint(at, SCREEN) : engine::Vec2{};
}

// Where the one crate lying on the planet is on screen.
engine::Vec2 crateOnScreen()
{
    const auto crates = engine::findObjectsOfType<BonusResourceToCollect>();
    const engine::Camera* camera = engine::Camera::main();
    if (crates.size() != 1 || !camera) {
        ADD_FAILURE() << crates.size() << " crates on the planet";
        return {};
    }
    const engine::Vec2 at = camera->worldToScreenPoint(crates.front()->transform().position(), SCREEN);
    EXPECT_TRUE(at.x > 0 && at.x < SCREEN.x && at.y > 0 && at.y < SCREEN.y) << "the crate is on screen";
    return at;
}

// The middle of a node of the screen overlay.
engine::Vec2 nodeOnScreen(engine::GameObject* pNode)
{
    const auto* rect = pNode ? pNode->getComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        ADD_FAILURE() << "no such node on screen";
        return {};
    }
    const auto corners = rect->worldCorners();
    return {(corners[0].x + corners[2].x) / 2, SCREEN.y - (corners[0].y + corners[2].y) / 2};
}

// The first node of that name in the panel, at any depth.
engine::GameObject* panelPart(const char* pName)
{
    engine::GameObject* found = nullptr;
    panel().transform().forEachDescendant([&found, pName](engine::Transform& pNode) {
        if (!found && pNode.gameObject().name() == pName) {
            found = &pNode.gameObject();
        }
    });
    return found;
}

class StructurePanelByTouchTest : public scenerun::SdlSceneTest {
protected:
    enum class Mode { Record, Replay };

    // A tap on its first frame, released on the next; where is read when the tap begins.
    struct Tap {
        std::uint64_t frame;
        std::function<engine::Vec2()> where;
    };

    struct Outcome {
        std::string frame;
        std::string world;
    };

    // The opening's end, set by hand: the farm and the house built and worked.
    void leaveTheOpening()
    {
        mFarm = -1;
        mHouse = -1;
        int crateSlot = -1;
        for (const auto& slot : planet().slots) {
            if (!slot->isVisibleByPlayer || slot->hasStructure() || slot->ground_type == Constants::GROUND_TYPE::ICE ||
                slot->ground_type == Constants::GROUND_TYPE::VOLCANIC) {
                continue;
            }
            (mFarm < 0 ? mFarm : mHouse) = slot->indexInPlanet;
            if (mHouse >= 0) {
                break;
            }
        }
        ASSERT_GE(mHouse, 0);
        // The crate falls on the last slot in sight, away from the two the panel works on.
        for (const auto& slot : planet().slots) {
            if (slot->isVisibleByPlayer && slot->indexInPlanet != mFarm && slot->indexInPlanet != mHouse) {
                crateSlot = slot->indexInPlanet;
            }
        }
        ASSERT_GE(crateSlot, 0);
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = true;
        for (const auto& [index, name] : {std::pair{mFarm, NAMES::BASIC_FARM}, std::pair{mHouse, NAMES::HOUSE}}) {
            ASSERT_TRUE(PlanetView::Instance->slotViewAt(index)->construct(name, 1));
            dynamic_cast<ArtificialStructure&>(*slotAt(index).structure).construct();
        }
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        // The landed ship's civs, and the one the opening buys.
        ASSERT_FALSE(planet().listOfFreeCiv.empty());
        planet().addAResident(std::make_unique<Civ>(planet().listOfFreeCiv.front()->CivType()), true);
        for (const int index : {mFarm, mFarm, mHouse}) {
            ASSERT_FALSE(planet().listOfFreeCiv.empty());
            Civ& civ = *planet().listOfFreeCiv.front();
            PlanetView::Instance->slotViewAt(index)->addACiv(*PlanetView::Instance->getCivView(civ), false);
        }
        ASSERT_EQ(slotAt(mFarm).listOfAffectedCiv.size(), 2u);
        ASSERT_EQ(slotAt(mHouse).listOfAffectedCiv.size(), 1u);
        mCivs = planet().listOfCiv.size();
        mFree = planet().getNbFreeHuman();
        mExplosives = GameInfo::Instance()->allResources.getResourceQuantity(RES::EXPLOSIVE);
        mDiamonds = GameInfo::Instance()->allResources.getResourceQuantity(CRATE.PrimaryType());
        PlanetView::Instance->AddBonusResourceToCollect(crateSlot, CRATE);
        ASSERT_EQ(engine::findObjectsOfType<BonusResourceToCollect>().size(), 1u);
    }

    Outcome session(Mode pMode)
    {
        scenerun::SdlGameSession run(mFolder, 5,
                                     pMode == Mode::Record ? scenerun::Input::Record : scenerun::Input::Replay,
                                     mFolder / "panel.txt");
        if (!run.started()) {
            ADD_FAILURE() << "no backend";
            return {};
        }
        leaveTheOpening();
        if (HasFatalFailure()) {
            return {};
        }
        const int farm = mFarm;
        const int house = mHouse;
        const auto part = [](const char* pName) { return [pName] { return nodeOnScreen(panelPart(pName)); }; };
        const std::vector<Tap> script = {
            {5, [farm] { return slotOnScreen(farm); }},
            {22, [] { return nodeOnScreen(&panel().recipeView->gameObject()); }},
            {28,
             [] {
                 const auto items = panel().recipeView->dropDownRecip->items();
                 EXPECT_GE(items.size(), 2u) << "the list is open";
                 return nodeOnScreen(items.size() >= 2 ? items[1] : nullptr);
             }},
            {34, [] { return nodeOnScreen(&panel().freeCivButton[0]->gameObject()); }},
            {40, part("Close")},
            {58, [house] { return slotOnScreen(house); }},
            {75, part("SellTab")},
            {81, part("Remove")},
            {92, crateOnScreen},
        };
        for (std::uint64_t frame = 1; frame <= FRAMES; ++frame) {
            if (pMode == Mode::Record) {
                for (const Tap& tap : script) {
                    if (frame == tap.frame) {
                        mAt = tap.where();
                        scenerun::pushMouse(SDL_MOUSEMOTION, mAt);
                        scenerun::pushMouse(SDL_MOUSEBUTTONDOWN, mAt);
                    } else if (frame == tap.frame + 1) {
                        scenerun::pushMouse(SDL_MOUSEBUTTONUP, mAt);
                    }
                }
            }
            engine::Engine::frame(FRAME);
        }
        const fs::path shot = mFolder / "panel_by_touch.png";
        EXPECT_TRUE(run.screenshot(shot));
        Outcome outcome{scenerun::readAll(shot), describe()};
        checkModel();
        return outcome;
    }

    void checkModel() const
    {
        SCOPED_TRACE(describe());
        const Slot& farm = slotAt(mFarm);
        ASSERT_EQ(farm.structureName, NAMES::BASIC_FARM);
        const auto& building = dynamic_cast<const ArtificialStructure&>(*farm.structure);
        EXPECT_EQ(building.CurrentRecipeIndex(), 1) << "the recipe that takes water";
        EXPECT_EQ(farm.listOfAffectedCiv.size(), 1u) << "one worker released";
        EXPECT_FALSE(slotAt(mHouse).hasStructure()) << "the house removed";
        EXPECT_EQ(planet().listOfCiv.size(), mCivs - 1) << "its civ went with it";
        EXPECT_EQ(planet().getNbFreeHuman(), mFree + 1) << "the released worker is free";
        EXPECT_EQ(GameInfo::Instance()->allResources.getResourceQuantity(RES::EXPLOSIVE), mExplosives)
            << "free at level 1";
        EXPECT_EQ(GameInfo::Instance()->allResources.getResourceQuantity(CRATE.PrimaryType()),
                  mDiamonds + CRATE.Quantity())
            << "the crate paid once";
        EXPECT_TRUE(engine::findObjectsOfType<BonusResourceToCollect>().empty()) << "the tapped crate is gone";
        EXPECT_FALSE(panel().isOpen());
        EXPECT_EQ(ControleManager::Instance->ControlState(), STATE::NORMAL);
    }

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
        out << "crates " << engine::findObjectsOfType<BonusResourceToCollect>().size() << " diamonds "
            << GameInfo::Instance()->allResources.getResourceQuantity(CRATE.PrimaryType()) << '\n';
        return out.str();
    }

    int mFarm = -1;
    int mHouse = -1;
    std::size_t mCivs = 0;
    int mFree = 0;
    int mExplosives = 0;
    int mDiamonds = 0;
    engine::Vec2 mAt;
};

}  // namespace

TEST_F(StructurePanelByTouchTest, TheFarmsRecipeAWorkerTheHouseAndACrateChangedByTouchReplayToTheSameBytes)
{
    const Outcome live = session(Mode::Record);
    ASSERT_FALSE(live.frame.empty());
    const Outcome first = session(Mode::Replay);
    const Outcome second = session(Mode::Replay);
    EXPECT_EQ(first.world, live.world) << "the replay played a different game";
    EXPECT_TRUE(first.frame == second.frame) << "two replays differ";
    EXPECT_EQ(first.world, second.world);
    RecordProperty("world", live.world);
}
