/*
 * Follows civs as they are seated on slots, given tasks, moved and freed, and checks the numbers
 * they read from their species row. Seating keeps several records in step: the civ's slot and work
 * structure, the slot's list of civs, the planet's list of free civs, and the structure's worker
 * count, which stops at workerMax. Tests place a ProbeStructure first and seat civs after it,
 * since the structure on the slot decides task and count. Tasks by structure and the survival
 * chance are checked through static functions that need no world.
 */
#include "model/Civ.h"

#include "StructureFixture.h"
#include "platform/core/Log.h"
#include "support/FakeHud.h"
#include "support/FakePlanetScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace structuretest;

namespace {

class CivTest : public WithWorld {};

using RECIPE = Constants::RECIPE_NAMES;

}  // namespace

// Seating.

TEST_F(CivTest, SeatingOnAnEmptySlotGivesNoWorkAndKeepsTheCivFree)
{
    Civ& civ = seat(0);
    EXPECT_EQ(civ.ParentSlot(), &slot(0));
    EXPECT_EQ(slot(0).listOfAffectedCiv, std::vector<Civ*>{&civ});
    EXPECT_FALSE(civ.isWorking());
    EXPECT_EQ(civ.Task(), TASK::NONE);
    // Sitting on a slot is not the same as working: without a structure the civ is in the slot's
    // list and still among the free ones.
    EXPECT_TRUE(isFree(civ));
}

TEST_F(CivTest, SeatingOnABuiltStructureCountsTheWorkerSchedulesItAndGivesItsTask)
{
    ProbeStructure& probe = place(0);
    Civ& civ = seat(0);
    EXPECT_EQ(civ.WorkStructure(), &probe);
    EXPECT_EQ(probe.NbAffectedWorker(), 1);
    EXPECT_TRUE(isScheduled(probe));
    EXPECT_EQ(civ.Task(), TASK::MINE);
    EXPECT_FALSE(isFree(civ));

    planet->addACiv(slot(0), civ);
    EXPECT_EQ(slot(0).listOfAffectedCiv.size(), 1u) << "a civ already there is not added twice";
}

TEST_F(CivTest, ACivSeatedOnAFullStructureWorksUncounted)
{
    ProbeStructure& probe = place(0);
    // Lowered before anyone is seated, because the limit is applied as each civ arrives.
    probe.workerMax = 2;
    seat(0);
    seat(0);
    Civ& extra = seat(0);
    EXPECT_EQ(probe.NbAffectedWorker(), 2) << "never more workers counted than the structure takes";
    // Production follows the counted workers, so the third civ has a task and a place on the slot
    // but adds nothing to the output.
    EXPECT_EQ(probe.getQuantityForProduction(), 2);
    EXPECT_EQ(extra.Task(), TASK::MINE);
    EXPECT_EQ(slot(0).listOfAffectedCiv.size(), 3u);

    extra.desaffect();
    EXPECT_EQ(probe.NbAffectedWorker(), 2) << "an uncounted civ leaving changes no count";
}

TEST_F(CivTest, SeatingOnABuildingSiteMakesABuilderAndSchedulesTheSiteUncounted)
{
    ProbeStructure& site = place(0, false);
    // Inactive on purpose: BUILD is the task that must hold here, whereas MINE below is dropped
    // for the same reason.
    site.active = false;
    Civ& civ = seat(0);
    EXPECT_EQ(civ.Task(), TASK::BUILD) << "stored even though the site is not active";
    // Builders are not workers. The count stays at 0 until the structure is built.
    EXPECT_EQ(site.NbAffectedWorker(), 0);
    EXPECT_TRUE(isScheduled(site));
    EXPECT_FALSE(isFree(civ));

    civ.setTask(TASK::MINE);
    EXPECT_EQ(civ.Task(), TASK::NONE) << "a task is kept only at an active structure";
}

TEST_F(CivTest, AStructureWithoutWorkerPlacesGivesTasksButCountsNobody)
{
    ProbeStructure& probe = place(0);
    probe.workerMax = 0;
    // Set before seating, because the civ's task is chosen from the structure's name at that
    // moment.
    probe.name = NAMES::NAT_FOREST;
    Civ& civ = seat(0);
    EXPECT_EQ(probe.NbAffectedWorker(), 0);
    EXPECT_EQ(civ.Task(), TASK::CUT);
    civ.desaffect();
    // Leaving must not take the count below zero when the civ was never counted.
    EXPECT_EQ(probe.NbAffectedWorker(), 0);
}

