/*
 * Keeps a ring of items in cells and slides them between cells over time. rebuild() collects the
 * items and must run again when the children change; mItems, mCells and mMotions run in parallel,
 * indexed by item, and mCells holds each cell number once. Taps and swipes end in select, next or
 * previous, which call step() to change the cells at once and set up a motion. update() then plays
 * that motion through place() and starts the next queued step when it ends.
 */
#include "platform/ui/VerticalCarousel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VerticalCarousel::setCellHeight(float pHeight)
{
    // A refused value leaves the old height. Items stay where they are until the next rebuild or
    // step asks home() for their places.
    if (std::isfinite(pHeight) && pHeight > 0) {
        mCellHeight = pHeight;
    }
}

float VerticalCarousel::cellY(int pCell, float pCellHeight)
{
    // y grows upwards, so lower cells are more negative: at height 50, cell 0 is at -25 and cell 2
    // at -125.
    return -static_cast<float>(pCell) * pCellHeight - pCellHeight / 2;
}

int VerticalCarousel::cellAt(float pY, float pCellHeight)
{
    return static_cast<int>(std::floor(-(pCellHeight / 2 + pY) / pCellHeight));
}

Vec2 VerticalCarousel::home(int pCell) const
{
    return {pCell == 0 ? mCurrentOffset : 0, cellY(pCell, mCellHeight)};
}

void VerticalCarousel::rebuild()
{
    mItems.clear();
    mCells.clear();
    Transform& own = transform();
    for (std::size_t i = 0; i < own.childCount(); ++i) {
        GameObject& child = own.child(i).gameObject();
        auto* rect = child.getComponent<RectTransform>();
        if (rect && child.activeSelf() && !child.isDestroyed()) {
            // Anchored at the carousel's own pivot, so that the cells' places do not move when it is resized.
            if (auto* own = gameObject().getComponent<RectTransform>()) {
                rect->setAnchors(own->pivot(), own->pivot());
            }
            mCells.push_back(static_cast<int>(mItems.size()));
            mItems.emplace_back(rect);
        }
    }
    // Drops any motion and queued steps; with from equal to to, the place(1) below puts the items
    // straight into their cells. onCurrentChanged is not raised.
    mMotions.assign(mItems.size(), {});
    mStepsLeft = 0;
    mElapsed = mDuration = 0;
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        mMotions[i].from = mMotions[i].to = home(mCells[i]);
    }
    place(1);
}

int VerticalCarousel::cellOf(int pItem) const
{
    return pItem >= 0 && static_cast<std::size_t>(pItem) < mCells.size() ? mCells[static_cast<std::size_t>(pItem)] : -1;
}

int VerticalCarousel::currentItem() const
{
    const auto top = std::find(mCells.begin(), mCells.end(), 0);
    return top == mCells.end() ? -1 : static_cast<int>(top - mCells.begin());
}

GameObject* VerticalCarousel::current() const
{
    const int item = currentItem();
    RectTransform* rect = item >= 0 ? mItems[static_cast<std::size_t>(item)].get() : nullptr;
    return rect ? &rect->gameObject() : nullptr;
}

void VerticalCarousel::place(float pProgress)
{
    // Ease out: quick to leave, gentle to arrive.
    const float t = 1 - std::pow(1 - std::clamp(pProgress, 0.f, 1.f), 3.f);
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        if (RectTransform* rect = mItems[i].get()) {
            const Vec2 at = lerp(mMotions[i].from, mMotions[i].to, t);
            const Vec3 local = rect->transform().localPosition();
            rect->transform().setLocalPosition({at.x, at.y, local.z});
        }
    }
}

void VerticalCarousel::step(int pDirection, float pDuration)
{
    const int count = static_cast<int>(mItems.size());
    if (count == 0) {
        return;
    }
    place(1);  // a step started while another runs finishes that one first
    for (std::size_t i = 0; i < mItems.size(); ++i) {
        const int cell = mCells[i];
        // C++ keeps the sign in %, hence the added count: with four items and direction 1, cell 0
        // gives -1, then 3, while cell 2 gives 1.
        const int moved = ((cell - pDirection) % count + count) % count;
        mMotions[i].from = mMotions[i].to;
        mMotions[i].to = home(moved);
        // The item going round the end jumps rather than crossing the others.
        if (std::abs(moved - cell) > 1) {
            // With only two items the difference is 1, so both slide.
            mMotions[i].from = mMotions[i].to;
        }
        mCells[i] = moved;
    }
    mElapsed = 0;
    mDuration = pDuration;
    place(pDuration > 0 ? 0 : 1);
    // Raised as the motion starts, with the cells already updated, and once for each step of a
    // longer selection. It comes last so that a handler may start another step.
    onCurrentChanged.invoke(currentItem());
}

void VerticalCarousel::next()
{
    mStepsLeft = 0;
    step(1, mStepDuration);
}

void VerticalCarousel::previous()
{
    // Cancels what is left of a selection, so that update() does not carry on forward after this
    // step.
    mStepsLeft = 0;
    step(-1, mStepDuration);
}

void VerticalCarousel::select(int pCell)
{
    // Each step lifts an item one cell, so the cell number is the number of steps. An empty
    // carousel clamps to 0 and returns before the division.
    const int steps = std::clamp(pCell, 0, std::max(0, static_cast<int>(mItems.size()) - 1));
    if (steps == 0) {
        return;
    }
    mQueuedStepDuration = mStepDuration / static_cast<float>(steps);
    // Set before step(), whose handlers may call next() and clear it. At 0.5 s, cell 2 takes two
    // steps of 0.25 s, one of them queued.
    mStepsLeft = steps - 1;
    step(1, mQueuedStepDuration);
}

void VerticalCarousel::update()
{
    if (mElapsed >= mDuration) {
        return;
    }
    mElapsed += Time::unscaledDeltaTime();
    place(mDuration > 0 ? mElapsed / mDuration : 1);
    if (mElapsed >= mDuration && mStepsLeft > 0) {
        --mStepsLeft;
        step(1, mQueuedStepDuration);
    }
}

std::uint16_t VerticalCarousel::uiEventMask() const
{
    return UiEventType::CLICK | UiEventType::BEGIN_DRAG | UiEventType::DRAG | UiEventType::END_DRAG;
}

void VerticalCarousel::onUiEvent(UiEventType pType, UiPointerEvent& pEvent)
{
    auto* own = gameObject().getComponent<RectTransform>();
    Vec2 local;
    const bool placed = own && own->screenPointToLocal(pEvent.position, local);
    switch (pType) {
    case UiEventType::CLICK:
        // The item the tap landed in, found from the object hit upwards.
        for (GameObject* object = pEvent.hit.get(); object && object != &gameObject();
             object = object->transform().parent() ? &object->transform().parent()->gameObject() : nullptr) {
            for (std::size_t i = 0; i < mItems.size(); ++i) {
                if (mItems[i].get() && &mItems[i]->gameObject() == object) {
                    select(mCells[i]);
                    return;
                }
            }
        }
        break;
    case UiEventType::BEGIN_DRAG:
        mDragStartY = placed ? local.y : 0;
        break;
    case UiEventType::END_DRAG:
        if (placed) {
            // Measured in the carousel's own units, with up positive. At height 50 a drag must
            // pass 25, and a longer one still moves a single step.
            const float travelled = local.y - mDragStartY;
            if (travelled > mCellHeight / 2) {
                next();
            } else if (travelled < -mCellHeight / 2) {
                previous();
            }
        }
        break;
    // DRAG itself moves nothing; only the two ends of the drag count.
    default:
        break;
    }
}

}  // namespace engine
