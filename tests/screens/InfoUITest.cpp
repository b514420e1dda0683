// The structure panel on the game scene's first planet: its figure lines and their colours, the production
// period, the refund and the tabs, the worker rows, the actions through the focused slot, its close, and that it
// never stays on a structure that left its slot.

#include "screens/InfoUI.h"
#include "data/GoogleSheetDatabase.h"
#include "data/LocalisationDatabase.h"
#include "data/ScriptableObjectManager.h"
#include "data/TextDataSO.h"
#include "game/GameManager.h"
#include "hud/AllResourcesText.h"
#include "hud/RecipeView.h"
#include "hud/ResourceGauge.h"
#include "hud/ScreenUI.h"
#include "hud/SlotMenu.h"
#include "model/DelegatesAndEvents.h"
#include "model/NaturalStructure.h"
#include "planet/SlotViewFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "ports/ScreensPort.h"
#include "screens/ButtonInfoUI.h"
#include "screens/StarshipInfoUI.h"

#include <gtest/gtest.h>

namespace planettest {
namespace {

using SN = Constants::STRUCTURE_NAMES;
using RES = Constants::RESOURCE_TYPES;
using STATE = ControleManager::CONTROL_STATE;
using LOOK = ButtonInfoUI::LOOK;

// Works on real slots of the first planet. Tests of the panel's contents mostly call Open on a
// structure, while those that need the menu, the control state or the closing go through focus,
// which takes the player's route.
class InfoUITest : public SlotViewFixture {
protected:
    void TearDown() override
    {
        // The flag is static and outlives the scene, so a test that switches it on would otherwise
        // change the ones after it.
        Constants::IS_DEBUG = false;
        SlotViewFixture::TearDown();
    }

    static InfoUI& panel() { return *ScreenUI::Instance->infoUI; }
    static SlotMenu& menu() { return *SlotMenu::Instance; }
    static std::string text(const char* pKey) { return LocalisationDatabase::Instance().getString(pKey); }
    static bool shown(const engine::Component* pWidget) { return pWidget && pWidget->gameObject().activeSelf(); }
    // The tabs are found by the enum's value, so the order of ButtonsInfo has to follow
    // BUTTON_INFO_INDEX.
    static ButtonInfoUI& tab(InfoUI::BUTTON_INFO_INDEX pIndex)
    {
        return *panel().ButtonsInfo[static_cast<std::size_t>(pIndex)];
    }

    // The slot tapped as a player does: the menu focuses it and the panel opens on its structure.
    static void focus(int pIndex)
    {
        menu().selectSlot(slotView(pIndex));
        // Lets the move to the slot finish before the state is read. A failed ASSERT here leaves
        // this helper alone, and the calling test goes on.
        seconds(1.5f);
        ASSERT_EQ(panel().getStructure(), slot(pIndex).structure.get()) << "the panel opened on the slot";
        ASSERT_EQ(control().ControlState(), STATE::SLOT_FOCUS);
    }
};

TEST_F(InfoUITest, AFigureLineShowsTheNextLevelOnlyWhereThePreviewImprovesItAndRedWhereItLacks)
{
    struct Case {
        bool preview;
        int current;
        int next;
        bool notEnough;
        const char* text;
        bool visible;
    };
    // In a preview the next value replaces the current one, in green, where it is higher: 3 to 7
    // reads +7, while 7 to 3 keeps a white +7. A line at 0 is hidden unless the preview raises it,
    // as 0 to 4 does. Lacking something turns the current value red.
    const Case cases[] = {
        {false, 3, 7, false, "<color=#FFFFFF>+3</color>", true},
        {true, 3, 7, false, "<color=#55CC55>+7</color>", true},
        {true, 7, 3, false, "<color=#FFFFFF>+7</color>", true},
        {true, 0, 4, false, "<color=#55CC55>+4</color>", true},
        {false, 0, 4, false, "<color=#FFFFFF>+0</color>", false},
        {false, 2, 0, true, "<color=#FF0000>+2</color>", true},
    };
    // One label serves every case, so each call has to set both the text and the visibility,
    // whatever the call before left.
    engine::Label& line = *panel().nbShieldCapacityText;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.preview ? " preview" : ""));
        panel().displayTextInfo(c.preview, &line, c.current, c.next, "+", "", c.notEnough);
        EXPECT_EQ(line.text(), c.text);
        EXPECT_EQ(line.gameObject().activeSelf(), c.visible);
    }
}

