/*
 * Takes a building through its life on a slot of a test planet: made or loaded, producing, giving
 * energy, upgraded, finished and switched on or off. A test first writes table rows and recipes
 * into the data hub, because a building selects its recipe when it is made, then places the
 * building and seats civs, whose number sets how much is produced. produce() runs a single
 * production against the game's stock. Results are read from that stock, from the tasks the civs
 * are left with, and from the text logs of a fake planet scene and HUD.
 */
#include "model/ArtificialStructure.h"

#include "StructureFixture.h"
#include "data/GoogleSheetDatabase.h"
#include "model/AllResources.h"
#include "model/DelegatesAndEvents.h"
#include "platform/core/Log.h"
#include "support/FakeHud.h"
#include "support/FakePlanetScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace structuretest;

namespace {

using STATES = Constants::RESOURCE_STATES;
using BUBBLE = Constants::BUBBLE_INFO_STATES;
using RECIPE = Constants::RECIPE_NAMES;

// The planet, game, slots and seated civs come from WithWorld and its namespace. This layer adds
// table rows, recipes and ready-made buildings on top of them.
class ArtificialStructureTest : public WithWorld {
protected:
    void SetUp() override
    {
        // The base setup has to come first: the next lines use the active scene and dereference
        // the data hub.
        WithWorld::SetUp();
        engine::SceneManager::activeScene()->createObject("GoogleSheetDatabase").addComponent<GoogleSheetDatabase>();
        // Starts without recipes, so the indexes used in a test follow from its own recipe() calls
        // alone.
        hub().recipeSo->listOfRecipeStruct.clear();
        hub().constantsSo->CONSTRUCTION_TIME_PER_LEVEL = 30;
    }

    GameDataAssets& hub() { return *ScriptableObjectManager::Instance; }

    // The expected numbers rest on these defaults: 3 worker places, an output of 1 per worker and
    // a period of 100. A test changes the copy it gets when it needs other values.
    static StructureSO::ArtificialStructureStruct row(NAMES pName, int pLevel = 1)
    {
        StructureSO::ArtificialStructureStruct made;
        made.structureName = pName;
        made.level = pLevel;
        made.workerMax = 3;
        made.quantityProduct = 1;
        made.prodTime = 100;
        return made;
    }
    // Appends a recipe to the table. The order of the calls gives a building's recipe indexes,
    // starting at 0, and the calls must come before the building is made, since its constructor
    // already selects the first one.
    void recipe(RECIPE pName, NAMES pStructure, std::vector<Resource> pIn, std::vector<Resource> pOut,
                bool pDefault = false)
    {
        RecipesSO::RecipeStruct made;
        made.name = pName;
        made.structureName = pStructure;
        made.inResources = std::move(pIn);
        made.outResources = std::move(pOut);
        made.isDefault = pDefault;
        hub().recipeSo->listOfRecipeStruct.push_back(made);
    }
    // A finished, active building on the slot.
    ArtificialStructure& building(int pSlot, const StructureSO::ArtificialStructureStruct& pRow)
    {
        auto made = std::make_unique<ArtificialStructure>(pRow, &slot(pSlot));
        // The reference is taken before the move, because the slot becomes the owner and made is
        // null afterwards. Callers must not use the building once removeStructure() has run.
        ArtificialStructure& placed = *made;
        slot(pSlot).addStructure(std::move(made));
        // Marked as built directly instead of going through construct(), and before any civ is
        // seated, so later civs are counted as workers and not made builders.
        placed.setIsConstruct(true);
        placed.Activate(true);
        return placed;
    }
    // Runs one production with the quantity the present workers give. What is produced goes into
    // the game's stock and is also listed in the returned vector.
    std::vector<Resource> produce(ArtificialStructure& pBuilding)
    {
        std::vector<Resource> produced;
        pBuilding.ProductionUpdate(produced, game->allResources, pBuilding.getQuantityForProduction());
        return produced;
    }
    int stock(RES pType) const { return game->allResources.getResourceQuantity(pType); }
    // Overwrites the live entry instead of adding to it, so the quantity is exact whatever was
    // there before.
    void hold(RES pType, int pQuantity) { game->allResources.getResource(pType)->setQuantity(pQuantity); }
};

// Writes the list as text such as "PAPER 1;", so one comparison covers types, quantities, order
// and number of entries, and a failure prints them readably.
std::string listed(const std::vector<Resource>& pResources)
{
    std::string text;
    for (const Resource& entry : pResources) {
        text += std::string(Constants::toName(entry.PrimaryType())) + " " + std::to_string(entry.Quantity()) + ";";
    }
    return text;
}

}  // namespace

