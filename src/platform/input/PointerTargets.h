#pragma once
// The colliders the primary pointer is over and was pressed on, and the PointerHandler calls that follow from them.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class PointerHandler;

class PointerTargets {
public:
    // The primary pointer went down at a screen point.
    void press(Vec2 pScreen);
    // It was released there; pHovering: it is still over the screen afterwards (a mouse; a touch is not).
    void release(Vec2 pScreen, bool pHovering);
    // After the frame's events: enter and exit for where it is now (nothing when it is not over the screen),
    // and a drag for a press that is still held from an earlier frame.
    void endFrame(const Vec2* pHover, bool pHeld);
    void reset();

    GameObject* pressed() const { return mPressed.get(); }
    GameObject* hovered() const { return mHovered.get(); }

private:
    static GameObject* pick(Vec2 pScreen);
    static void send(const Ref<GameObject>& pTarget, void (PointerHandler::*pCall)());
    void hoverOver(GameObject* pObject);

    Ref<GameObject> mHovered;
    Ref<GameObject> mPressed;
    bool mPressedThisFrame = false;
};

}  // namespace engine