TEST_F(InfoUITest, EveryTextThePanelWritesIsThereInFourLanguages)
{
    const TextDataSO& table = *ScriptableObjectManager::Instance->textDataSo;
    for (const char* key :
         {"resource_history", "free", "production", "energy_cost", "room", "score", "pollution_produce", "recipe",
          "GENERATE", "TRANSFORM", "lvl", "more_info", "no_resource_needed", "destruct_message_no_research",
          "free_worker", "tab_info", "tab_upgrade", "tab_remove"}) {
        SCOPED_TRACE(key);
        const TextDataSO::LanguageStruct* row = table.find(key);
        // Fatal, because the row is dereferenced just below.
        ASSERT_NE(row, nullptr);
        for (const std::string* language : {&row->en, &row->fr, &row->ru, &row->es}) {
            EXPECT_FALSE(language->empty());
        }
    }
}

TEST_F(InfoUITest, PeriodsReadInSecondsToOneDecimalWithHalvesToEven)
{
    // Periods are in ticks, ten to the second, so 45 reads 4.5. A whole number of seconds drops
    // its decimal: 40 reads 4.
    EXPECT_EQ(InfoUI::secondsOf(45), "4.5");
    EXPECT_EQ(InfoUI::secondsOf(5), "0.5");
    EXPECT_EQ(InfoUI::secondsOf(40), "4");
    EXPECT_EQ(InfoUI::secondsOf(25), "2.5");
    // A level of period 25 after one of 40 cut to 36: 22.5 ticks.
    const float d = 40, n = 25, p = 36;
    // (40 - 36) / 40 is a tenth, and 25 less a tenth is 22.5 ticks or 2.25 s. The tie goes to the
    // even digit, 2.2, where rounding half up would print 2.3.
    EXPECT_EQ(InfoUI::secondsOf(n - n * ((d - p) / d)), "2.2");
}

TEST_F(InfoUITest, TheRefundLineTellsWhatARemovalGivesBackOnlyWithRecyclingAndAnEmptyListNeedsNothing)
{
    const int farm = build(SN::BASIC_FARM, true);
    const int forest = depositSlot(SN::NAT_FOREST);
    ASSERT_GE(forest, 0);
    // The cast to a reference throws if the slot holds anything but a natural structure, so a
    // wrong slot cannot slip through.
    auto& deposit = dynamic_cast<NaturalStructure&>(*slot(forest).structure);
    ASSERT_FALSE(deposit.getResourcesWhenDestroyed().empty());
    // A copy, because the last case empties the deposit. The other cases and the end of the test
    // put it back from here.
    const std::vector<Resource> held = deposit.listOfExternalResources;
    AllResourcesText& refund = *panel().destructPriceText;
    const std::string list = "ENCYCLOPEDIA-RESOURCES-";
    struct Case {
        const char* name;
        bool recycling;
        int slot;
        bool emptied;
        std::string shows;
    };
    // The order matters: nothing here takes the research away again, so the cases without it must
    // come first.
    const Case cases[] = {
        {"a building without research gives nothing back", false, farm, false, text("no_resource_needed")},
        {"a deposit would, with the research", false, forest, false, text("destruct_message_no_research")},
        {"with the research, the building's list", true, farm, false, list},
        {"with the research, the deposit's list", true, forest, false, list},
        {"with the research, an emptied deposit needs nothing", true, forest, true, text("no_resource_needed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.recycling) {
            game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::RECYCLING);
        }
        deposit.listOfExternalResources = c.emptied ? std::vector<Resource>{} : held;
        // Opening again on each turn makes the panel write the refund line anew from the research
        // and the deposit as they now stand.
        panel().Open(*slot(c.slot).structure);
        EXPECT_TRUE(shown(&refund));
        // The link prefix marks the cases that show a list. They are searched for that prefix,
        // since the full text depends on the resources given back.
        if (c.shows == list) {
            EXPECT_NE(refund.getText().find(list), std::string::npos) << "the list itself: " << refund.getText();
        } else {
            EXPECT_EQ(refund.getText(), c.shows);
        }
    }
    deposit.listOfExternalResources = held;
}

