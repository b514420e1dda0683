/*
 * Draws line series over labelled axes, all measured from the label text. The tick values give the
 * label widths, those give the plot area, and placeOf maps a value into that area; paint uses the
 * same steps, so labels, grid and lines agree. Nothing derived is stored: a changed range, label
 * size or series shows in the next paint. Painting goes from back to front: background, grid and
 * labels, axes, then each visible series with its legend entry.
 */
#include "platform/ui/Chart.h"

#include "platform/ui/FontMetrics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr float AXIS_THICKNESS = 2;
constexpr float GAP = 6;
constexpr float SWATCH = 12;

// 1, 2, 2.5 or 5 times a power of ten, at least the value: the numbers an axis reads well in.
float roundUp(float pValue)
{
    // Zero, negatives and NaN have no usable logarithm, so they give 1, which also keeps an axis
    // from being empty.
    if (!(pValue > 0)) {
        return 1;
    }
    const float power = std::pow(10.f, std::floor(std::log10(pValue)));
    for (const float step : {1.f, 2.f, 2.5f, 5.f, 10.f}) {
        // For 37 the power is 10, and 10, 20 and 25 fall short, so the result is 50. The small
        // tolerance keeps a value that is already round from moving up a step through float error.
        if (step * power >= pValue * (1 - 1e-6f)) {
            return step * power;
        }
    }
    return 10 * power;
}

}  // namespace

int Chart::addSeries(std::string pName, Color pColor)
{
    mSeries.push_back({std::move(pName), pColor, {}, true, 3});
    return static_cast<int>(mSeries.size()) - 1;
}

// The pointer goes into the vector, so a later addSeries may leave it dangling; the index stays
// good, as series are not removed.
ChartSeries* Chart::series(int pIndex)
{
    return pIndex >= 0 && static_cast<std::size_t>(pIndex) < mSeries.size() ? &mSeries[static_cast<std::size_t>(pIndex)]
                                                                            : nullptr;
}

void Chart::setPoints(int pSeries, std::vector<Vec2> pPoints)
{
    if (ChartSeries* line = series(pSeries)) {
        // A point that is not finite has no place on the axes. Once it is dropped, the line joins
        // its neighbours directly.
        std::erase_if(pPoints, [](Vec2 pPoint) { return !std::isfinite(pPoint.x) || !std::isfinite(pPoint.y); });
        line->points = std::move(pPoints);
    }
}

void Chart::clearPoints(int pSeries)
{
    if (ChartSeries* line = series(pSeries)) {
        line->points.clear();
    }
}

void Chart::setSeriesVisible(int pSeries, bool pVisible)
{
    if (ChartSeries* line = series(pSeries)) {
        line->visible = pVisible;
    }
}

void Chart::setXAxis(float pMin, float pMax)
{
    // Ends given in reverse are swapped, and a range with an end that is not finite leaves the old
    // one in force. Equal ends are kept.
    if (std::isfinite(pMin) && std::isfinite(pMax)) {
        mXMin = std::min(pMin, pMax);
        mXMax = std::max(pMin, pMax);
    }
}

void Chart::setYAxis(float pMin, float pMax)
{
    if (std::isfinite(pMin) && std::isfinite(pMax)) {
        mYMin = std::min(pMin, pMax);
        mYMax = std::max(pMin, pMax);
    }
}

void Chart::fitAxesToPoints(bool pX, bool pY)
{
    // Starting from 0 means negative points never set the range; with nothing above 0 either axis
    // becomes 0 to 1. If the highest y is 37 the y axis ends at 50, while x ends exactly at the
    // last point.
    float highX = 0;
    float highY = 0;
    for (const ChartSeries& line : mSeries) {
        if (!line.visible) {
            continue;
        }
        for (const Vec2 point : line.points) {
            highX = std::max(highX, point.x);
            highY = std::max(highY, point.y);
        }
    }
    if (pX) {
        setXAxis(0, highX > 0 ? highX : 1);
    }
    if (pY) {
        setYAxis(0, roundUp(highY));
    }
}

