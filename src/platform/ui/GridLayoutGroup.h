#pragma once
// Places its children in cells of one size, row by row from the top left.

#include "platform/core/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint : std::uint8_t { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };

    Vec2 cellSize() const { return mCellSize; }
    void setCellSize(Vec2 pSize);
    Vec2 spacing() const { return mSpacing; }
    void setSpacing(Vec2 pSpacing);
    // FLEXIBLE fits as many columns as the width allows.
    void setConstraint(Constraint pConstraint, int pCount = 1);

    LayoutSizes layoutSizes(int pAxis) override;
    void arrange(int pAxis) override;

    // Columns and rows for that many children at the group's present width.
    int columns(std::size_t pChildren);
    int rows(std::size_t pChildren);

private:
    Vec2 mCellSize{100, 100};
    Vec2 mSpacing;
    Constraint mConstraint = Constraint::FLEXIBLE;
    int mCount = 1;
};

}  // namespace engine
