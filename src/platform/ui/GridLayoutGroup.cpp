/*
 * Lays children out in equal cells, with the number of columns as the base: rows follow from it,
 * and arrange() turns both into offsets. A flexible grid takes its columns from its present width,
 * so its height is only right once the width has been set.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::setCellSize(Vec2 pSize)
{
    mCellSize = {std::max(0.f, pSize.x), std::max(0.f, pSize.y)};
    markDirty();
}

void GridLayoutGroup::setSpacing(Vec2 pSpacing)
{
    mSpacing = pSpacing;
    markDirty();
}

void GridLayoutGroup::setConstraint(Constraint pConstraint, int pCount)
{
    mConstraint = pConstraint;
    // At least 1, as the count is used as a divisor.
    mCount = std::max(1, pCount);
    markDirty();
}

int GridLayoutGroup::columns(std::size_t pChildren)
{
    const int count = static_cast<int>(pChildren);
    if (count == 0) {
        return 0;
    }
    switch (mConstraint) {
    case Constraint::FIXED_COLUMN_COUNT:
        return std::min(mCount, count);
    case Constraint::FIXED_ROW_COUNT:
        // Rounded up: 7 children in 3 rows need 3 columns.
        return (count + mCount - 1) / mCount;
    case Constraint::FLEXIBLE:
        break;
    }
    // The extra gap makes up for the last column having none after it: 320 of room with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3 columns. The small addition keeps rounding from
    // losing a column that fits exactly.
    const float room = rectTransform().size().x - paddingAlong(0) + mSpacing.x;
    const float pitch = mCellSize.x + mSpacing.x;
    const int fit = pitch > 0 ? static_cast<int>(std::floor(room / pitch + 1e-3f)) : count;
    // One column remains even when the group is narrower than a cell.
    return std::clamp(fit, 1, count);
}

int GridLayoutGroup::rows(std::size_t pChildren)
{
    const int cols = columns(pChildren);
    return cols > 0 ? (static_cast<int>(pChildren) + cols - 1) / cols : 0;
}

LayoutSizes GridLayoutGroup::layoutSizes(int pAxis)
{
    const std::size_t count = layoutChildren().size();
    int cells = 0;
    if (pAxis == 0) {
        switch (mConstraint) {
        case Constraint::FIXED_COLUMN_COUNT:
            cells = std::min<int>(mCount, static_cast<int>(count));
            break;
        case Constraint::FIXED_ROW_COUNT:
            cells = (static_cast<int>(count) + mCount - 1) / mCount;
            break;
        case Constraint::FLEXIBLE:
            // Asks for a roughly square grid, 4 columns for 10 children, without using the present
            // width, which may itself depend on this answer.
            cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
            break;
        }
    } else {
        cells = rows(count);
    }
    const float cell = pAxis == 0 ? mCellSize.x : mCellSize.y;
    const float gap = pAxis == 0 ? mSpacing.x : mSpacing.y;
    // Gaps lie only between cells: 3 of 100 with gaps of 10 make 320.
    const float size = cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0;
    const float preferred = size + paddingAlong(pAxis);
    // A flexible grid can shrink to one column.
    const float min =
        pAxis == 0 && mConstraint == Constraint::FLEXIBLE && count > 0 ? cell + paddingAlong(0) : preferred;
    return {min, preferred, 0};
}

void GridLayoutGroup::arrange(int pAxis)
{
    const auto children = layoutChildren();
    const int cols = columns(children.size());
    if (cols == 0) {
        return;
    }
    const int rowCount = rows(children.size());
    const int cells = pAxis == 0 ? cols : rowCount;
    const float cell = pAxis == 0 ? mCellSize.x : mCellSize.y;
    const float gap = pAxis == 0 ? mSpacing.x : mSpacing.y;
    // The whole block of cells is aligned, so a last row that is not full starts at the same left
    // edge as the others.
    const float start = startOffset(pAxis, static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 3 columns, child 4 lands in column 1 and row 1, counting from 0.
        const int index = pAxis == 0 ? static_cast<int>(i) % cols : static_cast<int>(i) / cols;
        UiLayout::placeChild(*children[i], pAxis, start + static_cast<float>(index) * (cell + gap), cell);
    }
}

}  // namespace engine
