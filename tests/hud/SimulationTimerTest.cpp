// The day clock in the game scene: the day of a free game as the game's own clock moves it, the slider over the
// day when the clock is shown again, a day length beyond the tables' range, and a timed game's countdown with its
// red and its warnings in the log panel.
#include "hud/SimulationTimer.h"

#include "data/ConstantsSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "hud/LogUI.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "support/ScreenSceneTest.h"

#include <string>

namespace {

using TYPE = EventManager::EVENT_TYPE;

class SimulationTimerTest : public screentest::ScreenSceneTest {
protected:
    void SetUp() override
    {
        ScreenSceneTest::SetUp();
        mDayLength = ScriptableObjectManager::Instance->constantsSo->PLANET_DEFAULT_TIME_PERIOD;
        LogUI::Instance->hide();
    }
    void TearDown() override
    {
        ScriptableObjectManager::Instance->constantsSo->PLANET_DEFAULT_TIME_PERIOD = mDayLength;
        ScreenSceneTest::TearDown();
    }

    static SimulationTimer& clock() { return *SimulationTimer::Instance; }
    static GameInfo& game() { return *GameInfo::Instance(); }
    static std::string label() { return clock().nbDaysText->text(); }
    static void showAgain()
    {
        clock().gameObject().setActive(false);
        clock().gameObject().setActive(true);
    }
    static bool warned()
    {
        return LogUI::Instance->isDisplayed() && LogUI::Instance->shownEvent().eventType == TYPE::EVENT_NO_MORE_TIME;
    }
    static bool red(engine::Color pColor) { return pColor.r > 0.9f && pColor.g < 0.5f && pColor.b < 0.5f; }

    int mDayLength = 0;
};

TEST_F(SimulationTimerTest, AFreeGameShowsTheDayItIsInAndTheNewDayStartsTheSliderAgain)
{
    ASSERT_EQ(game().gameMode, GameInfo::GameModeType::FREE);
    ASSERT_EQ(label(), "1");
    // Nine days ahead: the game's clock catches up one day at a time.
    game().time += 9u * static_cast<std::uint32_t>(SimulationTimer::dayLength() * Constants::TICKS_PER_SECOND);
    for (int i = 0; i < 600 && game().nbDaysElapsed < 9; ++i) {
        frame();
    }
    ASSERT_EQ(game().nbDaysElapsed, 9);
    EXPECT_EQ(label(), "10");
    EXPECT_EQ(clock().NbDay(), 10);
    EXPECT_LT(clock().Timer(), 0.1f) << "the day began again";
    EXPECT_NEAR(clock().blinkImage->color().r, clock().blinkImageColor.r, 0.05f) << "flashing";
    EXPECT_NEAR(clock().blinkImage->color().b, clock().blinkImageColor.b, 0.25f);
    frames(2);
    EXPECT_NEAR(clock().blinkImage->color().b, clock().initBlinkImageColor.b, 0.01f) << "back to rest";
}

TEST_F(SimulationTimerTest, ShownAgainTheSliderStandsWhereTheDayIsWithADayLengthKeptInTheTablesRange)
{
    const struct {
        const char* name;
        int length;
        float value;
        float max;
    } cases[] = {
        {"the shipped day", 20, 15, 20},
        {"a day of no length", 0, 0, ConstantsSO::DAY_LENGTH_MIN},
        {"a negative day", -40, 0, ConstantsSO::DAY_LENGTH_MIN},
        {"a day past the range", 5000, 135, ConstantsSO::DAY_LENGTH_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptableObjectManager::Instance->constantsSo->PLANET_DEFAULT_TIME_PERIOD = c.length;
        game().time = 1350;
        showAgain();
        EXPECT_FLOAT_EQ(clock().timeGaugeSlider->value(), c.value);
        EXPECT_FLOAT_EQ(clock().timeGaugeSlider->maxValue(), c.max);
    }
}

TEST_F(SimulationTimerTest, ATimedGameCountsDownTurnsRedForTheLastTwentyDaysAndWarnsAtTwentyTenAndFive)
{
    game().gameMode = GameInfo::GameModeType::TIME_ATTACK;
    game().initDays = 30;
    const struct {
        int elapsed;
        const char* label;
        bool red;
        bool warned;
    } cases[] = {
        {0, "30/30", false, false},
        {9, "21/30", false, false},
        {10, "20/30", true, true},
        {11, "19/30", true, false},
        {20, "10/30", true, true},
        {24, "6/30", true, false},
        {25, "5/30", true, true},
        // Played on past the limit: no days left, never a negative count.
        {30, "0/30", true, false},
        {31, "0/30", true, false},
        {75, "0/30", true, false},
        {26, "4/30", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        game().nbDaysElapsed = c.elapsed;
        GameManager::Instance->UpdateDaysDisplay();
        EXPECT_EQ(label(), c.label);
        EXPECT_EQ(red(clock().nbDaysText->color()), c.red);
        EXPECT_EQ(warned(), c.warned);
        LogUI::Instance->hide();
    }
    // Days given back: the count is white again, the flash stays red.
    game().initDays = 60;
    GameManager::Instance->UpdateDaysDisplay();
    EXPECT_EQ(label(), "34/60");
    EXPECT_FALSE(red(clock().nbDaysText->color()));
    EXPECT_TRUE(red(clock().blinkImageColor));
    // The warning goes with the count, not the day: shown again on a warned day, it warns again.
    game().nbDaysElapsed = 50;
    showAgain();
    EXPECT_EQ(label(), "10/60");
    EXPECT_TRUE(warned());
}

}  // namespace