TEST_F(CivTest, ACivMovedToAnotherSlotLeavesTheFirstOne)
{
    ProbeStructure& first = place(0);
    ProbeStructure& second = place(1);
    Civ& civ = seat(0);
    // The civ is moved without being unseated first. addACiv() has to clear the old slot and its
    // count itself, or the civ would be counted in two places.
    planet->addACiv(slot(1), civ);
    EXPECT_TRUE(slot(0).listOfAffectedCiv.empty());
    EXPECT_EQ(first.NbAffectedWorker(), 0);
    EXPECT_EQ(slot(1).listOfAffectedCiv, std::vector<Civ*>{&civ});
    EXPECT_EQ(second.NbAffectedWorker(), 1);
    EXPECT_EQ(civ.WorkStructure(), &second);
    EXPECT_FALSE(isFree(civ));
}

TEST_F(CivTest, SeatingOnScreenRefreshesTheStructureView)
{
    place(7);
    // Made before the civ is seated, so that the refresh caused by seating lands in its log.
    fakes::FakePlanetScene scene(planet.get());
    seat(7);
    EXPECT_TRUE(scene.log.contains("updateDisplay 7"));
}

// Unseating.

TEST_F(CivTest, UnseatingFromABuiltStructureFreesTheCivAndLowersTheCount)
{
    ProbeStructure& probe = place(0);
    Civ& first = seat(0);
    Civ& second = seat(0);
    ASSERT_EQ(probe.NbAffectedWorker(), 2);
    // One civ remains, fewer than the 2 counted, so the count follows it down.
    first.desaffect();
    EXPECT_EQ(probe.NbAffectedWorker(), 1);
    EXPECT_EQ(first.ParentSlot(), nullptr);
    EXPECT_EQ(first.WorkStructure(), nullptr);
    EXPECT_EQ(first.Task(), TASK::NONE);
    EXPECT_TRUE(isFree(first));
    EXPECT_EQ(slot(0).listOfAffectedCiv, std::vector<Civ*>{&second});
}

// The count has no record of which civs it stands for. It drops only when fewer civs remain on the
// slot than are counted, so the first civ seated can leave without lowering it while a surplus one
// takes over its place.
TEST_F(CivTest, OnlyCivsAmongTheCountedOnesLowerTheCountWhenTheyLeave)
{
    // Three counted workers and two more sitting on the slot beyond the limit of 3.
    ProbeStructure& probe = place(0);
    std::vector<Civ*> civs;
    for (int index = 0; index < 5; ++index) {
        civs.push_back(&seat(0));
    }
    ASSERT_EQ(probe.NbAffectedWorker(), 3);
    civs[0]->desaffect();
    EXPECT_EQ(probe.NbAffectedWorker(), 3) << "4 civs remain, not fewer than 3";
    civs[1]->desaffect();
    EXPECT_EQ(probe.NbAffectedWorker(), 3) << "3 civs remain, not fewer than 3";
    // 2 civs remain, fewer than the 3 counted, so this is the first departure that lowers the
    // count.
    civs[2]->desaffect();
    EXPECT_EQ(probe.NbAffectedWorker(), 2);
}

TEST_F(CivTest, UnseatingFromABuildingSiteOrAnEmptySlotTouchesNoCount)
{
    ProbeStructure& site = place(0, false);
    Civ& builder = seat(0);
    builder.desaffect();
    EXPECT_EQ(site.NbAffectedWorker(), 0);
    EXPECT_TRUE(isFree(builder));

    Civ& idle = seat(1);
    idle.desaffect();
    EXPECT_EQ(idle.ParentSlot(), nullptr);
    EXPECT_TRUE(slot(1).listOfAffectedCiv.empty());
    // A civ on an empty slot was already in the free list. Unseating must not add it again, so it
    // is counted and not just looked up.
    EXPECT_EQ(std::count(planet->listOfFreeCiv.begin(), planet->listOfFreeCiv.end(), &idle), 1);
}

TEST_F(CivTest, UnseatingAFreeCivDoesNothing)
{
    // This civ has neither slot nor structure, so both calls meet null pointers and must leave the
    // free list with its single entry.
    Civ& civ = resident();
    civ.desaffect();
    civ.desaffectFromStructure();
    EXPECT_EQ(civ.ParentSlot(), nullptr);
    EXPECT_EQ(planet->listOfFreeCiv.size(), 1u);
}

