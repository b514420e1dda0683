// The structure panel drawn by the SDL backend: a worked farm's panel, its upgrade preview at ascension level
// 2, its recipe list open, and the build ring describing a structure with the panel on its preview.
#include "hud/RecipeView.h"
#include "hud/ScreenUI.h"
#include "hud/SlotMenu.h"
#include "hud/StructureInfo.h"
#include "model/ArtificialStructure.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/Slot.h"
#include "planet/PlanetView.h"
#include "planet/SlotView.h"
#include "platform/core/Engine.h"
#include "platform/ui/Dropdown.h"
#include "screens/ButtonInfoUI.h"
#include "screens/InfoUI.h"
#include "support/SdlGameSession.h"

#include <gtest/gtest.h>

namespace {

using SN = Constants::STRUCTURE_NAMES;

// Steps a live game session frame by frame, checking the panel's state and that each screenshot is
// written. The first test builds a staffed farm and takes one panel through plain view, upgrade
// preview and recipe list in that order; the second opens the ring menu on an empty slot and
// builds nothing. Both reach the game through its singletons, so the session has to be started
// before any helper here is called.
constexpr float FRAME = 1.f / 60;

// The index goes straight to the subscript, so callers keep it between 0 and slots.size() - 1.
Slot& slotAt(int pIndex)
{
    return *PlanetView::Instance->planet()->slots[static_cast<std::size_t>(pIndex)];
}

void frames(int pCount)
{
    for (int i = 0; i < pCount; ++i) {
        engine::Engine::frame(FRAME);
    }
}

class InfoPanelRunTest : public scenerun::SdlSceneTest {
protected:
    void TearDown() override
    {
        // The switch is global and outlives the test. farm() clears it too, but an exception
        // thrown inside farm() would skip that reset.
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        SdlSceneTest::TearDown();
    }

    // A finished farm on the first empty visible slot, with two of the free civs at work on it.
    static int farm()
    {
        Planet& planet = *PlanetView::Instance->planet();
        int index = -1;
        // The loop ends at the first match; -1 means that no slot has been found yet.
        for (int i = 0; i < static_cast<int>(planet.slots.size()) && index < 0; ++i) {
            if (slotAt(i).isVisibleByPlayer && !slotAt(i).hasStructure() && slotAt(i).listOfAffectedCiv.empty()) {
                index = i;
            }
        }
        // A fatal ASSERT needs a function returning void, and this one returns the index.
        EXPECT_GE(index, 0);
        SlotView& view = *PlanetView::Instance->slotViewAt(index);
        // Free building is on for this one call only, so the rest of the session runs with the
        // switch off.
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = true;
        EXPECT_TRUE(view.construct(SN::BASIC_FARM, 1));
        Constants::DEBUG_ALL_STRUCTURES_GRATIS = false;
        dynamic_cast<ArtificialStructure&>(*slotAt(index).structure).construct();
        for (int i = 0; i < 2 && !planet.listOfFreeCiv.empty(); ++i) {
            view.addACiv(*PlanetView::Instance->getCivView(*planet.listOfFreeCiv.front()), false);
        }
        return index;
    }
};

TEST_F(InfoPanelRunTest, AWorkedFarmsPanelItsUpgradePreviewAndItsRecipeList)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    GameInfo::Instance()->setAscensionLevel(2);
    const int index = farm();
    // Opened as the slot menu opens it, the camera left where it is.
    ScreenUI::Instance->OpenInfoUI(*slotAt(index).structure);
    // Sixty frames of 1/60 make one second of game time for the panel to settle before it is
    // checked.
    frames(60);
    InfoUI& panel = *ScreenUI::Instance->infoUI;
    ASSERT_EQ(panel.getStructure(), slotAt(index).structure.get());
    EXPECT_TRUE(run.screenshot(mFolder / "panel.png"));

    panel.displayUpgradeInfo(*panel.ButtonsInfo[static_cast<std::size_t>(InfoUI::BUTTON_INFO_INDEX::UPGRADE)]);
    frames(2);
    EXPECT_TRUE(panel.upgradeMode);
    EXPECT_TRUE(run.screenshot(mFolder / "panel-upgrade.png"));

    panel.firstButtonInfo->Action();
    panel.recipeView->dropDownRecip->show();
    frames(2);
    EXPECT_TRUE(run.screenshot(mFolder / "panel-recipes.png"));
}

TEST_F(InfoPanelRunTest, TheBuildRingDescribesTheSelectedStructure)
{
    scenerun::SdlGameSession run(mFolder, 5);
    ASSERT_TRUE(run.started());
    Planet& planet = *PlanetView::Instance->planet();
    int index = -1;
    for (int i = 0; i < static_cast<int>(planet.slots.size()) && index < 0; ++i) {
        if (slotAt(i).isVisibleByPlayer && !slotAt(i).hasStructure()) {
            index = i;
        }
    }
    ASSERT_GE(index, 0);
    SlotMenu& menu = *SlotMenu::Instance;
    menu.selectSlot(*PlanetView::Instance->slotViewAt(index));
    frames(90);
    menu.descriptionInfo->gameObject().setActive(true);
    menu.descriptionInfo->Display(SN::BASIC_FARM, 1);
    frames(30);
    // Showing the description must not build the farm: the slot is still empty after it.
    EXPECT_FALSE(slotAt(index).hasStructure());
    EXPECT_TRUE(run.screenshot(mFolder / "description.png"));
}

}  // namespace
