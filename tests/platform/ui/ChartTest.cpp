/*
 * Checks how a chart maps values to the plot, fits and labels its axes, and draws its series. The
 * fixture adds two series in different colours, and the indexes returned by addSeries are what
 * later calls use to name a series. Placement is checked against the chart's own plot area rather
 * than fixed pixels, and drawing is checked by painting the whole screen and counting commands by
 * colour.
 */
#include "platform/ui/Chart.h"

#include "UiTestSupport.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiPainter.h"

using engine::Chart;
using engine::UiFactory;

namespace {

class ChartTest : public uitest::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        mChart = &UiFactory::chart("History", root(), {400, 300});
        mPopulation = mChart->addSeries("Population", engine::Color::hex(0x55CC55));
        mLevel = mChart->addSeries("level", engine::Color::hex(0xFFCC00));
        layout();
    }
    Chart* mChart = nullptr;
    int mPopulation = 0;
    int mLevel = 0;
};

TEST_F(ChartTest, ValuesLandProportionallyInThePlotAndOutsideOnesAtItsEdge)
{
    mChart->setXAxis(0, 10);
    mChart->setYAxis(0, 20);
    const engine::Rect plot = mChart->plotArea();
    EXPECT_GT(plot.width, 300);
    uitest::expectNear(mChart->placeOf({0, 0}), plot.min());
    uitest::expectNear(mChart->placeOf({5, 10}), plot.center());
    // Each coordinate is held separately: x 20 stops at the axis end 10, and y -5 stops at 0,
    // which is the plot's lower y edge.
    uitest::expectNear(mChart->placeOf({20, -5}), {plot.xMax(), plot.y});
}

TEST_F(ChartTest, FittingTheAxesLooksOnlyAtVisibleSeriesAndRoundsUp)
{
    mChart->setPoints(mPopulation, {{0, 3}, {5, 17}, {9, 12}});
    mChart->setPoints(mLevel, {{0, 1}, {12, 80}});
    mChart->setSeriesVisible(mLevel, false);
    mChart->fitAxesToPoints(true, true);
    // The x axis ends exactly at the largest visible x, 9, while the largest y, 17, is rounded up
    // to 20. The hidden series would have pushed them to at least 12 and 80.
    uitest::expectNear(mChart->xAxis(), {0, 9});
    uitest::expectNear(mChart->yAxis(), {0, 20});
    mChart->clearPoints(mPopulation);
    mChart->fitAxesToPoints(false, true);
    // An empty chart keeps an axis.
    uitest::expectNear(mChart->yAxis(), {0, 1});
}

TEST_F(ChartTest, EachVisibleSegmentIsDrawnAndHiddenSeriesAreNot)
{
    // Without the legend, nothing it draws in a series' colour can add to the counts below.
    mChart->setShowLegend(false);
    mChart->setXAxis(0, 2);
    mChart->setYAxis(0, 3);
    mChart->setPoints(mPopulation, {{0, 1}, {1, 2}, {2, 3}});
    mChart->setPoints(mLevel, {{0, 1}, {2, 2}});
    // Counts the triangle commands whose first vertex has the given colour. This relies on each
    // segment being a command of its own, so three points give 2 and two points give 1. Every call
    // paints afresh and so sees the latest visibility.
    const auto colored = [&](engine::Color pColor) {
        engine::UiDrawList list;
        engine::UiPainter::paint(list, uitest::SCREEN);
        int quads = 0;
        for (const auto& command : list.commands()) {
            if (command.kind == engine::UiDrawCommand::Kind::TRIANGLES &&
                list.vertices()[command.firstVertex].color == pColor) {
                ++quads;
            }
        }
        return quads;
    };
    EXPECT_EQ(colored(engine::Color::hex(0x55CC55)), 2);
    EXPECT_EQ(colored(engine::Color::hex(0xFFCC00)), 1);
    mChart->setSeriesVisible(mLevel, false);
    EXPECT_EQ(colored(engine::Color::hex(0xFFCC00)), 0);
}

TEST_F(ChartTest, TickLabelsDropNeedlessDecimals)
{
    EXPECT_EQ(Chart::tickText(20), "20");
    EXPECT_EQ(Chart::tickText(2.5f), "2.5");
    EXPECT_EQ(Chart::tickText(0), "0");
    // Negative zero must not come out with a minus sign.
    EXPECT_EQ(Chart::tickText(-0.f), "0");
}

TEST_F(ChartTest, AxesAreLabelledAtRoundSteps)
{
    EXPECT_EQ(mChart->ticks(0, 31), (std::vector<float>{0, 10, 20, 30}));
    // A step of 10 would give six labels here, so the step becomes 20 and the last tick is 40,
    // short of the axis end. An end that falls on a step, like the 2 below, is labelled.
    EXPECT_EQ(mChart->ticks(0, 50), (std::vector<float>{0, 20, 40}));
    EXPECT_EQ(mChart->ticks(0, 2), (std::vector<float>{0, 0.5f, 1, 1.5f, 2}));
    // An axis without length gives one tick, not an endless or empty series.
    EXPECT_EQ(mChart->ticks(3, 3), std::vector<float>{3});
}

}  // namespace