TEST_F(CivTest, UnseatingOnScreenRefreshesTheSlotAndTheFreeCivs)
{
    place(3);
    Civ& civ = seat(3);
    // The fakes are made after seating, so their logs hold only what unseating caused.
    fakes::FakePlanetScene scene(planet.get());
    fakes::FakeHud hud;
    civ.desaffect();
    EXPECT_TRUE(scene.log.contains("UpdateCivViewPosition 3"));
    EXPECT_TRUE(scene.log.contains("updateCivColorInfo 3"));
    EXPECT_TRUE(scene.log.contains("updateDisplay 3"));
    EXPECT_TRUE(hud.log.contains("UpdateCivView false"));
    EXPECT_TRUE(hud.log.contains("updateInfos"));
}

TEST_F(CivTest, RemovingTheStructureSendsItsWorkersBackFree)
{
    ProbeStructure& probe = place(0);
    Civ& first = seat(0);
    Civ& second = seat(0);
    // The slot owns the structure, so probe must not be read after this. The workers have to lose
    // their pointers to it as well, which the loop checks.
    slot(0).removeStructure();
    EXPECT_FALSE(slot(0).hasStructure());
    EXPECT_TRUE(slot(0).listOfAffectedCiv.empty());
    for (Civ* civ : {&first, &second}) {
        EXPECT_EQ(civ->ParentSlot(), nullptr);
        EXPECT_EQ(civ->WorkStructure(), nullptr);
        EXPECT_TRUE(isFree(*civ));
    }
    (void)probe;
}

// Tasks.

TEST(CivTask, EachStructureGivesItsTask)
{
    struct Case {
        NAMES name;
        // The recipe matters for BASIC_FARM alone. The table gives PICK_FOOD when the farm has
        // none, and its last row shows another kind of farm ignoring the recipe it is given.
        std::optional<RECIPE> recipe;
        TASK task;
    };
    const Case cases[] = {
        {NAMES::BASIC_MINE, std::nullopt, TASK::MINE},
        {NAMES::NAT_MOUNTAIN, std::nullopt, TASK::MINE},
        {NAMES::NAT_POOP, std::nullopt, TASK::MINE},
        {NAMES::JEWELERY_CENTER, std::nullopt, TASK::MINE},
        {NAMES::ART_CENTER, std::nullopt, TASK::MINE},
        {NAMES::BASIC_FARM, RECIPE::REC_CULTURE_1, TASK::PICK_FOOD},
        {NAMES::BASIC_FARM, RECIPE::REC_CULTURE_2, TASK::SPREAD_WATER},
        {NAMES::BASIC_FARM, RECIPE::REC_CULTURE_3, TASK::SPREAD_FERTILIZER},
        {NAMES::BASIC_FARM, RECIPE::REC_CULTURE_4, TASK::SPREAD_BIOGAS},
        {NAMES::BASIC_FARM, RECIPE::REC_CULTURE_HYDRO_1, TASK::PICK_FOOD},
        {NAMES::BASIC_FARM, std::nullopt, TASK::PICK_FOOD},
        {NAMES::NAT_FOREST, std::nullopt, TASK::CUT},
        {NAMES::NAT_WATER, std::nullopt, TASK::DRAG_WATER},
        {NAMES::SHIP, std::nullopt, TASK::SHIP},
        {NAMES::NAT_FOOD, std::nullopt, TASK::PICK_FOOD},
        {NAMES::PRESS, std::nullopt, TASK::TRANSFORM},
        {NAMES::FOUNDRY, std::nullopt, TASK::TRANSFORM},
        {NAMES::ASSEMBLAGE, std::nullopt, TASK::TRANSFORM},
        {NAMES::FOOD_CENTER, std::nullopt, TASK::TRANSFORM},
        {NAMES::RESEARCH_CENTER, std::nullopt, TASK::TRANSFORM},
        {NAMES::ALCHEMY_ALTAR, std::nullopt, TASK::TRANSFORM},
        {NAMES::SYNTHESIS_REACTOR, std::nullopt, TASK::TRANSFORM},
        {NAMES::NAT_ANIMALS, std::nullopt, TASK::HUNT},
        {NAMES::HOUSE, std::nullopt, TASK::DEFAULT_TASK},
        {NAMES::WELL, std::nullopt, TASK::DEFAULT_TASK},
        {NAMES::NAT_VOLCANO, std::nullopt, TASK::DEFAULT_TASK},
        {NAMES::HYDROPONIC_FARM, RECIPE::REC_CULTURE_3, TASK::DEFAULT_TASK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Constants::toName(c.name)) + " " +
                     (c.recipe ? std::string(Constants::toName(*c.recipe)) : "no recipe"));
        EXPECT_EQ(Civ::getTaskFor(c.name, c.recipe), c.task);
    }
}