TEST_F(InfoUITest, EachWorkerFillsOneRowAndItsFreeButtonSendsItBackToThePlanet)
{
    const int farm = build(SN::BASIC_FARM, true);
    Civ& first = seat(farm);
    Civ& second = seat(farm);
    ASSERT_EQ(slot(farm).listOfAffectedCiv.size(), 2U);
    panel().Open(*slot(farm).structure);
    // A row has no field of its own in this test, so it is reached as the parent of its faction
    // image.
    const auto row = [](std::size_t i) -> engine::GameObject& {
        return panel().npcFactionImage[i]->transform().parent()->gameObject();
    };
    EXPECT_TRUE(row(0).activeSelf());
    EXPECT_TRUE(row(1).activeSelf());
    EXPECT_FALSE(row(2).activeSelf());
    const Resource& liked = first.getPrefResource().front();
    // The bonus is the civ's critical percentage times the quantity of the first resource it
    // likes. averageNumber formats it, so the test fixes no rounding of its own.
    const float share = first.getPercentCritical() * static_cast<float>(liked.Quantity());
    EXPECT_EQ(panel().ncpProductionBonusText[0]->getText(),
              "+" + AllResourcesText::averageNumber(share) + "% " +
                  panel().ncpProductionBonusText[0]->getStringFromResource(&liked))
        << "the civ's bonus on what it likes";

    // Buttons and rows share their index, so button 1 frees the civ seated second. Its row must
    // vanish at once, without opening the panel again.
    panel().freeCivButton[1]->onClick.invoke();
    EXPECT_EQ(second.ParentSlot(), nullptr) << "the second row's civ is free";
    EXPECT_EQ(first.ParentSlot(), &slot(farm));
    EXPECT_FALSE(row(1).activeSelf());

    panel().RemoveACiv(civView(second));
    EXPECT_EQ(second.ParentSlot(), nullptr) << "freeing a free civ does nothing";
    EXPECT_EQ(first.ParentSlot(), &slot(farm));

    // A farm of level 3 has room for three workers, which fills every row the panel has.
    const int big = build(SN::BASIC_FARM, true, 3);
    for (int i = 0; i < InfoUI::WORKER_ROWS; ++i) {
        seat(big);
    }
    ASSERT_EQ(slot(big).listOfAffectedCiv.size(), 3U);
    panel().Open(*slot(big).structure);
    for (std::size_t i = 0; i < InfoUI::WORKER_ROWS; ++i) {
        EXPECT_TRUE(row(i).activeSelf()) << "row " << i;
        EXPECT_TRUE(shown(panel().freeCivButton[i]));
    }
}

TEST_F(InfoUITest, TheUpgradeTabShowsOnlyAnAccessibleNextLevelAndIsInactiveOnASite)
{
    // Ascension level 1 is one short of what the house's level 2 asks for. Raising it and calling
    // updateInfo must bring the tab in without opening the panel again.
    game().setAscensionLevel(1);
    const int house = build(SN::HOUSE, true);
    panel().Open(*slot(house).structure);
    EXPECT_FALSE(shown(&tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE))) << "level 2 needs ascension level 2";

    game().setAscensionLevel(4);
    panel().updateInfo();
    EXPECT_TRUE(shown(&tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE)));
    EXPECT_EQ(tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE).look(), LOOK::NORMAL);

    // An unfinished building keeps the tab in view but dead, unlike a level out of reach, which
    // hides it.
    const int site = build(SN::HOUSE, false);
    panel().Open(*slot(site).structure);
    EXPECT_TRUE(shown(&tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE)));
    EXPECT_EQ(tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE).look(), LOOK::INACTIVE);
    EXPECT_FALSE(tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE).button->interactable());
    // Guards the indexing below, where sprite 2 is the greyed tab and sprite 1 the chosen one.
    ASSERT_EQ(table().infoTabs.size(), 3U);
    EXPECT_EQ(tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE).image->sprite().name, table().infoTabs[2]) << "the greyed tab";
    EXPECT_EQ(tab(InfoUI::BUTTON_INFO_INDEX::INFO).image->sprite().name, table().infoTabs[1]) << "the chosen tab";

    const int last = build(SN::HOUSE, true, 3);
    panel().Open(*slot(last).structure);
    EXPECT_FALSE(shown(&tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE))) << "no level 4";

    // High enough that the ascension level no longer holds the hydroponic farm back: the research
    // alone makes the tab appear below.
    game().setAscensionLevel(8);
    const int hydroponic = build(SN::HYDROPONIC_FARM, true);
    panel().Open(*slot(hydroponic).structure);
    EXPECT_FALSE(shown(&tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE))) << "behind a research not acquired";
    game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::AGRICULTURE);
    panel().updateInfo();
    EXPECT_TRUE(shown(&tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE)));
}

