#pragma once
// A column of choices one cell apart, the one in the top cell being the current choice (shifted to the right):
// a step moves every item up a cell and the top one round to the bottom. Steps come from code, a tap on an
// item (which steps it to the top) or a swipe up or down.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiEventHandler.h"

#include <vector>

namespace engine {

class GameObject;
class RectTransform;

class VerticalCarousel : public Component, public UiEventHandler {
public:
    // The position, among the items, of the one that came into the top cell.
    UiEvent<int> onCurrentChanged;

    void setCellHeight(float pHeight);
    float cellHeight() const { return mCellHeight; }
    // How far right the current item sits.
    void setCurrentOffset(float pOffset) { mCurrentOffset = pOffset; }
    // The time one step, or one selection of several steps, takes (real time, so it runs while paused).
    void setStepDuration(float pSeconds) { mStepDuration = pSeconds > 0 ? pSeconds : 0; }

    // Takes the active children, in sibling order, as the items: item k in cell k, placed at once.
    void rebuild();
    std::size_t itemCount() const { return mItems.size(); }
    int cellOf(int pItem) const;
    int currentItem() const;
    GameObject* current() const;

    void next();
    void previous();
    // Steps forward until the item in that cell is at the top.
    void select(int pCell);
    bool moving() const { return mStepsLeft > 0 || mElapsed < mDuration; }

    // The geometry: where cell i sits (its centre's y below the top), and the cell a height falls in.
    static float cellY(int pCell, float pCellHeight);
    static int cellAt(float pY, float pCellHeight);

    std::uint16_t uiEventMask() const override;
    void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) override;

protected:
    void update() override;

private:
    void step(int pDirection, float pDuration);
    void place(float pProgress);
    Vec2 home(int pCell) const;

    struct Motion {
        Vec2 from;
        Vec2 to;
    };
    std::vector<Ref<RectTransform>> mItems;
    std::vector<int> mCells;
    std::vector<Motion> mMotions;
    float mCellHeight = 50;
    float mCurrentOffset = 25;
    float mStepDuration = 0.5f;
    float mElapsed = 0;
    float mDuration = 0;
    int mStepsLeft = 0;
    float mQueuedStepDuration = 0;
    float mDragStartY = 0;
};

}  // namespace engine
