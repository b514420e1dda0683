#pragma once
// A value between a minimum and a maximum, set by dragging along the control or from code; whole numbers on
// request. The fill and the handle follow the value.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction : std::uint8_t { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

    UiEvent<float> onValueChanged;

    float value() const { return mValue; }
    // Held within the range (and rounded when whole numbers are asked for); the listeners hear a change.
    void setValue(float pValue);
    void setValueWithoutNotify(float pValue);
    float minValue() const { return mMin; }
    float maxValue() const { return mMax; }
    // A new range holds the value inside it, telling the listeners when that moves it.
    void setMinValue(float pMin);
    void setMaxValue(float pMax);
    void setRange(float pMin, float pMax);
    bool wholeNumbers() const { return mWholeNumbers; }
    void setWholeNumbers(bool pWhole);
    // 0 at the minimum, 1 at the maximum (0 when both are the same).
    float normalizedValue() const;
    void setNormalizedValue(float pValue);

    void setDirection(Direction pDirection);
    // The part that fills up to the value, and the knob that sits on it; their anchors are set.
    void setFillRect(RectTransform* pFill);
    void setHandleRect(RectTransform* pHandle);

    std::uint16_t uiEventMask() const override;
    void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) override;

protected:
    void onEnable() override;

private:
    void set(float pValue, bool pNotify);
    float held(float pValue) const;
    void followPointer(Vec2 pScreen);
    void updateVisuals();
    bool vertical() const { return mDirection == Direction::BOTTOM_TO_TOP || mDirection == Direction::TOP_TO_BOTTOM; }
    bool reversed() const { return mDirection == Direction::RIGHT_TO_LEFT || mDirection == Direction::TOP_TO_BOTTOM; }

    float mMin = 0;
    float mMax = 1;
    float mValue = 0;
    bool mWholeNumbers = false;
    Direction mDirection = Direction::LEFT_TO_RIGHT;
    Ref<RectTransform> mFill;
    Ref<RectTransform> mHandle;
};

}  // namespace engine