TEST_F(InfoUITest, ThePreviewComparesWithTheNextLevelAndAPollutingLevelNeverShowsAGain)
{
    game().setAscensionLevel(8);
    const int house = build(SN::HOUSE, true);
    focus(house);
    EXPECT_EQ(panel().nbCivCapacityText->text(), "<color=#FFFFFF>+2</color>");
    // The preview swaps the figures and the title to level 2: the capacity goes from a white +2 to
    // a green +4. The INFO tab's action leaves upgradeMode and brings level 1 back.
    panel().displayUpgradeInfo(tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE));
    EXPECT_EQ(panel().nbCivCapacityText->text(), "<color=#55CC55>+4</color>");
    EXPECT_EQ(panel().title->text(), text("HOUSE_2"));
    EXPECT_TRUE(panel().UpgradeInfoTransform->activeSelf());
    tab(InfoUI::BUTTON_INFO_INDEX::INFO).Action();
    EXPECT_FALSE(panel().upgradeMode);
    EXPECT_EQ(panel().title->text(), text("HOUSE_1"));

    // Level 2 of the mine pollutes: its reduction line stays hidden, no green gain.
    const int mine = build(SN::BASIC_MINE, true);
    panel().Open(*slot(mine).structure);
    panel().displayUpgradeInfo(tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE));
    EXPECT_FALSE(shown(panel().nbPolutionReduceText));
    // The text is checked as well as the visibility, so that a gain written into the hidden line
    // would be noticed too.
    EXPECT_EQ(panel().nbPolutionReduceText->text().find('+'), std::string::npos);

    const int greenHouse = build(SN::GREEN_HOUSE, true);
    game().AcquiredFreeResearch(Constants::RESEARCH_TYPES::ECOLOGY);
    panel().Open(*slot(greenHouse).structure);
    // A reduction is written with a minus, yet the larger one counts as the improvement: from 2 to
    // 3 the preview reads -3 in green.
    EXPECT_EQ(panel().nbPolutionReduceText->text(), "<color=#FFFFFF>-2</color>");
    panel().displayUpgradeInfo(tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE));
    EXPECT_EQ(panel().nbPolutionReduceText->text(), "<color=#55CC55>-3</color>");
}

TEST_F(InfoUITest, OnAPlanetShortOfEnergyOnlyASwitchedOffBuildingShowsItsCostRed)
{
    const int mine = build(SN::BASIC_MINE, true, 2);
    Structure& structure = *slot(mine).structure;
    ASSERT_GT(structure.getEnergieCost(), 0);
    // With nbEnergie at the full capacity nothing is left for another consumer, which the next
    // line confirms for this mine.
    planet().nbEnergie = planet().getNbEnergieCapacityWithBonus();
    ASSERT_FALSE(planet().HasEnoughEnergieForStructure(structure));
    const std::string cost = text("energy_cost") + " " + std::to_string(structure.getEnergieCost());
    structure.Activate(true);
    panel().Open(structure);
    EXPECT_EQ(panel().energieText->text(), InfoUI::ColorNormal(cost)) << "it runs: the planet pays it";
    // The planet stays as short as before, and switching the building off is what turns the same
    // cost red.
    structure.Activate(false);
    panel().updateInfo();
    EXPECT_EQ(panel().energieText->text(), panel().ColorForNotEnought(cost));
}