void Chart::setTickCount(int pTicks)
{
    // At least 1, because ticks() divides by it.
    mTicks = std::clamp(pTicks, 1, 20);
}

void Chart::setLabelSize(float pSize)
{
    mLabelSize = std::clamp(std::isfinite(pSize) ? pSize : mLabelSize, RichText::MIN_SIZE, RichText::MAX_SIZE);
}

std::string Chart::tickText(float pValue)
{
    if (std::abs(pValue) < 1e-6f) {
        pValue = 0;  // not "-0"
    }
    char text[32];
    // Values within float error of a whole number print without decimals, so a summed 4.99999
    // reads "5" and 2.5 stays "2.5".
    if (std::abs(pValue - std::round(pValue)) < 1e-4f) {
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(pValue));
    } else {
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(pValue));
    }
    return text;
}

float Chart::textWidth(const std::string& pText)
{
    // Laid out just as paintText does it, so the margins fit the labels that are drawn.
    return TextLayout::layout(RichText::parse(pText, mLabelSize, false), {}, mLabelSize, FontMetrics::active()).width;
}

std::vector<float> Chart::ticks(float pMin, float pMax) const
{
    std::vector<float> values;
    const float span = pMax - pMin;
    if (!(span > 0)) {
        return {pMin};
    }
    // The step is rounded up, so there is at most one value more than the tick count. For 0 to 50
    // with 4 ticks, 12.5 becomes 20 and the values are 0, 20 and 40.
    const float step = roundUp(span / static_cast<float>(mTicks));
    // Starts at the first multiple of the step inside the range, not at its minimum. The margin of
    // 1e-4 of a step at both ends keeps a tick that float error puts just outside.
    for (float value = std::ceil(pMin / step - 1e-4f) * step; value <= pMax + step * 1e-4f; value += step) {
        values.push_back(value);
    }
    return values;
}

Rect Chart::plotArea()
{
    const Rect area = rectTransform().rect();
    const FontLineMetrics line = FontMetrics::active().line(mLabelSize, FontStyle::NORMAL);
    float left = 0;
    for (const float value : ticks(mYMin, mYMax)) {
        left = std::max(left, textWidth(tickText(value)));
    }
    left += GAP;
    const float bottom = line.lineHeight + GAP;
    const float top = (mShowLegend && !mSeries.empty() ? line.lineHeight + GAP : 0) + line.lineHeight / 2;
    const float right = textWidth(tickText(mXMax)) / 2 + GAP;
    return {area.x + left, area.y + bottom, std::max(0.f, area.width - left - right),
            std::max(0.f, area.height - bottom - top)};
}

Vec2 Chart::placeOf(Vec2 pValue)
{
    const Rect plot = plotArea();
    const float spanX = mXMax - mXMin;
    const float spanY = mYMax - mYMin;
    // A range with equal ends would divide by zero, so its values go in the middle.
    const float fx = spanX > 0 ? (pValue.x - mXMin) / spanX : 0.5f;
    const float fy = spanY > 0 ? (pValue.y - mYMin) / spanY : 0.5f;
    // Values outside the axes are drawn at their edge rather than over the labels.
    return {plot.x + plot.width * std::clamp(fx, 0.f, 1.f), plot.y + plot.height * std::clamp(fy, 0.f, 1.f)};
}

void Chart::paintLine(UiPaintContext& pContext, Vec2 pFrom, Vec2 pTo, float pThickness, Color pColor)
{
    const Vec2 along = pTo - pFrom;
    const float length = along.length();
    // Two equal points give no direction, and dividing by the length would fail.
    if (!(length > 0)) {
        return;
    }
    // Half a thickness past each end, so that the segments of a polyline meet without notches.
    const Vec2 unit = along / length;
    const Vec2 side = Vec2{-unit.y, unit.x} * (pThickness / 2);
    const Vec2 start = pFrom - unit * (pThickness / 2);
    const Vec2 end = pTo + unit * (pThickness / 2);
    // The corners go round the quad. From (0, 0) to (10, 0) at thickness 2 it spans x -1 to 11 and
    // y -1 to 1, before the map to the screen.
    const std::array<Vec2, 4> corners{pContext.toScreen.apply(start - side), pContext.toScreen.apply(start + side),
                                      pContext.toScreen.apply(end + side), pContext.toScreen.apply(end - side)};
    pContext.list.addQuad({}, corners, {0, 0, 1, 1}, pColor, {});
}

