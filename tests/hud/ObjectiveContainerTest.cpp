// The event log's objectives: one row per condition of the scenario in a fixed order, each gauge reading how far
// the player is, a reached or empty maximum full, and the rows reused each time the list shows.
#include "hud/ObjectiveContainer.h"

#include "data/PrefabSO.h"
#include "hud/LogUI.h"
#include "hud/ObjectiveInfo.h"
#include "model/GameInfo.h"
#include "model/Resource.h"
#include "model/Scenario.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/ScreenSceneTest.h"

#include <string>
#include <vector>

namespace {

using OPTION = Constants::VICTORY_OPTION;
using TAG = Constants::PLANET_TAGS;
using RES = Constants::RESOURCE_TYPES;

// Checks the objective rows inside the log panel of a built game scene, at two levels. Single rows
// are taken from the container and given values directly, to test the reading, the fill and the
// fitting of the text. Whole lists are made by setting a scenario's victory options and thresholds
// and calling Init, which builds listOfObjective from them and from the player's current state.
// Scenario and game state therefore have to be set before Init is called.
class ObjectiveContainerTest : public screentest::ScreenSceneTest {
protected:
    static ObjectiveContainer& objectives()
    {
        return *LogUI::Instance->objectifContainer->getComponent<ObjectiveContainer>();
    }
    // Sprite names in list order, so one comparison checks both which rows exist and how they are
    // ordered.
    static std::vector<std::string> icons()
    {
        std::vector<std::string> shown;
        for (const ObjectiveInfo* row : objectives().listOfObjective) {
            shown.push_back(row->iconImage->sprite().name);
        }
        return shown;
    }
};

// The label keeps the raw numbers while the fill is held between 0 and 1: 9 of 6 reads 9/6 but
// fills 1. A maximum of 0 or below counts as reached, so no division by it can show.
TEST_F(ObjectiveContainerTest, EachGaugeReadsValueOverMaximumAndFillsTheShareReached)
{
    const PrefabSO& art = *PrefabSO::current();
    const struct {
        const char* name;
        float value;
        float max;
        const char* label;
        float fill;
        bool full;
    } cases[] = {
        {"domination 4 of 6", 4, 6, "4<size=25>/6</size>", 2.0f / 3, false},
        {"reached", 6, 6, "6<size=25>/6</size>", 1, true},
        {"past the maximum", 9, 6, "9<size=25>/6</size>", 1, true},
        {"nothing yet", 0, 6, "0<size=25>/6</size>", 0, false},
        {"a maximum of 0", 0, 0, "0<size=25>/0</size>", 1, true},
        {"a negative maximum", 3, -2, "3<size=25>/-2</size>", 1, true},
    };
    // One row serves all the cases, so the sprite has to change back as well: "nothing yet"
    // follows a full gauge.
    ObjectiveInfo& row = objectives().getObjectiveInfo();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        row.UpdateGauge(c.value, c.max);
        EXPECT_EQ(row.valueText->text(), c.label);
        EXPECT_FLOAT_EQ(row.gaugeImage->fillAmount(), c.fill);
        // The background covers the share still missing, so 4 of 6 leaves it a third.
        EXPECT_FLOAT_EQ(row.backgroundImage->fillAmount(), 1 - c.fill);
        EXPECT_EQ(row.gaugeImage->sprite().name, c.full ? art.objectiveGaugeFull : art.objectiveGaugeFill);
        // The row stores what it was given, not the clamped share, even for a maximum of -2.
        EXPECT_FLOAT_EQ(row.maxValue, c.max);
        EXPECT_FLOAT_EQ(row.currentValue, c.value);
    }
}

TEST_F(ObjectiveContainerTest, AReadingStaysOnOneLineWithinTheGaugesWidth)
{
    const struct {
        const char* name;
        float value;
        float max;
        bool shrunk;
    } cases[] = {
        {"short", 4, 6, false},
        {"a stock far past its threshold", 201381, 200, true},
        {"a score", 11479, 500, true},
        {"short again", 0, 1, false},
    };
    ObjectiveInfo& row = objectives().getObjectiveInfo();
    engine::Label& text = *row.valueText;
    // The width of the text's box, which stays the limit while the text itself is scaled down.
    const float width = text.rectTransform().size().x;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        row.UpdateGauge(c.value, c.max);
        EXPECT_EQ(text.textLayout().lines.size(), 1u);
        const float scale = text.transform().localScale().x;
        // The last case is short after two long ones, so a row must also return to full size.
        EXPECT_EQ(scale < 1, c.shrunk);
        // preferredSize is the unscaled size, so it is multiplied by the scale before the
        // comparison; the hundredth allows for rounding.
        EXPECT_LE(text.preferredSize().x * scale, width + 0.01f);
        EXPECT_FLOAT_EQ(text.transform().localScale().y, scale);
    }
}

