/*
 * Shows an endless run of indexes with a small pool of reused cells, by mapping a scroll position
 * counted in cells onto them. Setting the position, dragging, the wheel and coasting all end in
 * arrange(), which tops up the pool, turns it round to follow the scroll, places each cell and
 * calls the filler where the index changed. mCells and mShown run in parallel, so they are rotated
 * together. Drag events set the velocity that update() later lets run down.
 */
#include "platform/ui/EndlessList.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The position is kept, so the new cells come up where the old ones stood.
void EndlessList::setCells(CellBuilder pBuild, CellFiller pFill, float pCellHeight, float pSpacing)
{
    for (const Ref<GameObject>& cell : mCells) {
        if (GameObject* object = cell.get()) {
            object->setActive(false);
            destroy(*object);
        }
    }
    mCells.clear();
    mShown.clear();
    mBuild = std::move(pBuild);
    mFill = std::move(pFill);
    // A height of at least 1 and a spacing of at least 0 keep pitch() above zero, which the
    // divisions by it rely on.
    mCellHeight = std::isfinite(pCellHeight) && pCellHeight > 1 ? pCellHeight : 1;
    mSpacing = std::isfinite(pSpacing) ? std::max(0.f, pSpacing) : 0;
    arrange(true);
}

// Ends any coasting and, unlike scrollBy(), does not invoke onScrolled.
void EndlessList::setPosition(float pCells)
{
    if (!std::isfinite(pCells)) {
        return;
    }
    mPosition = pCells;
    mVelocity = 0;
    arrange(false);
}

int EndlessList::firstIndex() const
{
    // Floor, not truncation, so that negative positions work: -0.25 gives index -1 with three
    // quarters of that cell hidden.
    return static_cast<int>(std::floor(mPosition));
}

std::vector<GameObject*> EndlessList::cells() const
{
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& cell : mCells) {
        if (GameObject* object = cell.get()) {
            out.push_back(object);
        }
    }
    return out;
}

void EndlessList::refill()
{
    arrange(true);
}

void EndlessList::ensureCells()
{
    auto* own = gameObject().getComponent<RectTransform>();
    if (!mBuild || !own) {
        return;
    }
    std::erase_if(mCells, [](const Ref<GameObject>& pCell) { return !pCell; });
    // One cell more than fills the window, as a partly hidden top cell leaves a gap at the bottom:
    // 220 units at a pitch of 50 need 5 + 1 = 6. The pool does not shrink when the window does.
    const auto wanted = static_cast<std::size_t>(std::ceil(own->size().y / pitch())) + 1;
    while (mCells.size() < wanted) {
        GameObject& cell = mBuild(transform());
        if (&cell.transform() != &transform() && cell.transform().parent() != &transform()) {
            cell.transform().setParent(&transform(), false);
        }
        if (auto* rect = cell.getComponent<RectTransform>()) {
            // Hung from the top edge across the full width, so arrange() only has to set a y
            // offset.
            rect->setAnchors({0, 1}, {1, 1});
            rect->setPivot({0.5f, 1});
            rect->setSizeDelta({0, mCellHeight});
        }
        mCells.emplace_back(&cell);
    }
    // A new cell gets an index it will not normally show, so the next arrange() fills it.
    mShown.resize(mCells.size(), INT32_MIN);
}