// Modifiers and species numbers.

TEST_F(CivTest, TheModifierCountsOnlyOnThePreferredGroundWithTheResearchBonus)
{
    species(CIV::PANDA).groundTypePref = Constants::GROUND_TYPE::JUNGLE;
    // Written before the civs are made, because each one takes the modifier from its species at
    // that point.
    species(CIV::PANDA).prodTimeModifier = 0.25f;
    slot(0).ground_type = Constants::GROUND_TYPE::JUNGLE;
    slot(1).ground_type = Constants::GROUND_TYPE::ROCK;
    Civ& free = resident(CIV::PANDA);
    EXPECT_FLOAT_EQ(free.ProdTimeModifier(), 0.25f) << "read from the species when made in a game";
    // ProdTimeModifier() is the stored species value, while getProdTimeModifier() is what counts
    // where the civ now works.
    EXPECT_FLOAT_EQ(free.getProdTimeModifier(), 0) << "a free civ works nowhere";

    Civ& onPref = seat(0, CIV::PANDA);
    Civ& offPref = seat(1, CIV::PANDA);
    EXPECT_FLOAT_EQ(onPref.getProdTimeModifier(), 0.25f);
    EXPECT_FLOAT_EQ(offPref.getProdTimeModifier(), 0);

    const auto transanimalii = static_cast<std::size_t>(Constants::RESEARCH_TYPES::TRANSANIMALII);
    // Asserted, since the next lines write to the research lists at this index.
    ASSERT_LT(transanimalii, game->researchAcquired.size());
    game->researchAcquired[transanimalii] = 1;
    game->researchParamOne[transanimalii] = 0.1f;
    // 0.25 from the species plus 0.1 from the research.
    EXPECT_FLOAT_EQ(onPref.getProdTimeModifier(), 0.35f);
    // The research bonus needs the preferred ground too. It is not paid out on its own, so this
    // stays at 0.
    EXPECT_FLOAT_EQ(offPref.getProdTimeModifier(), 0);
}

TEST_F(CivTest, TheSpeciesNumbersComeFromItsRow)
{
    auto& owl = species(CIV::OWL);
    owl.food = 3;
    owl.ascensionSpeed = 7;
    owl.survivalBase = 85;
    owl.criticalProd = 0.05f;
    owl.prefResoures = {Resource(RES::PAPER, 2), Resource(RES::BOOK, 1)};
    const Civ civ(CIV::OWL);
    EXPECT_EQ(civ.getFoodEaten(), 3);
    EXPECT_EQ(civ.getAscentionSpeed(), 7);
    EXPECT_EQ(civ.getSurvivalBase(), 85);
    // The row holds a fraction and the getter gives a percentage, so 0.05 becomes 5.
    EXPECT_FLOAT_EQ(civ.getPercentCritical(), 5);
    // Asserted before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(civ.getPrefResource().size(), 2u);
    EXPECT_EQ(civ.getPrefResource().front().PrimaryType(), RES::PAPER);
}

TEST_F(CivTest, ACivOfNoKnownSpeciesReadsAnEmptyRowWithAReport)
{
    engine::LogCapture log;
    // A default-made civ has no species row to find. Its getters then answer from an empty row,
    // giving 0 and an empty list instead of failing.
    const Civ unread;
    EXPECT_EQ(unread.getFoodEaten(), 0);
    EXPECT_TRUE(unread.getPrefResource().empty());
    // At least one, since each of the two reads above may report the missing row.
    EXPECT_GE(log.count(engine::LogLevel::Error), 1u);
}

TEST(CivSurvival, TheChanceToLiveThroughPartOfADay)
{
    struct Case {
        int survival;
        int base;
        float chance;
    };
    // The values fit (survival / 100) raised to the power base / 20. With 90 over 10 that is the
    // square root of 0.9, with 90 over 20 it is 0.9 itself, and 50 over 40 gives 0.5 squared,
    // 0.25. A survival of 100 stays certain and 0 stays hopeless for any positive base.
    const Case cases[] = {
        {90, 10, 0.948683f}, {90, 20, 0.9f}, {100, 1, 1}, {0, 1, 0}, {50, 40, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.survival) + " over " + std::to_string(c.base));
        // Compared with a tolerance, because the table holds rounded decimals and the chance is a
        // float.
        EXPECT_NEAR(Civ::getSurvivalStat(c.survival, c.base), c.chance, 1e-5);
    }
}