TEST_F(InfoUITest, AStarshipsPageShowsOutsideTheUpgradePreviewOnly)
{
    game().setAscensionLevel(8);
    const int ship = build(SN::SHIP, true);
    const int house = build(SN::HOUSE, true);
    ASSERT_NE(panel().starshipInfoUI, nullptr);
    focus(ship);
    EXPECT_TRUE(shown(panel().starshipInfoUI));
    ASSERT_TRUE(shown(&tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE)));
    // The page follows the mode as well as the structure: it goes away in the preview, comes back
    // with the INFO tab, and is gone once the panel moves to a house.
    panel().displayUpgradeInfo(tab(InfoUI::BUTTON_INFO_INDEX::UPGRADE));
    EXPECT_FALSE(shown(panel().starshipInfoUI)) << "the preview hides it";
    tab(InfoUI::BUTTON_INFO_INDEX::INFO).Action();
    EXPECT_TRUE(shown(panel().starshipInfoUI));
    panel().Open(*slot(house).structure);
    EXPECT_FALSE(shown(panel().starshipInfoUI)) << "a house has none";
}

TEST_F(InfoUITest, ARemovalIsPaidInExplosivesFirstThenEmptiesTheSlotAndClosesPanelAndMenu)
{
    const int house = build(SN::HOUSE, true, 3);
    ASSERT_EQ(slot(house).structure->getDestructionPrice(), 2);
    focus(house);
    EXPECT_EQ(panel().costPriceText->getText().find(text("free")), std::string::npos);
    // Adding 1 minus the present quantity brings the stock to exactly one, whatever the game
    // started with.
    stock().addPrimaryResource(static_cast<int>(RES::EXPLOSIVE), 1 - stock().getResourceQuantity(RES::EXPLOSIVE),
                               false);
    panel().RemoveStructure();
    EXPECT_TRUE(slot(house).hasStructure()) << "one explosive does not pay two";
    EXPECT_TRUE(panel().isOpen());

    // One left plus two makes three. The removal takes its price of two, so one must remain.
    stock().addPrimaryResource(static_cast<int>(RES::EXPLOSIVE), 2, false);
    panel().RemoveStructure();
    EXPECT_FALSE(slot(house).hasStructure());
    EXPECT_EQ(stock().getResourceQuantity(RES::EXPLOSIVE), 1);
    EXPECT_FALSE(panel().isOpen());
    EXPECT_FALSE(panel().gameObject().activeSelf());
    EXPECT_FALSE(menu().isOpen());
    // The panel and the menu close in the call itself, but the control state is given a second to
    // come back to normal.
    seconds(1);
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);

    // Free at level 1: it costs nothing and the civs working there die with it.
    const int farm = build(SN::BASIC_FARM, true);
    const Civ* workers[] = {&seat(farm), &seat(farm)};
    // Counted after both workers are seated, so that the difference is their deaths alone.
    const std::size_t civs = planet().listOfCiv.size();
    focus(farm);
    EXPECT_EQ(panel().costPriceText->getText(), text("free"));
    // Empties the stock of explosives, to show that a removal at level 1 needs none.
    stock().addPrimaryResource(static_cast<int>(RES::EXPLOSIVE), -stock().getResourceQuantity(RES::EXPLOSIVE), false);
    panel().RemoveStructure();
    EXPECT_FALSE(slot(farm).hasStructure());
    EXPECT_EQ(planet().listOfCiv.size(), civs - 2) << "both workers died";
    for (const Civ* civ : workers) {
        // The planet owns its civs, so these pointers may dangle by now. They are compared as
        // addresses and must not be dereferenced.
        EXPECT_TRUE(std::ranges::none_of(planet().listOfCiv, [civ](const auto& pCiv) { return pCiv.get() == civ; }));
    }
    EXPECT_FALSE(panel().isOpen());
    EXPECT_FALSE(menu().isOpen());
}

