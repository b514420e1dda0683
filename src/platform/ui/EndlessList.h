#pragma once
// A vertical list without ends: a few cells recycled as it scrolls, each filled from the index it comes to show
// (which may be negative); the cells stay in sibling order from top to bottom, so the first child is the top cell.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/LayoutClient.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiEventHandler.h"

#include <functional>
#include <vector>

namespace engine {

class GameObject;
class RectTransform;
class Transform;

class EndlessList : public Component, public UiEventHandler, public LayoutClient {
public:
    using CellBuilder = std::function<GameObject&(Transform& pParent)>;
    using CellFiller = std::function<void(GameObject& pCell, int pIndex)>;

    UiEvent<float> onScrolled;
    UiEvent<> onDragEnded;

    // Cells are built as many as the window needs, each pCellHeight tall and pSpacing apart.
    void setCells(CellBuilder pBuild, CellFiller pFill, float pCellHeight, float pSpacing = 0);
    // How far it has scrolled, in cells: the index at the top of the window and how much of it is hidden.
    float position() const { return mPosition; }
    void setPosition(float pCells);
    // The index the top cell shows.
    int firstIndex() const;
    // The cell objects, top to bottom.
    std::vector<GameObject*> cells() const;
    // Fills every cell again with its index (after what they show has changed).
    void refill();
    void setInertia(bool pInertia) { mInertia = pInertia; }
    float velocity() const { return mVelocity; }
    bool dragging() const { return mDragging; }

    std::uint16_t uiEventMask() const override;
    void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) override;
    void afterLayout() override;

protected:
    void update() override;

private:
    float pitch() const { return mCellHeight + mSpacing; }
    void ensureCells();
    void arrange(bool pFillAll);
    void scrollBy(float pUnits);
    bool localY(Vec2 pScreen, float& pY);

    CellBuilder mBuild;
    CellFiller mFill;
    float mCellHeight = 50;
    float mSpacing = 0;
    float mPosition = 0;
    std::vector<Ref<GameObject>> mCells;
    std::vector<int> mShown;  // the index each cell was last filled with
    int mFirst = 0;
    bool mDragging = false;
    bool mInertia = true;
    float mLastY = 0;
    float mVelocity = 0;  // canvas units a second, positive scrolling towards higher indexes
};

}  // namespace engine