void EndlessList::arrange(bool pFillAll)
{
    ensureCells();
    const int first = firstIndex();
    // Cells still in view keep what they show: the ones that left one end come round to the other.
    const int shift = first - mFirst;
    const int count = static_cast<int>(mCells.size());
    if (shift != 0 && std::abs(shift) < count) {
        // With 6 cells, going from index 3 to 5 rotates by 2: the top two cells move to the bottom
        // and are filled with 9 and 10. Going back by 1 rotates by 5, which brings the last cell
        // to the front. A jump of 6 or more keeps nothing, so the order does not matter.
        const int left = shift > 0 ? shift : count + shift;
        std::rotate(mCells.begin(), mCells.begin() + left, mCells.end());
        std::rotate(mShown.begin(), mShown.begin() + left, mShown.end());
    }
    mFirst = first;
    // At position 2.25 and pitch 50 this is 12.5: cell 2 sits that far above the window's top and
    // cell 3 at -37.5.
    const float hidden = (mPosition - static_cast<float>(first)) * pitch();
    for (std::size_t i = 0; i < mCells.size(); ++i) {
        GameObject* cell = mCells[i].get();
        auto* rect = cell ? cell->getComponent<RectTransform>() : nullptr;
        if (!rect) {
            continue;
        }
        rect->setAnchoredPosition({0, hidden - static_cast<float>(i) * pitch()});
        if (cell->transform().siblingIndex() != i) {
            cell->transform().setSiblingIndex(i);
        }
        const int index = first + static_cast<int>(i);
        if ((pFillAll || mShown[i] != index) && mFill) {
            mShown[i] = index;
            mFill(*cell, index);
        }
    }
}

void EndlessList::scrollBy(float pUnits)
{
    if (pUnits == 0) {
        return;
    }
    // The cells are in place before listeners hear of the new position.
    mPosition += pUnits / pitch();
    arrange(false);
    onScrolled.invoke(mPosition);
}

// Gives the pointer's height in the list's own space, or returns false and leaves pY alone.
bool EndlessList::localY(Vec2 pScreen, float& pY)
{
    auto* own = gameObject().getComponent<RectTransform>();
    Vec2 local;
    if (!own || !own->screenPointToLocal(pScreen, local)) {
        return false;
    }
    pY = local.y;
    return true;
}

std::uint16_t EndlessList::uiEventMask() const
{
    return UiEventType::DOWN | UiEventType::BEGIN_DRAG | UiEventType::DRAG | UiEventType::END_DRAG |
           UiEventType::SCROLL;
}

void EndlessList::onUiEvent(UiEventType pType, UiPointerEvent& pEvent)
{
    switch (pType) {
    case UiEventType::DOWN:
        mVelocity = 0;
        break;
    case UiEventType::BEGIN_DRAG:
        // If the point cannot be mapped no drag starts, and the DRAG events that follow are
        // ignored.
        mDragging = localY(pEvent.position, mLastY);
        mVelocity = 0;
        break;
    case UiEventType::DRAG: {
        float y = 0;
        if (!mDragging || !localY(pEvent.position, y)) {
            break;
        }
        // Dragging up brings later cells into view.
        const float moved = y - mLastY;
        mLastY = y;
        scrollBy(moved);
        const float dt = Time::unscaledDeltaTime();
        if (dt > 0) {
            // Smooths the speed over several frames: a frame of 0.02 s moves it 20% towards the
            // latest reading, one of 0.1 s or longer replaces it.
            mVelocity = mVelocity + (moved / dt - mVelocity) * std::min(1.f, dt * 10);
        }
        break;
    }
    case UiEventType::END_DRAG:
        mDragging = false;
        if (!mInertia) {
            mVelocity = 0;
        }
        onDragEnded.invoke();
        break;
    case UiEventType::SCROLL:
        // One unit of wheel scroll moves one cell, a positive one towards lower indexes.
        scrollBy(-pEvent.scroll * pitch());
        break;
    default:
        break;
    }
}

void EndlessList::afterLayout()
{
    const std::size_t before = mCells.size();
    ensureCells();
    // Only a changed number of cells needs placing again.
    if (mCells.size() != before) {
        arrange(false);
    }
}

void EndlessList::update()
{
    if (mDragging || mVelocity == 0) {
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    // Leaves 13.5% of the speed after each second whatever the frame rate, so 1000 falls to 135.
    // The decay alone would not reach zero, hence the cut-off below 1.
    mVelocity *= std::pow(0.135f, dt);
    if (std::abs(mVelocity) < 1) {
        mVelocity = 0;
        return;
    }
    scrollBy(mVelocity * dt);
}

}  // namespace engine
