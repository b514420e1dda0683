#pragma once
// A window on a larger content that the player drags (or wheels) to scroll, with inertia, kept within bounds.
//
// Normalised positions run from 0 to 1: vertically 1 shows the top of the content and 0 its bottom,
// horizontally 0 shows its left edge.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/LayoutClient.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiEventHandler.h"

#include <optional>

namespace engine {

class RectTransform;

class ScrollView : public Component, public UiEventHandler, public LayoutClient {
public:
    UiEvent<Vec2> onValueChanged;

    void setContent(RectTransform* pContent);
    RectTransform* content() const;
    // The visible window; the scroll view's own node when none is set.
    void setViewport(RectTransform* pViewport);
    RectTransform* viewport();
    void setDirections(bool pHorizontal, bool pVertical);
    void setInertia(bool pInertia) { mInertia = pInertia; }
    // The share of the speed kept after a second of coasting.
    void setDecelerationRate(float pRate);
    // Canvas units per wheel notch.
    void setScrollSensitivity(float pUnits) { mScrollSensitivity = pUnits; }

    Vec2 normalizedPosition();
    void setNormalizedPosition(Vec2 pPosition);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void setVerticalNormalizedPosition(float pPosition);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void setHorizontalNormalizedPosition(float pPosition);
    Vec2 velocity() const { return mVelocity; }
    void stopMovement() { mVelocity = {}; }
    bool dragging() const { return mDragging; }

    std::uint16_t uiEventMask() const override;
    void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) override;
    void afterLayout() override;

protected:
    void update() override;
    void onDisable() override;

private:
    // Content and view in the viewport's space.
    Rect viewBounds();
    Rect contentBounds();
    // Moves the content by that much (viewport units), then back inside the bounds; what it moved.
    Vec2 moveContent(Vec2 pDelta);
    Vec2 outOfBounds(Vec2 pDelta);
    bool localPoint(Vec2 pScreen, Vec2& pLocal);
    void applyNormalized(int pAxis, float pValue);

    Ref<RectTransform> mContent;
    Ref<RectTransform> mViewport;
    bool mAxes[2] = {false, true};
    bool mInertia = true;
    float mDecelerationRate = 0.135f;
    float mScrollSensitivity = 30;
    bool mDragging = false;
    Vec2 mLastPointer;
    Vec2 mVelocity;
    std::optional<float> mPending[2];
};

}  // namespace engine