TEST_F(InfoUITest, AnUpgradeFromThePanelPaysRaisesTheLevelAndClosesIt)
{
    game().setAscensionLevel(2);
    const int house = build(SN::HOUSE, true);
    // The price of reaching level 2 stands in the row of level 2, not in that of the present
    // level.
    const auto price = GoogleSheetDatabase::Instance->getStructure(SN::HOUSE, 2).listOfResourcesUpgradePrices;
    for (const Resource& resource : price) {
        stock().addResource(resource);
    }
    focus(house);
    const int before = stockTotal();
    const int oldScore = slot(house).structure->getScoreValue();
    ASSERT_GT(oldScore, 0);
    std::vector<std::string> scores;
    // Reads the score label at the moment of the event, before a later text can replace it. The
    // callback holds scores by reference, so scores is declared before watch and outlives it.
    const Subscription watch = DelegatesAndEvents::onUpgradeStructure.subscribe(
        [&scores, house](Structure&) { scores.push_back(slotView(house).scoreText->text()); });
    panel().upgradeStructure();
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores.front(), SlotView::pointsText(-oldScore)) << "the old level's score taken away first";
    EXPECT_EQ(slot(house).structure->getLevel(), 2);
    EXPECT_LT(stockTotal(), before);
    EXPECT_FALSE(panel().isOpen());
    EXPECT_FALSE(menu().isOpen());

    // Out of reach: nothing.
    seconds(1);
    // The slot is focused again because the upgrade closed the panel. A refused upgrade, in
    // contrast, must leave it open.
    focus(house);
    panel().upgradeStructure();
    EXPECT_EQ(slot(house).structure->getLevel(), 2);
    EXPECT_TRUE(panel().isOpen());
}

TEST_F(InfoUITest, AForcedProductionRunsOnceInDevelopmentBuildsAndKeepsTheNextDueTick)
{
    const int farm = build(SN::BASIC_FARM, true);
    seat(farm);
    Structure& structure = *slot(farm).structure;
    focus(farm);
    // Kept to show that a forced production is an extra one: the regular schedule must stay on the
    // same tick.
    const std::uint32_t due = structure.scheduleMark.tick;
    const int food = stock().getResourceQuantity(RES::FOOD);
    panel().ForceProduction();
    EXPECT_EQ(stock().getResourceQuantity(RES::FOOD), food) << "not outside development builds";

    Constants::IS_DEBUG = true;
    panel().ForceProduction();
    EXPECT_GT(stock().getResourceQuantity(RES::FOOD), food);
    EXPECT_EQ(structure.scheduleMark.tick, due);
}

TEST_F(InfoUITest, TheProgressSliderHoldsAtZeroWhenTheLastProductionIsAheadOfTheClock)
{
    const int farm = build(SN::BASIC_FARM, true);
    seat(farm);
    Structure& structure = *slot(farm).structure;
    panel().Open(*slot(farm).structure);
    // The last production lies 50 ticks ahead, so the time elapsed would be -50, or a huge number
    // if taken as unsigned. The slider has to stay at 0 for either.
    structure.setOldProductionTime(game().time + 50);
    panel().updateInfo();
    frames(5);
    EXPECT_FLOAT_EQ(panel().productionRateSlider->value(), 0);
}

TEST_F(InfoUITest, TheCloseButtonEndsTheSlotFocus)
{
    const int farm = build(SN::BASIC_FARM, true);
    focus(farm);
    // One call has to undo all that focus set up: the panel, the menu, the control state and the
    // flag that information is on show.
    panel().closeFromButton();
    seconds(1);
    EXPECT_FALSE(panel().isOpen());
    EXPECT_FALSE(menu().isOpen());
    EXPECT_EQ(control().ControlState(), STATE::NORMAL);
    EXPECT_FALSE(ScreenUI::Instance->isDisplayingInfo());
}

TEST_F(InfoUITest, TheBackKeyClosesTheOpenRecipeListBeforeTheRingGoesBack)
{
    const int farm = build(SN::BASIC_FARM, true);
    focus(farm);
    engine::Dropdown& list = *panel().recipeView->dropDownRecip;
    list.show();
    ASSERT_TRUE(list.isExpanded());
    // A whole press: down, a frame to act on it, up, and another frame. Without the release the
    // second call would not be a new press.
    const auto back = [] {
        engine::InputEvent event;
        event.type = engine::InputEvent::Type::KeyDown;
        event.key = engine::Key::Back;
        engine::Input::inject(event);
        frame();
        event.type = engine::InputEvent::Type::KeyUp;
        engine::Input::inject(event);
        frame();
    };
    back();
    EXPECT_FALSE(list.isExpanded());
    EXPECT_TRUE(panel().isOpen()) << "only the list closed";
    EXPECT_EQ(control().ControlState(), STATE::SLOT_FOCUS);
    back();
    seconds(1.5f);
    EXPECT_EQ(control().ControlState(), STATE::SLOT_FOCUS) << "then back one level: the same slot and panel";
    EXPECT_EQ(panel().getStructure(), slot(farm).structure.get());
}