// Making and loading.

TEST_F(ArtificialStructureTest, ANewBuildingIsNotBuiltNorActiveAtItsRowsLevelWithItsFirstRecipe)
{
    recipe(RECIPE::REC_PAPER, NAMES::PRESS, {}, {Resource(RES::PAPER, 1)});
    recipe(RECIPE::REC_GLASS, NAMES::PRESS, {}, {Resource(RES::GLASS, 1)});
    // Passing the slot only tells the building where it belongs. Placing it is the job of
    // addStructure(), so slot 0 is still empty at the end.
    const ArtificialStructure press(row(NAMES::PRESS, 2), &slot(0));
    EXPECT_FALSE(press.IsConstruct());
    EXPECT_FALSE(press.IsActive());
    EXPECT_EQ(press.getLevel(), 2);
    ASSERT_NE(press.CurrentRecipe(), nullptr);
    EXPECT_EQ(press.CurrentRecipe()->getName(), RECIPE::REC_PAPER);
    EXPECT_TRUE(press.haveMoreThanOneRecipe());
    EXPECT_EQ(slot(0).structure, nullptr);
}

TEST_F(ArtificialStructureTest, LoadingFetchesTheRowAndRecipeAgainAndASavedIndexOutOfRangeFallsBackToTheFirst)
{
    recipe(RECIPE::REC_PAPER, NAMES::PRESS, {}, {Resource(RES::PAPER, 1)});
    recipe(RECIPE::REC_GLASS, NAMES::PRESS, {}, {Resource(RES::GLASS, 1)});
    hub().structureSo->listOfStuctures = {row(NAMES::PRESS)};
    // The database takes in the rows when this is called, so it has to follow the assignment
    // above. InitFromSave() can then find the row by name and level.
    GoogleSheetDatabase::Instance->initStructuresData();
    struct Case {
        const char* name;
        int savedIndex;
        RECIPE selected;
        int index;
        bool logged;
    };
    // Two recipes exist, so 0 and 1 are the valid indexes. Any other saved index is logged and
    // replaced by 0 in the building itself, not merely ignored for the lookup.
    const Case cases[] = {
        {"kept", 1, RECIPE::REC_GLASS, 1, false},
        {"past the end", 2, RECIPE::REC_PAPER, 0, true},
        {"negative", -1, RECIPE::REC_PAPER, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture logs;
        // Built the way a save is read: an empty object, then the saved fields through setters,
        // then InitFromSave(), which needs those fields to fetch the row and recipe.
        ArtificialStructure loaded;
        loaded.setStructureName(NAMES::PRESS);
        loaded.setLevel(1);
        loaded.setCurrentRecipeIndex(c.savedIndex);
        loaded.InitFromSave();
        ASSERT_NE(loaded.CurrentRecipe(), nullptr);
        EXPECT_EQ(loaded.CurrentRecipe()->getName(), c.selected);
        EXPECT_EQ(loaded.CurrentRecipeIndex(), c.index);
        EXPECT_EQ(logs.contains("does not exist"), c.logged);
        EXPECT_EQ(loaded.getName(), NAMES::PRESS);
    }
}

// Producing.

TEST_F(ArtificialStructureTest, AnUnpaidRecipeFallsBackToTheDefaultOneWithoutChangingTheChoice)
{
    recipe(RECIPE::REC_GLASS, NAMES::PRESS, {Resource(RES::SAND, 5)}, {Resource(RES::GLASS, 2)});
    recipe(RECIPE::REC_PAPER, NAMES::PRESS, {}, {Resource(RES::PAPER, 1)}, true);
    ArtificialStructure& press = building(0, row(NAMES::PRESS));
    // One worker times the row's output of 1 makes the quantity 1, so the recipes' own amounts
    // appear unchanged in the results.
    seat(0);
    fakes::FakePlanetScene scene(planet.get());

    EXPECT_EQ(listed(produce(press)), "PAPER 1;");
    EXPECT_EQ(stock(RES::PAPER), 1);
    // The fallback serves this production alone. Index 0, GLASS, stays chosen, so it runs by
    // itself once its input is there.
    EXPECT_EQ(press.CurrentRecipeIndex(), 0);
    EXPECT_TRUE(scene.log.contains("displayRecipe 0 \"recipe\""));

    // Exactly the 5 SAND the chosen recipe costs, so the stock ends at 0 and PAPER is not made
    // again.
    hold(RES::SAND, 5);
    EXPECT_EQ(listed(produce(press)), "GLASS 2;");
    EXPECT_EQ(stock(RES::SAND), 0);
}

TEST_F(ArtificialStructureTest, WhatAnUnpaidRecipeLeavesDependsOnTheDefaultRecipe)
{
    struct Case {
        const char* name;
        // Decides whether the only recipe, which nothing in the stock can pay for, is also the one
        // to fall back on.
        bool currentIsDefault;
        bool idle;
        const char* shown;
    };
    const Case cases[] = {
        {"no default: idle civs, the missing input shown", false, true, "displayRecipe 0 \"none\""},
        {"the default itself unpaid: asked again, shown, no bubble", true, false, "displayRecipe 0 \"recipe\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would still find the first case's recipe at index 0 and
        // test that one.
        hub().recipeSo->listOfRecipeStruct.clear();
        recipe(RECIPE::REC_GLASS, NAMES::PRESS, {Resource(RES::SAND, 5)}, {Resource(RES::GLASS, 2)},
               c.currentIsDefault);
        ArtificialStructure& press = building(0, row(NAMES::PRESS));
        Civ& worker = seat(0);
        fakes::FakePlanetScene scene(planet.get());

        EXPECT_TRUE(produce(press).empty());
        EXPECT_EQ(worker.Task() == TASK::IDLE, c.idle);
        // The bubble names the slot, the amount and the type that is missing. It appears only
        // where no default recipe exists.
        EXPECT_EQ(scene.log.contains("displayBubble 0 NO_RESOURCE_FOR_RECIPE 5 SAND"), !c.currentIsDefault);
        EXPECT_TRUE(scene.log.contains(c.shown));
        // Empties the slot for the next case. The building and the worker's link to it are gone
        // after this.
        slot(0).removeStructure();
    }
}

TEST_F(ArtificialStructureTest, ABuildingDigsOnlyTheStatesItIsMadeFor)
{
    struct Case {
        const char* name;
        STATES dug;
        std::set<RES> possible;
    };
    const Case cases[] = {
        {"solid never takes the liquid, however large", STATES::SOLID, {RES::STONE}},
        {"all takes every state", STATES::ALL, {RES::STONE, RES::WATER}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StructureSO::ArtificialStructureStruct mineRow = row(NAMES::BASIC_MINE);
        mineRow.digResourcesType = c.dug;
        ArtificialStructure& mine = building(0, mineRow);
        seat(0);
        std::set<RES> seen;
        // One production need not bring up every possible type, so the types are collected over 60
        // of them and compared as a set.
        for (int production = 0; production < 60; ++production) {
            // Refilled each time, so that digging can't use up a type and narrow the later
            // productions.
            slot(0).listOfMinableRessources = {Resource(RES::WATER, 1000), Resource(RES::STONE, 10)};
            for (const Resource& dug : produce(mine)) {
                seen.insert(dug.PrimaryType());
            }
        }
        EXPECT_EQ(seen, c.possible);
        slot(0).removeStructure();
    }
}

TEST_F(ArtificialStructureTest, AnExhaustedSlotIdlesTheCivsAndShowsThatNothingIsLeft)
{
    StructureSO::ArtificialStructureStruct mineRow = row(NAMES::BASIC_MINE);
    mineRow.digResourcesType = STATES::SOLID;
    ArtificialStructure& mine = building(0, mineRow);
    Civ& worker = seat(0);
    // Makes sure the civ was really mining first, so that IDLE below is the result of the
    // production.
    ASSERT_EQ(worker.Task(), TASK::MINE);
    fakes::FakePlanetScene scene(planet.get());
    // Emptied only after the civ is seated, so the building discovers the lack during its
    // production.
    slot(0).listOfMinableRessources.clear();

    EXPECT_TRUE(produce(mine).empty());
    EXPECT_EQ(worker.Task(), TASK::IDLE);
    EXPECT_TRUE(scene.log.contains("displayBubble 0 EMPTY_SLOT_SOLID"));
    EXPECT_TRUE(scene.log.contains("DisplayNoMoreMinableResources 0"));
}

TEST_F(ArtificialStructureTest, ASwitchedOffBuildingIdlesItsCivsAtEveryProduction)
{
    // The recipe has no inputs, so an empty production can only be due to the building being
    // switched off.
    recipe(RECIPE::REC_PAPER, NAMES::PRESS, {}, {Resource(RES::PAPER, 1)});
    ArtificialStructure& press = building(0, row(NAMES::PRESS));
    Civ& worker = seat(0);
    press.Activate(false);
    fakes::FakePlanetScene scene(planet.get());
    EXPECT_TRUE(produce(press).empty());
    EXPECT_EQ(stock(RES::PAPER), 0);
    // TRANSFORM is ruled out instead of IDLE being demanded, because a civ doesn't keep an
    // ordinary task at an inactive structure. CivTest shows this with MINE, which reads back as
    // NONE.
    EXPECT_NE(worker.Task(), TASK::TRANSFORM);
    EXPECT_TRUE(scene.log.contains("displayBubble 0 NO_MORE_ENERGY"));
}

TEST_F(ArtificialStructureTest, AProductionIsTheWorkersTimesTheRowsOutput)
{
    recipe(RECIPE::REC_PAPER, NAMES::PRESS, {Resource(RES::WOOD, 1)}, {Resource(RES::PAPER, 2)});
    StructureSO::ArtificialStructureStruct pressRow = row(NAMES::PRESS);
    pressRow.quantityProduct = 3;
    ArtificialStructure& press = building(0, pressRow);
    seat(0);
    seat(0);
    // One WOOD is enough for a quantity of 6. If the inputs were multiplied too, 6 would be needed
    // and nothing would be made.
    hold(RES::WOOD, 1);
    // 2 workers times the row's output of 3. The recipe's 2 PAPER are then multiplied by this 6,
    // giving 12.
    EXPECT_EQ(press.getQuantityForProduction(), 6);
    // The inputs are paid once, the outputs multiplied.
    EXPECT_EQ(listed(produce(press)), "PAPER 12;");
    EXPECT_EQ(stock(RES::WOOD), 0);
}

// Energy and period.

TEST_F(ArtificialStructureTest, PlantsAddTheirBonusToTheRowsEnergy)
{
    struct Case {
        const char* name;
        NAMES plant;
        int level;
        int temperature;
        int wind;
        Constants::GROUND_TYPE ground;
        bool active;
        int energy;
    };
    // The numbers fit a bonus of level times a whole-number quotient. For solar, 250 / 100 is cut
    // to 2, times level 2 adds 4; -150 / 100 is cut toward zero to -1 and lowers 10 to 9. For
    // wind, 29 / 10 is cut to 2, times level 3 adds 6. Cutting happens before the level is
    // applied: 3 * 29 / 10 would add 8.
    const Case cases[] = {
        {"solar, level 2 at 250 K", NAMES::SOLAR_ENERGY, 2, 250, 0, Constants::GROUND_TYPE::FERTILE, true, 14},
        {"solar in the cold", NAMES::SOLAR_ENERGY, 1, -150, 0, Constants::GROUND_TYPE::FERTILE, true, 9},
        {"wind, level 3 at 29", NAMES::WIND_ENERGY, 3, 0, 29, Constants::GROUND_TYPE::FERTILE, true, 16},
        {"wind switched off", NAMES::WIND_ENERGY, 3, 0, 29, Constants::GROUND_TYPE::FERTILE, false, 0},
        {"heat on volcanic ground", NAMES::HEAT_ENERGY, 2, 0, 0, Constants::GROUND_TYPE::VOLCANIC, true, 20},
        {"heat off volcanic ground", NAMES::HEAT_ENERGY, 2, 0, 0, Constants::GROUND_TYPE::FERTILE, true, 10},
        {"another building", NAMES::NUCLEAR_ENERGY, 2, 900, 90, Constants::GROUND_TYPE::VOLCANIC, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        planet->temperature = c.temperature;
        planet->windSpeed = c.wind;
        slot(0).ground_type = c.ground;
        StructureSO::ArtificialStructureStruct plantRow = row(c.plant, c.level);
        plantRow.energieProduct = 10;
        ArtificialStructure& plant = building(0, plantRow);
        // Switching off drops the row's own 10 as well as the bonus, so the expected energy is 0.
        plant.Activate(c.active);
        EXPECT_EQ(plant.getEnergieProduce(), c.energy);
        slot(0).removeStructure();
    }
}

TEST_F(ArtificialStructureTest, TheCivsModifierShortensThePeriodAndNoAtmosphereDoublesIt)
{
    // Set before seating, because a civ takes the modifier from its species when it is made.
    species(CIV::BEAR).prodTimeModifier = 0.5f;
    // The modifier counts only on preferred ground. With another ground the period would stay at
    // 100.
    species(CIV::BEAR).groundTypePref = slot(0).ground_type;
    ArtificialStructure& press = building(0, row(NAMES::PRESS));
    seat(0);
    seat(0);
    // The modifiers multiply: each of the two civs halves the period, 100 to 50 to 25. Adding them
    // up would leave no period at all.
    EXPECT_EQ(press.getProductionTime(), 25u);
    planet->planetCycle = Constants::PLANET_CYCLE::NONE;
    // The cycle was changed directly on the planet, so the building is told to work its period out
    // again: 25 doubled is 50.
    press.UpdateProductionTime();
    EXPECT_EQ(press.getProductionTime(), 50u);
}

// Upgrade, completion, activation.

TEST_F(ArtificialStructureTest, AnUpgradeTakesOneLevelsConstructionTimeAndCountsTheOldLevelAsGone)
{
    ArtificialStructure& house = building(0, row(NAMES::HOUSE));
    seat(0);
    // Declared before the subscriptions because their handlers write to it by reference; locals
    // are destroyed in reverse order, so it outlives them.
    std::vector<std::string> events;
    Subscription destroyed = DelegatesAndEvents::onDestroyStructure.subscribe(
        [&](Structure& pStructure) { events.push_back("destroyed " + std::to_string(pStructure.getLevel())); });
    Subscription upgraded = DelegatesAndEvents::onUpgradeStructure.subscribe(
        [&](Structure& pStructure) { events.push_back("upgraded " + std::to_string(pStructure.getLevel())); });

    house.upgrade(row(NAMES::HOUSE, 2));
    EXPECT_EQ(house.getLevel(), 2);
    EXPECT_FALSE(house.IsConstruct());
    EXPECT_FALSE(house.IsActive());
    // 30 is the construction time of one level. It is not multiplied by the new level, which would
    // give 60.
    EXPECT_EQ(house.NbHitBeforeBuildDone(), 30);
    // The house is a building site again, and a site counts no workers even when civs sit on its
    // slot.
    EXPECT_EQ(house.NbAffectedWorker(), 0);
    // The first event is raised while the building still has level 1, the second after it has
    // taken level 2. Listeners that read the level depend on this order.
    EXPECT_EQ(events, (std::vector<std::string>{"destroyed 1", "upgraded 2"}));
}

TEST_F(ArtificialStructureTest, CompletionSwitchesTheBuildingOnAndTellsThePlayerOnlyWhenCivsBuiltIt)
{
    for (const bool withCiv : {true, false}) {
        SCOPED_TRACE(withCiv ? "built by a civ" : "no civ on the slot");
        // A new HUD for each case, so the message of the first case can't appear in the log of the
        // second.
        fakes::FakeHud hud;
        int built = 0;
        Subscription counting = DelegatesAndEvents::onBuildStructure.subscribe([&](Structure&) { ++built; });
        StructureSO::ArtificialStructureStruct shieldRow = row(NAMES::SHIELD);
        shieldRow.shield = 7;
        // Placed by hand instead of with building(), which would mark it as built and leave
        // construct() nothing to do.
        auto made = std::make_unique<ArtificialStructure>(shieldRow, &slot(0));
        ArtificialStructure& shield = *made;
        slot(0).addStructure(std::move(made));
        shield.Appear();
        if (withCiv) {
            // On a site that isn't finished the civ becomes a builder, and its presence decides
            // whether the HUD announces the completion.
            seat(0);
        }
        // The shield of the last case stays until a day clamps it to the new maximum.
        planet->setShieldValue(0);

        // One call finishes the building, switches it on, reveals the slot, gives the planet its
        // shield of 7 and raises the build event once.
        shield.construct();
        EXPECT_TRUE(shield.IsConstruct());
        EXPECT_TRUE(shield.IsActive());
        EXPECT_TRUE(slot(0).isVisibleByPlayer);
        EXPECT_EQ(planet->ShieldValue(), 7);
        EXPECT_EQ(built, 1);
        EXPECT_EQ(hud.log.contains("displayEvent EVENT_STRUCTURE_BUILT"), withCiv);
        slot(0).removeStructure();
    }
}

TEST_F(ArtificialStructureTest, ChoosingARecipeRetasksTheCivs)
{
    recipe(RECIPE::REC_CULTURE_1, NAMES::BASIC_FARM, {}, {Resource(RES::FOOD, 1)});
    recipe(RECIPE::REC_CULTURE_3, NAMES::BASIC_FARM, {}, {Resource(RES::FOOD, 3)});
    ArtificialStructure& farm = building(0, row(NAMES::BASIC_FARM));
    Civ& farmer = seat(0);
    engine::LogCapture logs;
    farm.selectRecipe(1);
    EXPECT_EQ(farm.CurrentRecipeIndex(), 1);
    EXPECT_EQ(farm.CurrentRecipe()->getName(), RECIPE::REC_CULTURE_3);
    // The task of a farm depends on its recipe, so choosing another one has to give the seated
    // civs their task again.
    EXPECT_EQ(farmer.Task(), TASK::SPREAD_FERTILIZER);
    // Only indexes 0 and 1 exist. A bad choice is logged and the current one kept, unlike a bad
    // index in a save, which falls back to 0.
    farm.selectRecipe(5);
    EXPECT_EQ(farm.CurrentRecipeIndex(), 1);
    EXPECT_TRUE(logs.contains("has no recipe 5"));
}

TEST_F(ArtificialStructureTest, SwitchingRaisesTheEventOnlyWhenTheStateChanges)
{
    ArtificialStructure& plant = building(0, row(NAMES::NUCLEAR_ENERGY));
    int switched = 0;
    // Subscribed after building() has switched the plant on, so that first change is not in the
    // count.
    Subscription counting = DelegatesAndEvents::onActivatedStructure.subscribe([&](Structure&) { ++switched; });
    plant.Activate(true);
    EXPECT_EQ(switched, 0);
    plant.Activate(false);
    plant.Activate(false);
    plant.Activate(true);
    // Off and on again are two changes. The repeated calls with the state already in place add
    // none.
    EXPECT_EQ(switched, 2);
}
