/*
 * Turns the primary pointer's presses, releases and per-frame position into handler calls on the
 * objects under it. press and release run for the events of a frame and endFrame once after them,
 * since endFrame clears the mark that a press has just happened. Both the hovered and the pressed
 * object are kept between calls, and every handler call goes through send, which checks the target
 * again each time.
 */
#include "platform/input/PointerTargets.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHandler.h"
#include "platform/physics/Physics.h"
#include "platform/render/FadeOverlay.h"

#include <exception>
#include <string>

namespace engine {

GameObject* PointerTargets::pick(Vec2 pScreen)
{
    if (FadeOverlay::inputBlocked()) {
        return nullptr;
    }
    const std::optional<Vec2> world = Input::screenToWorld(pScreen);
    return world ? Physics::objectAt(*world) : nullptr;
}

void PointerTargets::send(const Ref<GameObject>& pTarget, void (PointerHandler::*pCall)())
{
    GameObject* object = pTarget.get();
    if (!object || object->isDestroyed() || !object->activeInHierarchy()) {
        return;
    }
    // Handlers on a disabled component are skipped, while the others on the same object are still
    // called. An exception derived from std::exception is logged, so one failing handler doesn't
    // silence the rest.
    for (PointerHandler* handler : object->getComponents<PointerHandler>()) {
        const auto* component = dynamic_cast<const Component*>(handler);
        if (component && !component->isActiveAndEnabled()) {
            continue;
        }
        try {
            (handler->*pCall)();
        } catch (const std::exception& pError) {
            Log::error(std::string("A pointer handler on ") + object->name() + " failed: " + pError.what());
        }
        // A handler may have destroyed the object the others sit on.
        if (!pTarget || pTarget->isDestroyed()) {
            return;
        }
    }
}

void PointerTargets::hoverOver(GameObject* pObject)
{
    if (mHovered.get() == pObject) {
        return;
    }
    // The member is switched before any call goes out, so a handler that asks for hovered() during
    // the exit already gets the new object.
    const Ref<GameObject> left = mHovered;
    mHovered = Ref<GameObject>(pObject);
    send(left, &PointerHandler::onPointerExit);
    send(mHovered, &PointerHandler::onPointerEnter);
}

void PointerTargets::press(Vec2 pScreen)
{
    GameObject* hit = pick(pScreen);
    hoverOver(hit);
    mPressed = Ref<GameObject>(hit);
    mPressedThisFrame = true;
    send(mPressed, &PointerHandler::onPointerDown);
}

void PointerTargets::release(Vec2 pScreen, bool pHovering)
{
    // The press is cleared first, so pressed() is already null inside the up handlers.
    const Ref<GameObject> pressedOn = mPressed;
    mPressed.reset();
    // Picked before the up handlers run, so whatever they move or hide can't change whether this
    // was a tap.
    GameObject* hit = pick(pScreen);
    send(pressedOn, &PointerHandler::onPointerUp);
    if (hit && pressedOn.get() == hit) {
        send(pressedOn, &PointerHandler::onPointerUpAsButton);
    }
    // Picked again, because the handlers may have changed what lies under the pointer.
    hoverOver(pHovering ? pick(pScreen) : nullptr);
}

void PointerTargets::endFrame(const Vec2* pHover, bool pHeld)
{
    hoverOver(pHover ? pick(*pHover) : nullptr);
    // A press made in this frame gets no drag yet; its first one comes with the next frame's call.
    if (pHeld && !mPressedThisFrame && mPressed) {
        send(mPressed, &PointerHandler::onPointerDrag);
    }
    mPressedThisFrame = false;
}

void PointerTargets::reset()
{
    mHovered.reset();
    mPressed.reset();
    mPressedThisFrame = false;
}

}  // namespace engine
