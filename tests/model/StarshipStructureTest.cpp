/*
 * Checks a starship built on a planet's slot or on none: what its cargo holds and hands to the
 * stock, how its passengers land, and how a launch takes the slot's civs aboard. The tests read
 * the results from the ship, the planet's civ lists and the game record's civ count together,
 * since one move of civs touches all three. A last, separate test covers the text of a new sign.
 */
#include "model/StarshipStructure.h"

#include "StructureFixture.h"
#include "model/AllResources.h"
#include "model/BoardSignStructure.h"
#include "support/FakeHud.h"

#include <gtest/gtest.h>

#include <memory>

using namespace structuretest;

namespace {

class StarshipStructureTest : public WithWorld {
protected:
    // Needs no world, so a test can also build a ship from this row without a slot. The score of
    // 40 is there to differ from the 0 that a ship reports.
    static StructureSO::ArtificialStructureStruct shipRow(int pLevel = 1)
    {
        StructureSO::ArtificialStructureStruct made;
        made.structureName = NAMES::SHIP;
        made.level = pLevel;
        made.workerMax = 3;
        made.humanCapacity = 3;
        made.scoreValue = 40;
        return made;
    }
    // A built ship standing on the slot.
    StarshipStructure& ship(Planet& pPlanet, int pSlot, int pLevel = 1)
    {
        Slot& landing = *pPlanet.slots[static_cast<std::size_t>(pSlot)];
        auto made = std::make_unique<StarshipStructure>(shipRow(pLevel), &landing);
        // Taken before the pointer is moved into the slot; the object stays where it is on the
        // heap, so the reference remains good until the structure is removed.
        StarshipStructure& placed = *made;
        landing.addStructure(std::move(made));
        placed.setIsConstruct(true);
        return placed;
    }
};

}  // namespace

TEST_F(StarshipStructureTest, LoadingACargoTypeAgainReplacesItsAmount)
{
    StarshipStructure& carrier = ship(*planet, 0);
    carrier.addResource(Resource(RES::FOOD, 30));
    carrier.addResource(Resource(RES::WOOD, 5));
    carrier.addResource(Resource(RES::FOOD, 10));
    ASSERT_EQ(carrier.ListOfResources().size(), 2u);
    // The second load of food replaces the first: 30 then 10 gives 10, not 40, and the list still
    // has two entries.
    EXPECT_EQ(carrier.getResourceInCargo(Resource(RES::FOOD, 0)).Quantity(), 10);
    // Asking for a type not aboard answers 0 of it and loads nothing.
    EXPECT_EQ(carrier.getResourceInCargo(Resource(RES::IRON, 99)).Quantity(), 0);
    // The query for iron must not leave an empty entry behind.
    EXPECT_EQ(carrier.ListOfResources().size(), 2u);

    carrier.unloadCargo(game->allResources);
    EXPECT_EQ(game->allResources.getResourceQuantity(RES::FOOD), 10);
    EXPECT_EQ(game->allResources.getResourceQuantity(RES::WOOD), 5);
    EXPECT_TRUE(carrier.ListOfResources().empty());
}

TEST_F(StarshipStructureTest, TheRangeGrowsWithTheLevelAndAShipScoresNothing)
{
    const StarshipStructure carrier(shipRow(3), nullptr);
    EXPECT_FLOAT_EQ(carrier.Range(), 0.6f * 3);
    EXPECT_EQ(carrier.getScoreValue(), 0);
}

TEST_F(StarshipStructureTest, CivsCountAnewOnlyWhenTheyLandOnTheFirstPlanet)
{
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first planet" : "another planet");
        // Made anew on each pass, so the second planet's check doesn't read the greeting logged
        // for the first.
        fakes::FakeHud hud;
        Planet destination("Gliese");
        destination.isFirstPlanet = first;
        StarshipStructure& carrier = ship(destination, 4);
        for (const CIV species : {CIV::BEAR, CIV::BEAR, CIV::PANDA}) {
            carrier.addACiv(std::make_unique<Civ>(species));
        }
        // Read after the civs are made and boarded, so the difference comes from the landing
        // alone: 3 on the first planet, 0 on another.
        const int before = game->nbCiv;

        carrier.unloadAstroCiv();
        EXPECT_EQ(game->nbCiv, before + (first ? 3 : 0));
        EXPECT_EQ(destination.listOfCiv.size(), 3u);
        EXPECT_TRUE(destination.listOfCivTypesAvailables.contains(CIV::PANDA));
        EXPECT_TRUE(carrier.ListOfAstroCiv().empty());
        // The greeting goes to the first planet alone, while nothing is built on it.
        EXPECT_EQ(hud.log.contains("displayEvent EVENT_HELLO"), first);
        destination.slots[4]->removeStructure();
    }
}

TEST_F(StarshipStructureTest, ALaunchTakesTheSlotsCivsAboardWithoutCountingThemDead)
{
    StarshipStructure& carrier = ship(*planet, 2);
    seat(2);
    seat(2, CIV::PANDA);
    // Set by hand because seating a civ through the fixture only fills the planet's lists.
    // Counting the two as dead at launch would show here as 0.
    game->nbCiv = 2;
    const std::size_t residents = planet->listOfCiv.size();

    carrier.Launch();
    EXPECT_EQ(carrier.ListOfAstroCiv().size(), 2u);
    EXPECT_EQ(carrier.ListOfAstroCiv()[1]->CivType(), CIV::PANDA);
    EXPECT_EQ(planet->listOfCiv.size(), residents - 2);
    EXPECT_TRUE(slot(2).listOfAffectedCiv.empty());
    EXPECT_EQ(game->nbCiv, 2);
}

TEST_F(StarshipStructureTest, ANewSignShowsNoText)
{
    StructureSO::ArtificialStructureStruct row;
    row.structureName = NAMES::SIGN_BOARD;
    BoardSignStructure sign(row, &slot(0));
    EXPECT_EQ(sign.EditFieldText(), "");
    sign.setEditFieldText("Welcome to Kepler");
    EXPECT_EQ(sign.EditFieldText(), "Welcome to Kepler");
}