TEST_F(InfoUITest, ThePanelClosesFirstWhenItsStructureLeavesTheSlotOrItsPlanetIsDestroyed)
{
    const int farm = build(SN::BASIC_FARM, true);
    focus(farm);
    // The structure is taken away behind the panel's back. No frame runs before the checks, so the
    // panel must close within this call and not keep a structure its slot no longer holds.
    slot(farm).removeStructure();
    EXPECT_FALSE(panel().isOpen());
    EXPECT_FALSE(ScreenUI::Instance->isDisplayingInfo());
    seconds(1);
    EXPECT_EQ(control().ControlState(), STATE::NORMAL) << "the focus went with its panel";
    EXPECT_FALSE(menu().isOpen());

    const int house = build(SN::HOUSE, true);
    panel().Open(*slot(house).structure);
    // The event alone is raised here, and the panel must answer it without waiting for a frame.
    DelegatesAndEvents::PlanetDestroyed(planet());
    EXPECT_FALSE(panel().isOpen());
}

TEST_F(InfoUITest, GaugeRowsStackInTheTabAndAreReusedOnceHidden)
{
    const int farm = build(SN::BASIC_FARM, true);
    panel().Open(*slot(farm).structure);
    int index = 0;
    const std::vector<Resource> values{Resource(RES::WOOD, 5), Resource(RES::STONE, 0), Resource(RES::IRON, 2)};
    const std::vector<Resource> maxima{Resource(RES::WOOD, 10), Resource(RES::STONE, 0)};
    // index is passed by reference and counts the rows laid so far, so that the next call goes on
    // below. Stone, at 0 of 0, takes no place, and iron has no maximum to pair with.
    panel().displayResources(&values, maxima, index);
    EXPECT_EQ(index, 1) << "a row of nothing out of nothing is left out, and the shorter list bounds it";
    panel().displayResources(Resource(RES::IRON, 3), index, 9);
    ASSERT_EQ(panel().listOfResourceGauge.size(), 2U);
    ResourceGauge* second = panel().listOfResourceGauge[1];
    // The second row has index 1, so it stands one step below the top.
    EXPECT_FLOAT_EQ(second->transform().localPosition().y, InfoUI::GAUGE_ROW_TOP - InfoUI::GAUGE_ROW_STEP);
    EXPECT_EQ(second->label->text(), "IRON");

    // Hidden rows move to the unused list and are not destroyed, which is why second can still be
    // read afterwards.
    panel().hideResources();
    EXPECT_TRUE(panel().listOfResourceGauge.empty());
    EXPECT_FALSE(second->gameObject().activeSelf());
    // Starts again from the top row. The two calls need two rows, exactly what the pool holds, so
    // the unused list must end up empty.
    index = 0;
    panel().displayResources(Resource(RES::FOOD, 1), index, 4);
    panel().displayResources(Resource(RES::FOOD, 1), index, 4);
    EXPECT_TRUE(panel().listOfUnusedResourceGauge.empty()) << "both pooled rows came back";
}

TEST_F(InfoUITest, ALinkOpensTheEncyclopediaOverTheFocusAndClosingItGoesBack)
{
    ASSERT_NE(ScreensPort::current(), nullptr);
    EXPECT_TRUE(ScreensPort::current()->hasEncyclopedia());
    const int farm = build(SN::BASIC_FARM, true);
    focus(farm);
    panel().TaskOnEncyclopediaClick();
    // Opened over the focus, the encyclopedia has to remember the state it covers: closing it
    // leads back to SLOT_FOCUS, not to NORMAL.
    GameManager::Instance->displayEncyclopedia(AllResourcesText::getEncyclopediaLink(RES::WOOD));
    EXPECT_EQ(control().ControlState(), STATE::ENCYCLOPEDIA);
    const std::uint32_t before = game().time;
    seconds(1);
    EXPECT_EQ(game().time, before) << "the clock stops under the encyclopedia";
    GameManager::Instance->displayEncyclopedia(false);
    EXPECT_EQ(control().ControlState(), STATE::SLOT_FOCUS);
}

}  // namespace
}  // namespace planettest
