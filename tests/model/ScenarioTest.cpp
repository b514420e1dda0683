/*
 * Checks how a scenario collects its victory conditions. Each kind of condition has a bit in
 * victoryOption, most with a threshold beside it, and its Add method sets both when the value or
 * list qualifies. A value that does not qualify must leave earlier settings alone, so the tests
 * call the setters repeatedly on one scenario. The day limit is separate and depends on cycle.
 */
#include "model/Scenario.h"

#include <gtest/gtest.h>

#include <functional>

using Option = Constants::VICTORY_OPTION;

TEST(ScenarioOptions, HasVictoryOptionWantsEveryBitAsked)
{
    Scenario scenario;
    // Asking for no option is true even on an empty scenario, since no bit is missing.
    EXPECT_TRUE(scenario.hasVictoryOption(static_cast<Option>(0)));
    scenario.AddDestructorOption(1);
    EXPECT_TRUE(scenario.hasVictoryOption(Option::DESTRUCTOR));
    // One of the two bits is not enough; adding the score option makes the same question true.
    EXPECT_FALSE(scenario.hasVictoryOption(Option::DESTRUCTOR | Option::SCORE));
    scenario.AddPointsVictoryOption(500);
    EXPECT_TRUE(scenario.hasVictoryOption(Option::DESTRUCTOR | Option::SCORE));
    EXPECT_FALSE(scenario.hasVictoryOption(Option::ALLY));
}

TEST(ScenarioOptions, EachSetterTakesOnlyAQualifyingValueAndKeepsWhatWasSet)
{
    using Setter = std::function<void(Scenario&, int)>;
    // Pairs each setter with its bit and a pointer to the field it fills, so one loop can check
    // them all. A new numeric option with the same rule needs just one more row.
    const struct {
        const char* name;
        Option option;
        Setter set;
        int Scenario::*threshold;
    } setters[] = {
        {"domination", Option::DOMINATION, &Scenario::AddDominationVictoryOption, &Scenario::thresholdDomination},
        {"colonizer", Option::COLONIZER, &Scenario::AddColonizationVictoryOption, &Scenario::thresholdColonization},
        {"population", Option::POPULATION, &Scenario::AddPopulationVictoryOption, &Scenario::thresholdPopulation},
        {"score", Option::SCORE, &Scenario::AddPointsVictoryOption, &Scenario::thresholdPointsValue},
        {"ally", Option::ALLY, &Scenario::AddAllyVictoryOption, &Scenario::thresholdAlly},
        {"pinatosaurus", Option::PINATOSAURUS, &Scenario::AddPinatosaurusVictoryOption,
         &Scenario::thresholdPinatosaurusKilled},
        {"research", Option::NB_RESEARCH, &Scenario::AddResearchVictoryOption, &Scenario::thresholdNbResearch},
    };
    const struct {
        int value;
        bool taken;
    } values[] = {{-3, false}, {0, false}, {1, true}, {500, true}};
    for (const auto& setter : setters) {
        for (const auto& v : values) {
            SCOPED_TRACE(std::string(setter.name) + " " + std::to_string(v.value));
            Scenario scenario;
            // Set beforehand so that a setter which assigned the mask, instead of adding its bit,
            // would lose it and fail.
            scenario.AddDestructorOption(1);
            setter.set(scenario, v.value);
            EXPECT_EQ(scenario.hasVictoryOption(setter.option), v.taken);
            // A refused value leaves the threshold at its initial 0.
            EXPECT_EQ(scenario.*setter.threshold, v.taken ? v.value : 0);
            EXPECT_TRUE(scenario.hasVictoryOption(Option::DESTRUCTOR)) << "other options are kept";

            // A later value that does not qualify leaves the option and its threshold as they were.
            setter.set(scenario, 40);
            // Picks a value that is refused in each case: -3 and 0 are used again, while 1 and 500
            // turn into 0.
            setter.set(scenario, v.value <= 0 ? v.value : 0);
            EXPECT_TRUE(scenario.hasVictoryOption(setter.option));
            EXPECT_EQ(scenario.*setter.threshold, 40);
        }
    }
}

TEST(ScenarioOptions, DestructorWantsExactlyOne)
{
    // Not a threshold like the others: 2 and 5 are refused just as -1 and 0 are.
    for (const int value : {-1, 0, 2, 5}) {
        SCOPED_TRACE(value);
        Scenario scenario;
        scenario.AddDestructorOption(value);
        EXPECT_FALSE(scenario.hasVictoryOption(Option::DESTRUCTOR));
    }
    Scenario scenario;
    scenario.AddDestructorOption(1);
    // Compares the whole mask, so a stray extra bit would fail too.
    EXPECT_EQ(scenario.victoryOption, Option::DESTRUCTOR);
}

TEST(ScenarioOptions, ListOptionsWantANonEmptyList)
{
    Scenario scenario;
    scenario.AddResourceVictoryOption({});
    scenario.AddStructureVictoryOption({});
    scenario.AddTagVictoryOption({});
    // Three empty lists in a row must leave the mask at 0, with no bit set by the call alone.
    EXPECT_EQ(scenario.victoryOption, static_cast<Option>(0));

    scenario.AddResourceVictoryOption({Resource(Constants::RESOURCE_TYPES::STEEL, 500)});
    scenario.AddStructureVictoryOption({{2, Constants::STRUCTURE_NAMES::LASER, 3}});
    scenario.AddTagVictoryOption({Constants::PLANET_TAGS::SCIENTIFIC});
    EXPECT_TRUE(scenario.hasVictoryOption(Option::RESOURCE | Option::STRUCTURE | Option::TAG));
    // An empty list later keeps the thresholds.
    scenario.AddResourceVictoryOption({});
    scenario.AddStructureVictoryOption({});
    scenario.AddTagVictoryOption({});
    // The size is asserted first, as reading element 0 of an emptied list would be undefined.
    ASSERT_EQ(scenario.thresholdResources.size(), 1u);
    EXPECT_EQ(scenario.thresholdResources[0].Quantity(), 500);
    ASSERT_EQ(scenario.thresholdStructureValue.size(), 1u);
    EXPECT_EQ(scenario.thresholdStructureValue[0].level, 3);
    EXPECT_EQ(scenario.thresholdTag, (std::vector{Constants::PLANET_TAGS::SCIENTIFIC}));
}

TEST(ScenarioOptions, ACycleBelowOneMeansNoDayLimit)
{
    Scenario scenario;
    // A new scenario has no limit until cycle is given a positive value, here 60; -4 counts as no
    // limit and is not taken as a day count.
    EXPECT_FALSE(scenario.hasDayLimit());
    scenario.cycle = -4;
    EXPECT_FALSE(scenario.hasDayLimit());
    scenario.cycle = 60;
    EXPECT_TRUE(scenario.hasDayLimit());
}