// pAlign is the point of the text's box put on the anchor: (0, 0) its bottom left, (1, 1) its top right.
void Chart::paintText(UiPaintContext& pContext, const std::string& pText, Vec2 pAnchor, Vec2 pAlign, Color pColor)
{
    const TextLayoutResult laid =
        TextLayout::layout(RichText::parse(pText, mLabelSize, false), {}, mLabelSize, FontMetrics::active());
    // The position passed on is the box's top left. A text 40 by 20 at anchor (100, 50) with align
    // (1, 0.5) goes to (60, 60).
    pContext.text(laid, {pAnchor.x - laid.width * pAlign.x, pAnchor.y + laid.height * (1 - pAlign.y)}, pColor);
}

void Chart::paint(UiPaintContext& pContext)
{
    const Rect area = rectTransform().rect();
    const Color tint = drawColor();
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    if (color().a > 0) {
        pContext.list.addQuad({}, pContext.corners(area), {0, 0, 1, 1}, tint, {});
    }
    const Rect plot = plotArea();
    const FontLineMetrics line = FontMetrics::active().line(mLabelSize, FontStyle::NORMAL);
    for (const float value : ticks(mYMin, mYMax)) {
        const float y = placeOf({mXMin, value}).y;
        // The line at the minimum is left out, since the x axis is drawn there.
        if (value > mYMin) {
            paintLine(pContext, {plot.x, y}, {plot.xMax(), y}, 1, mGridColor);
        }
        paintText(pContext, tickText(value), {plot.x - GAP, y}, {1, 0.5f}, mLabelColor);
    }
    for (const float value : ticks(mXMin, mXMax)) {
        paintText(pContext, tickText(value), {placeOf({value, mYMin}).x, plot.y - GAP}, {0.5f, 1}, mLabelColor);
    }
    paintLine(pContext, {plot.x, plot.y}, {plot.xMax(), plot.y}, AXIS_THICKNESS, mAxisColor);
    paintLine(pContext, {plot.x, plot.y}, {plot.x, plot.yMax()}, AXIS_THICKNESS, mAxisColor);

    float legendX = plot.x;
    for (const ChartSeries& series : mSeries) {
        if (!series.visible) {
            continue;
        }
        // Adding to i rather than subtracting from the size keeps an empty series from wrapping
        // round to a huge count.
        for (std::size_t i = 0; i + 1 < series.points.size(); ++i) {
            paintLine(pContext, placeOf(series.points[i]), placeOf(series.points[i + 1]), series.thickness,
                      series.color);
        }
        // A lone point has no segment, so it gets a short one. At thickness 3 it is 3 long, and
        // paintLine's ends make it 6 by 3.
        if (series.points.size() == 1) {
            const Vec2 dot = placeOf(series.points[0]);
            paintLine(pContext, dot - Vec2{series.thickness / 2, 0}, dot + Vec2{series.thickness / 2, 0},
                      series.thickness, series.color);
        }
        if (mShowLegend) {
            const float y = area.yMax() - line.lineHeight / 2;
            const Rect swatch{legendX, y - SWATCH / 2, SWATCH, SWATCH};
            pContext.list.addQuad({}, pContext.corners(swatch), {0, 0, 1, 1}, series.color, {});
            paintText(pContext, series.name, {legendX + SWATCH + GAP / 2, y}, {0, 0.5f}, mLabelColor);
            // A name 40 wide moves the next entry on by 70, which leaves 15 free after the text.
            // Hidden series take no room.
            legendX += SWATCH + GAP + textWidth(series.name) + 2 * GAP;
        }
    }
}

}  // namespace engine
