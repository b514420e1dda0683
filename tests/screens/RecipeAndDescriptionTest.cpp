// The structure panel's recipe list and the build ring's description panel: a farm's recipes as lines, the
// locked and the unpaid ones in red, a pick that switches the farm and its civs, and the preview of a structure
// to build, which leaves the slot, the schedule and the planet's totals alone.

#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "hud/AllResourcesText.h"
#include "hud/RecipeView.h"
#include "hud/ScreenUI.h"
#include "hud/SlotMenu.h"
#include "hud/StructureInfo.h"
#include "planet/SlotViewFixture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/InfoUI.h"
#include "support/WorldDigest.h"

#include <gtest/gtest.h>

namespace planettest {
namespace {

using SN = Constants::STRUCTURE_NAMES;
using RES = Constants::RESOURCE_TYPES;

// The helpers reach the panel, its recipe view and the dropdown through ScreenUI at each call. The
// tests build or preview a structure, act through the panel or list, then compare the labels with
// texts looked up by key, so the checks do not depend on the wording of the text table.
class RecipeAndDescriptionTest : public SlotViewFixture {
protected:
    static InfoUI& panel() { return *ScreenUI::Instance->infoUI; }
    static RecipeView& recipes() { return *panel().recipeView; }
    static engine::Dropdown& list() { return *recipes().dropDownRecip; }
    static std::string text(const char* pKey) { return LocalisationDatabase::Instance().getString(pKey); }
    // The stock is changed by a difference, not set: with 50 held and 0 wanted, -50 is added.
    static void setStock(RES pType, int pQuantity)
    {
        stock().addPrimaryResource(static_cast<int>(pType), pQuantity - stock().getResourceQuantity(pType), false);
    }
    // The value is set silently and the handler then called by hand, so each pick runs
    // changeRecipe once with the new index already in the list.
    static void pick(int pIndex)
    {
        list().setValueWithoutNotify(pIndex);
        recipes().changeRecipe();
    }
};

TEST_F(RecipeAndDescriptionTest, AFarmListsItsRecipesRedWhereLockedOrUnpaidAndAPickSwitchesFarmAndCivs)
{
    // Emptied before the panel opens, so that recipe 1 is open by level but cannot be paid.
    setStock(RES::WATER, 0);
    const int farm = build(SN::BASIC_FARM, true);
    Civ& civ = seat(farm);
    auto& building = dynamic_cast<ArtificialStructure&>(*slot(farm).structure);
    game().setAscensionLevel(1);
    panel().Open(building);
    ASSERT_TRUE(recipes().gameObject().activeSelf());
    EXPECT_EQ(panel().nbRecipeText->getText().rfind(text("GENERATE"), 0), 0U) << "no next level in reach: its products";
    // The panel does not follow the level by itself here: updateInfo has to run before the heading
    // and the options are read again.
    game().setAscensionLevel(2);
    panel().updateInfo();
    EXPECT_EQ(panel().nbRecipeText->getText(), InfoUI::ColorNormal(text("recipe") + " 2")) << "else its recipes";
    const auto& options = list().options();
    ASSERT_EQ(options.size(), 4U);
    EXPECT_EQ(options[0].text.rfind(text("GENERATE") + " -> ", 0), 0U) << options[0].text;
    EXPECT_NE(options[0].text.find("FOOD"), std::string::npos);
    // Only the unpaid input is red, so the tag may sit anywhere in the line. The locked lines
    // below must start with it, and their mark carries a number equal to their index, 2 or 3.
    EXPECT_NE(options[1].text.find("<color=#FF0000>"), std::string::npos) << "no water to pay the input";
    EXPECT_EQ(options[1].text.find(text("lvl")), std::string::npos);
    for (const std::size_t locked : {2U, 3U}) {
        EXPECT_EQ(options[locked].text.rfind("<color=#FF0000>", 0), 0U);
        EXPECT_NE(options[locked].text.find("(" + text("lvl") + std::to_string(locked) + ")"), std::string::npos);
    }

    // The list already shows 2 when changeRecipe runs, so a refusal must also put the shown value
    // back to 0.
    pick(2);
    EXPECT_EQ(building.CurrentRecipeIndex(), 0) << "a locked recipe is not taken";
    EXPECT_EQ(list().value(), 0);

    const Constants::CIV_TASK before = civ.Task();
    // Recipe 1 is accepted with no water in stock: being unpaid colours the line but does not
    // refuse the pick. The seated civ's task follows at once.
    pick(1);
    EXPECT_EQ(building.CurrentRecipeIndex(), 1);
    EXPECT_NE(civ.Task(), before) << "the civ takes the water's tools";
    EXPECT_EQ(civ.Task(), Civ::getTaskFor(SN::BASIC_FARM, Constants::RECIPE_NAMES::REC_CULTURE_2));
    ASSERT_NE(list().caption(), nullptr);
    EXPECT_EQ(list().caption()->text(), RecipeView::getRecip(*building.getRecipe(1)));
    EXPECT_EQ(list().caption()->text().find(text("lvl")), std::string::npos) << "the caption carries no lock mark";
}

TEST_F(RecipeAndDescriptionTest, TheDescriptionOfALevelShowsItsNameTheFirstDescriptionAndALinkAndTouchesNoSlot)
{
    const int index = emptySlot();
    SlotMenu& menu = *SlotMenu::Instance;
    menu.selectSlot(slotView(index));
    seconds(1.5f);
    StructureInfo& info = *menu.descriptionInfo;
    // Taken after the slot is selected and the menu has had time to open, so only the Display
    // calls lie between this digest and the one compared at the end.
    const std::string digest = driver::planetDigest(planet());
    const int structures = static_cast<int>(
        std::ranges::count_if(planet().slots, [](const auto& pSlot) { return pSlot->hasStructure(); }));

    // Level 2 separates the sources: the name is the level's own, while the description stays that
    // of level 1.
    info.Display(SN::BASIC_FARM, 2);
    EXPECT_EQ(info.nameText->text(), text("BASIC_FARM_2"));
    EXPECT_EQ(info.descriptionText->text(), text("DESC_BASIC_FARM_1"));
    EXPECT_NE(info.linkText->text().find("\"ENCYCLOPEDIA-STRUCTURES-BASIC_FARM\""), std::string::npos);
    const std::vector<std::string>& pictures = PrefabSO::current()->structureSpritesOf(SN::BASIC_FARM);
    ASSERT_GE(pictures.size(), 2U);
    // The pictures are indexed from 0, so level 2 uses entry 1. An empty entry would make the
    // comparison below prove nothing.
    ASSERT_FALSE(pictures[1].empty());
    EXPECT_EQ(info.structureImageBG->sprite().name, pictures[1]) << "the level's own picture";
    ASSERT_NE(info.preview(), nullptr);
    EXPECT_EQ(panel().getStructure(), info.preview()) << "the panel previews it";
    info.Display(SN::HOUSE, 1);
    EXPECT_EQ(panel().getStructure(), info.preview()) << "replaced at each selection";
    EXPECT_FALSE(panel().productionRate->gameObject().activeSelf()) << "a house produces nothing";
    info.Display(SN::BASIC_MINE, 1);
    const int period = GoogleSheetDatabase::Instance->getStructure(SN::BASIC_MINE, 1).prodTime;
    // A zero period would make the expected rate text meaningless.
    ASSERT_GT(period, 0);
    EXPECT_TRUE(panel().productionRate->gameObject().activeSelf());
    // The division is on integers, so the rate is cut and not rounded: a period of 25 would read
    // 2.
    EXPECT_EQ(panel().productionRate->text(), text("production") + " " + std::to_string(period / 10) + " pps");

    EXPECT_FALSE(slot(index).hasStructure());
    EXPECT_EQ(std::ranges::count_if(planet().slots, [](const auto& pSlot) { return pSlot->hasStructure(); }),
              structures);
    EXPECT_EQ(driver::planetDigest(planet()), digest) << "browsing changes no slot, schedule or total";
    // Hiding the menu closes the panel that showed the preview too, once a second has passed.
    menu.hideMenu();
    seconds(1);
    EXPECT_FALSE(panel().isOpen());
}

}  // namespace
}  // namespace planettest
