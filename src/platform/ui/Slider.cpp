/*
 * Keeps a value within a range and maps it to and from a position along the control. Setters and
 * pointer events reach set(), which limits the value, redraws and then notifies if asked. Fill and
 * handle are placed purely through their anchors, as fractions of their parent.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::held(float pValue) const
{
    // The minimum may be the larger end, which clamp does not accept; normalizedValue then simply
    // runs the other way.
    const float low = std::min(mMin, mMax);
    const float high = std::max(mMin, mMax);
    float value = std::clamp(pValue, low, high);
    if (mWholeNumbers) {
        // In a range from 0.4 to 3.6, the lower end rounds to 0 and is raised to 1, while the
        // upper rounds to 4 and is lowered to 3.
        value = std::round(value);
        // Rounding may leave a range whose ends are not whole; the nearest whole number inside it, if any.
        if (value < low) {
            value = std::ceil(low);
        }
        if (value > high) {
            value = std::floor(high);
        }
    }
    return value;
}

void Slider::set(float pValue, bool pNotify)
{
    if (std::isnan(pValue)) {
        return;
    }
    const float value = held(pValue);
    if (value == mValue) {
        // The same value can need a new picture: at 1, changing the range from 0..1 to 0..2 moves
        // the handle from the end to the middle.
        updateVisuals();
        return;
    }
    mValue = value;
    // Stored and drawn before the listeners run, so they see the control in its new state.
    updateVisuals();
    if (pNotify) {
        onValueChanged.invoke(mValue);
    }
}

void Slider::setValue(float pValue)
{
    set(pValue, true);
}

void Slider::setValueWithoutNotify(float pValue)
{
    set(pValue, false);
}

void Slider::setMinValue(float pMin)
{
    setRange(pMin, mMax);
}

void Slider::setMaxValue(float pMax)
{
    setRange(mMin, pMax);
}

void Slider::setRange(float pMin, float pMax)
{
    if (!std::isfinite(pMin) || !std::isfinite(pMax)) {
        return;
    }
    mMin = pMin;
    mMax = pMax;
    set(mValue, true);
}

void Slider::setWholeNumbers(bool pWhole)
{
    mWholeNumbers = pWhole;
    set(mValue, true);
}

float Slider::normalizedValue() const
{
    // Equal ends would divide zero by zero.
    return mMax == mMin ? 0.f : std::clamp((mValue - mMin) / (mMax - mMin), 0.f, 1.f);
}

void Slider::setNormalizedValue(float pValue)
{
    setValue(mMin + (mMax - mMin) * std::clamp(pValue, 0.f, 1.f));
}

void Slider::setDirection(Direction pDirection)
{
    mDirection = pDirection;
    updateVisuals();
}

void Slider::setFillRect(RectTransform* pFill)
{
    mFill = pFill;
    updateVisuals();
}

void Slider::setHandleRect(RectTransform* pHandle)
{
    mHandle = pHandle;
    updateVisuals();
}

std::uint16_t Slider::uiEventMask() const
{
    return Selectable::uiEventMask() | UiEventType::BEGIN_DRAG | UiEventType::DRAG | UiEventType::END_DRAG;
}

void Slider::onUiEvent(UiEventType pType, UiPointerEvent& pEvent)
{
    // Runs even when not interactable, so the pointer flags stay current.
    Selectable::onUiEvent(pType, pEvent);
    if (!interactable()) {
        return;
    }
    if (pType == UiEventType::DOWN || pType == UiEventType::DRAG) {
        followPointer(pEvent.position);
    }
}

void Slider::onEnable()
{
    Selectable::onEnable();
    updateVisuals();
}

void Slider::followPointer(Vec2 pScreen)
{
    auto* rect = gameObject().getComponent<RectTransform>();
    Vec2 local;
    if (!rect || !rect->screenPointToLocal(pScreen, local)) {
        return;
    }
    const Rect area = rect->rect();
    const float length = vertical() ? area.height : area.width;
    // Written as a negation so that a NaN length is refused too.
    if (!(length > 0)) {
        return;
    }
    float fraction = vertical() ? (local.y - area.y) / length : (local.x - area.x) / length;
    if (reversed()) {
        // Right to left, a press a quarter of the way from the left edge means 0.75.
        fraction = 1 - fraction;
    }
    setNormalizedValue(fraction);
}

void Slider::updateVisuals()
{
    const float at = reversed() ? 1 - normalizedValue() : normalizedValue();
    const int axis = vertical() ? 1 : 0;
    if (RectTransform* fill = mFill.get()) {
        Vec2 low{0, 0};
        Vec2 high{1, 1};
        // Only the moving end changes. At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        setAlong(reversed() ? low : high, axis, at);
        fill->setAnchors(low, high);
    }
    if (RectTransform* handle = mHandle.get()) {
        Vec2 low{0, 0};
        Vec2 high{1, 1};
        // Equal anchors pin the handle to one point along the axis while it still spans the other.
        setAlong(low, axis, at);
        setAlong(high, axis, at);
        handle->setAnchors(low, high);
    }
}

}  // namespace engine
