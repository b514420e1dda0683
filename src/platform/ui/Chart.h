#pragma once
// An axis graph of several line series (a game's history): x and y axes with labelled ticks, a grid and a legend.

#include "platform/ui/ChartSeries.h"
#include "platform/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine {

class Chart : public Graphic {
public:
    // The index of the new series.
    int addSeries(std::string pName, Color pColor);
    std::size_t seriesCount() const { return mSeries.size(); }
    // nullptr for an index that names no series.
    ChartSeries* series(int pIndex);
    void setPoints(int pSeries, std::vector<Vec2> pPoints);
    void clearPoints(int pSeries);
    void setSeriesVisible(int pSeries, bool pVisible);

    // Ranges of the axes; a range of nothing is widened so that points still have somewhere to go.
    void setXAxis(float pMin, float pMax);
    void setYAxis(float pMin, float pMax);
    Vec2 xAxis() const { return {mXMin, mXMax}; }
    Vec2 yAxis() const { return {mYMin, mYMax}; }
    // The y range from 0 to the highest visible point, rounded up (or the x range to the last point).
    void fitAxesToPoints(bool pX, bool pY);

    void setTickCount(int pTicks);
    void setAxisColor(Color pColor) { mAxisColor = pColor; }
    void setGridColor(Color pColor) { mGridColor = pColor; }
    void setLabelColor(Color pColor) { mLabelColor = pColor; }
    void setLabelSize(float pSize);
    void setShowLegend(bool pShow) { mShowLegend = pShow; }

    // The plotting area inside the labels, in the node's own space, and where a value lands in it.
    Rect plotArea();
    Vec2 placeOf(Vec2 pValue);
    static std::string tickText(float pValue);
    // The values an axis over that range is labelled at: round steps, about as many as the tick count asks.
    std::vector<float> ticks(float pMin, float pMax) const;

    void paint(UiPaintContext& pContext) override;

private:
    void paintText(UiPaintContext& pContext, const std::string& pText, Vec2 pAnchor, Vec2 pAlign, Color pColor);
    void paintLine(UiPaintContext& pContext, Vec2 pFrom, Vec2 pTo, float pThickness, Color pColor);
    float textWidth(const std::string& pText);

    std::vector<ChartSeries> mSeries;
    float mXMin = 0, mXMax = 1, mYMin = 0, mYMax = 1;
    int mTicks = 4;
    Color mAxisColor = Color::hex(0xD0D8E8);
    Color mGridColor = Color::hex(0xD0D8E8, 0.18f);
    Color mLabelColor = Color::hex(0xD0D8E8);
    float mLabelSize = 16;
    bool mShowLegend = true;
};

}  // namespace engine