TEST_F(ObjectiveContainerTest, DominationAtLevelFourShowsItsIconAndFourOfSix)
{
    Scenario& scenario = useScenario(Constants::SCENARIO_NAME::BUILDER);
    scenario.victoryOption = OPTION::DOMINATION;
    scenario.thresholdDomination = 6;
    GameInfo::Instance()->setAscensionLevel(4);
    // Level 4 against a threshold of 6 gives the reading 4/6 and a fill of two thirds.
    objectives().Init(&scenario);
    ASSERT_EQ(objectives().listOfObjective.size(), 1u);
    const ObjectiveInfo& row = *objectives().listOfObjective.front();
    EXPECT_TRUE(row.gameObject().activeSelf());
    EXPECT_EQ(row.valueText->text(), "4<size=25>/6</size>");
    EXPECT_FLOAT_EQ(row.gaugeImage->fillAmount(), 2.0f / 3);
    EXPECT_EQ(row.iconImage->sprite().name, PrefabSO::current()->objectiveSpriteOf(1));
}

TEST_F(ObjectiveContainerTest, ResourcesAndTagsFollowTheFixedOptionsInTheirOrder)
{
    const PrefabSO& art = *PrefabSO::current();
    Scenario& scenario = useScenario(Constants::SCENARIO_NAME::BUILDER);
    // Options are flags joined by |. The tag flag is written before the ally flag here, yet the
    // ally row must come before the resources and tags.
    scenario.victoryOption = OPTION::SCORE | OPTION::RESOURCE | OPTION::TAG | OPTION::ALLY;
    scenario.thresholdPointsValue = 100;
    scenario.thresholdAlly = 2;
    scenario.thresholdResources = {Resource(RES::WOOD, 50), Resource(RES::STONE, 20)};
    scenario.thresholdTag = {TAG::WINDY, TAG::MINING};
    objectives().Init(&scenario);
    // One row for each of the two fixed options, then one per resource and one per tag in the
    // order of their thresholds, six in all.
    const std::vector<std::string> expected = {
        art.objectiveSpriteOf(7),
        art.objectiveSpriteOf(5),
        art.resourceIconOf(RES::WOOD),
        art.resourceIconOf(RES::STONE),
        art.tagSpriteOf(Constants::getPlanetTagIndex(TAG::WINDY)),
        art.tagSpriteOf(Constants::getPlanetTagIndex(TAG::MINING)),
    };
    EXPECT_EQ(icons(), expected);
    EXPECT_EQ(objectives().listOfObjective[2]->maxValue, 50);
    // Row 4 is the first tag. A tag has no amount of its own, so its maximum is 1.
    EXPECT_EQ(objectives().listOfObjective[4]->valueText->text(), "0<size=25>/1</size>");

    scenario.victoryOption = OPTION{};
    objectives().Init(&scenario);
    // The thresholds are still filled in, so an empty list shows that the options decide which
    // rows appear.
    EXPECT_TRUE(objectives().listOfObjective.empty());
}

TEST_F(ObjectiveContainerTest, ShownTwiceTheListReusesItsRowsAndPlacesNewOnesAfterTheTemplate)
{
    Scenario& scenario = useScenario(Constants::SCENARIO_NAME::BUILDER);
    scenario.victoryOption = OPTION::SCORE | OPTION::TAG;
    scenario.thresholdPointsValue = 100;
    scenario.thresholdTag = {TAG::WINDY, TAG::MINING};
    objectives().Init(&scenario);
    // Copied by value, so that the pointers can be compared after the next Init rebuilds the list.
    const std::vector<ObjectiveInfo*> first = objectives().listOfObjective;
    ASSERT_EQ(first.size(), 3u);
    // The template is itself the first row, so three conditions need only two copies.
    EXPECT_EQ(first[0], objectives().firstObjective);
    const engine::Transform& parent = *objectives().firstObjective->transform().parent();
    const std::size_t children = parent.childCount();
    // Each new copy goes right after the template, before the earlier copies.
    EXPECT_EQ(first[2]->transform().siblingIndex(), first[0]->transform().siblingIndex() + 1);
    // The second row was copied first and then pushed down by the third, so among siblings the
    // copies stand in the reverse of their list order.
    EXPECT_EQ(first[1]->transform().siblingIndex(), first[0]->transform().siblingIndex() + 2);

    objectives().Init(&scenario);
    // The same pointers in the same order, and below the same number of children: the second Init
    // made no new row.
    EXPECT_EQ(objectives().listOfObjective, first);
    EXPECT_EQ(parent.childCount(), children);
}

}  // namespace
