/*
 * Scrolls by shifting the content's anchored position inside a viewport. Dragging, the wheel,
 * coasting and normalised placement all end in moveContent, which cancels whatever would cross an
 * edge and tells the listeners when something moved. Both rectangles are compared in viewport
 * space, where y grows upwards. A position set from code is applied at once and again in
 * afterLayout, because layout may change the content's size.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Slack in viewport units, so that rounding in the transforms is not taken for an edge.
constexpr float EPSILON = 0.001f;

}  // namespace

void ScrollView::setContent(RectTransform* pContent)
{
    mContent = pContent;
}

RectTransform* ScrollView::content() const
{
    return mContent.get();
}

void ScrollView::setViewport(RectTransform* pViewport)
{
    mViewport = pViewport;
}

RectTransform* ScrollView::viewport()
{
    if (RectTransform* own = mViewport.get()) {
        return own;
    }
    return gameObject().getComponent<RectTransform>();
}

void ScrollView::setDirections(bool pHorizontal, bool pVertical)
{
    mAxes[0] = pHorizontal;
    mAxes[1] = pVertical;
}

void ScrollView::setDecelerationRate(float pRate)
{
    // The finite test comes first because clamp would let NaN through, and it would then spread
    // into the velocity.
    mDecelerationRate = std::isfinite(pRate) ? std::clamp(pRate, 0.f, 1.f) : mDecelerationRate;
}

Rect ScrollView::viewBounds()
{
    RectTransform* view = viewport();
    return view ? view->rect() : Rect{};
}

Rect ScrollView::contentBounds()
{
    RectTransform* view = viewport();
    RectTransform* content = mContent.get();
    if (!view || !content) {
        return {};
    }
    // There may be no inverse, as with a viewport scaled to zero; the bounds are then empty.
    const auto toView = Affine2D::world(view->transform()).inverse();
    if (!toView) {
        return {};
    }
    return toView->then(Affine2D::world(content->transform())).bounds(content->rect());
}

// The correction to add to pDelta so that the content ends inside the bounds. With a view from 0
// to 100 and content 300 wide at x 0, a delta of 20 would leave a gap of 20 at the left, so the
// result is -20 and nothing moves.
Vec2 ScrollView::outOfBounds(Vec2 pDelta)
{
    const Rect view = viewBounds();
    Rect content = contentBounds();
    content.x += pDelta.x;
    content.y += pDelta.y;
    Vec2 offset;
    if (mAxes[0]) {
        if (content.width <= view.width) {
            offset.x = view.x - content.x;  // short content sits at the left
        } else if (view.x - content.x < -EPSILON) {
            offset.x = view.x - content.x;
        } else if (view.xMax() - content.xMax() > EPSILON) {
            offset.x = view.xMax() - content.xMax();
        }
    }
    if (mAxes[1]) {
        if (content.height <= view.height) {
            offset.y = view.yMax() - content.yMax();  // short content sits at the top
        } else if (view.yMax() - content.yMax() > EPSILON) {
            offset.y = view.yMax() - content.yMax();
        } else if (view.y - content.y < -EPSILON) {
            offset.y = view.y - content.y;
        }
    }
    return offset;
}

Vec2 ScrollView::moveContent(Vec2 pDelta)
{
    RectTransform* content = mContent.get();
    if (!content) {
        return {};
    }
    if (!mAxes[0]) {
        pDelta.x = 0;
    }
    if (!mAxes[1]) {
        pDelta.y = 0;
    }
    // An empty delta still has a use: it pulls content that lies outside back to the edge. Without
    // a viewport both bounds are empty and the correction cancels the delta, so the early return
    // below also keeps the later viewport() call from being used on null.
    const Vec2 moved = pDelta + outOfBounds(pDelta);
    if (std::abs(moved.x) < 1e-5f && std::abs(moved.y) < 1e-5f) {
        return {};
    }
    // The content is a child of the viewport, so viewport units are its parent's.
    const Vec2 scale = content->transform().parent() ? content->transform().parent()->lossyScale().xy() : Vec2{1, 1};
    const Vec2 viewScale = viewport()->transform().lossyScale().xy();
    // Converts through world scale: 10 units in a viewport scaled by 2, under a parent scaled by
    // 4, become 10 * 2 / 4 = 5. A parent scale of zero skips the division.
    const Vec2 inParent{scale.x != 0 ? moved.x * viewScale.x / scale.x : moved.x,
                        scale.y != 0 ? moved.y * viewScale.y / scale.y : moved.y};
    content->setAnchoredPosition(content->anchoredPosition() + inParent);
    onValueChanged.invoke(normalizedPosition());
    return moved;
}

Vec2 ScrollView::normalizedPosition()
{
    // With a view 100 high at y 0 and content 300 high, content at y -200 gives 200 / 200 = 1, the
    // top, and at y 0 gives 0. Content that fits reports 0 across and 1 down, matching where
    // outOfBounds rests it.
    const Rect view = viewBounds();
    const Rect content = contentBounds();
    Vec2 result;
    result.x =
        content.width > view.width ? std::clamp((view.x - content.x) / (content.width - view.width), 0.f, 1.f) : 0.f;
    result.y = content.height > view.height
                   ? std::clamp((view.y - content.y) / (content.height - view.height), 0.f, 1.f)
                   : 1.f;
    return result;
}

void ScrollView::applyNormalized(int pAxis, float pValue)
{
    const Rect view = viewBounds();
    const Rect content = contentBounds();
    const float contentSize = pAxis == 0 ? content.width : content.height;
    const float viewSize = pAxis == 0 ? view.width : view.height;
    const float contentMin = pAxis == 0 ? content.x : content.y;
    const float viewMin = pAxis == 0 ? view.x : view.y;
    if (contentSize <= viewSize) {
        moveContent({});
        return;
    }
    // The inverse of normalizedPosition: for a view at 0 and 200 units of overflow, 0.25 wants the
    // content's lower edge at -50.
    const float wanted = viewMin - std::clamp(pValue, 0.f, 1.f) * (contentSize - viewSize);
    Vec2 delta;
    (pAxis == 0 ? delta.x : delta.y) = wanted - contentMin;
    const bool axisOn = mAxes[pAxis];
    mAxes[pAxis] = true;  // code may place an axis the player cannot drag
    moveContent(delta);
    mAxes[pAxis] = axisOn;
}

void ScrollView::setNormalizedPosition(Vec2 pPosition)
{
    setHorizontalNormalizedPosition(pPosition.x);
    setVerticalNormalizedPosition(pPosition.y);
}

void ScrollView::setVerticalNormalizedPosition(float pPosition)
{
    if (std::isnan(pPosition)) {
        return;
    }
    // Otherwise the next update would coast away from the position just set.
    mVelocity.y = 0;
    // Kept until the next layout, which may resize the content the caller just filled.
    mPending[1] = pPosition;
    applyNormalized(1, pPosition);
}

void ScrollView::setHorizontalNormalizedPosition(float pPosition)
{
    if (std::isnan(pPosition)) {
        return;
    }
    mVelocity.x = 0;
    mPending[0] = pPosition;
    applyNormalized(0, pPosition);
}

void ScrollView::afterLayout()
{
    for (int axis = 0; axis < 2; ++axis) {
        if (mPending[axis]) {
            applyNormalized(axis, *mPending[axis]);
            mPending[axis].reset();
        }
    }
    // The content may have shrunk or the view grown, so pull it back inside; during a drag the
    // next move does this.
    if (!mDragging) {
        moveContent({});
    }
}

bool ScrollView::localPoint(Vec2 pScreen, Vec2& pLocal)
{
    RectTransform* view = viewport();
    return view && view->screenPointToLocal(pScreen, pLocal);
}

std::uint16_t ScrollView::uiEventMask() const
{
    return UiEventType::DOWN | UiEventType::BEGIN_DRAG | UiEventType::DRAG | UiEventType::END_DRAG |
           UiEventType::SCROLL;
}

void ScrollView::onUiEvent(UiEventType pType, UiPointerEvent& pEvent)
{
    switch (pType) {
    case UiEventType::DOWN:
        mVelocity = {};
        break;
    case UiEventType::BEGIN_DRAG:
        // The player's drag overrides a position still waiting for layout, which would otherwise
        // snap the content back.
        mPending[0].reset();
        mPending[1].reset();
        // Measured in the viewport, which stays put while the content moves under the pointer. A
        // point that cannot be converted starts no drag.
        mDragging = localPoint(pEvent.position, mLastPointer);
        mVelocity = {};
        break;
    case UiEventType::DRAG: {
        Vec2 local;
        if (!mDragging || !localPoint(pEvent.position, local)) {
            break;
        }
        // The speed comes from what really moved, so pushing against an edge builds up none.
        const Vec2 moved = moveContent(local - mLastPointer);
        mLastPointer = local;
        const float dt = Time::unscaledDeltaTime();
        if (dt > 0) {
            const Vec2 speed = moved / dt;
            // Blends in the newest speed by ten times the frame time: 0.02 s gives it a weight of
            // 0.2, and from 0.1 s on it replaces the old speed entirely.
            mVelocity = lerp(mVelocity, speed, std::min(1.f, dt * 10));
        }
        break;
    }
    case UiEventType::END_DRAG:
        mDragging = false;
        if (!mInertia) {
            mVelocity = {};
        }
        break;
    case UiEventType::SCROLL:
        mPending[0].reset();
        mPending[1].reset();
        // A positive notch lowers the content and so shows more of its top. The wheel moves it
        // sideways only when vertical scrolling is off.
        moveContent(mAxes[1] ? Vec2{0, -pEvent.scroll * mScrollSensitivity}
                             : Vec2{pEvent.scroll * mScrollSensitivity, 0});
        break;
    default:
        break;
    }
}

void ScrollView::update()
{
    if (mDragging || !mInertia || (mVelocity.x == 0 && mVelocity.y == 0)) {
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    // The power makes the slowdown independent of frame rate: at a rate of 0.135, a speed of 1000
    // is 135 after one second, however many frames that took. Decay alone never reaches zero,
    // hence the cut-off below 1.
    mVelocity *= std::pow(mDecelerationRate, dt);
    if (mVelocity.length() < 1) {
        mVelocity = {};
        return;
    }
    const Vec2 wanted = mVelocity * dt;
    const Vec2 moved = moveContent(wanted);
    // Stopped by an edge: that axis coasts no further.
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(along(moved, axis) - along(wanted, axis)) > EPSILON) {
            (axis == 0 ? mVelocity.x : mVelocity.y) = 0;
        }
    }
}

void ScrollView::onDisable()
{
    // A view disabled in mid-drag must not come back still dragging, since update would then
    // refuse to coast.
    mDragging = false;
    mVelocity = {};
}

}  // namespace engine
