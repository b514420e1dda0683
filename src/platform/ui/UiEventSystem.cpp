/*
 * Turns raw pointer, wheel and Enter input into UI events, and typed text into calls on the
 * focused receiver. handle() picks a function by event type; the pointer ones load that pointer's
 * state, raycast for the object under it, update hovering, then send events to the nearest
 * ancestor that wants them. Pointer states, the focus and the observer id live in one shared
 * Dispatch. A press is set up by pointerDown(), may become a drag in pointerMove(), and is settled
 * and cleared by pointerUp().
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/FadeOverlay.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventHandler.h"
#include "platform/ui/UiTreeWalk.h"

#include <algorithm>
#include <map>
#include <vector>

namespace engine {

namespace {

struct PointerState {
    Vec2 position;
    Vec2 pressPosition;
    bool down = false;
    bool dragging = false;
    // Set by each press and dropped once another object takes over the drag.
    bool eligibleForClick = false;
    // The object that took DOWN, or failing that the nearest one wanting CLICK; rawPress is the
    // object actually hit, which may handle nothing.
    Ref<GameObject> press;
    Ref<GameObject> rawPress;
    Ref<GameObject> drag;
    Ref<GameObject> enter;
    // The objects entered and not yet left, kept so that they can be sent EXIT even when the
    // parent chain can no longer be followed from enter.
    std::vector<Ref<GameObject>> hovered;
};

struct Dispatch {
    std::map<int, PointerState> pointers;
    Ref<Component> focus;
    // Below 0 until install() has registered with the input layer.
    int observer = -1;
};

Dispatch& dispatch()
{
    static Dispatch d;
    return d;
}

GameObject* parentOf(GameObject* pObject)
{
    Transform* parent = pObject ? pObject->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
}

// The object's own handlers of that kind; false when it has none.
bool execute(GameObject* pObject, UiEventType pType, UiPointerEvent& pEvent)
{
    if (!pObject || pObject->isDestroyed() || !pObject->activeInHierarchy()) {
        return false;
    }
    bool handled = false;
    for (UiEventHandler* handler : pObject->getComponents<UiEventHandler>()) {
        // UiEventHandler is not itself a Component, so the cast crosses over to the component side
        // to ask whether it is active; a handler that is no component is skipped.
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->isActiveAndEnabled() && hasEvent(handler->uiEventMask(), pType)) {
            handler->onUiEvent(pType, pEvent);
            handled = true;
        }
    }
    return handled;
}

bool wants(GameObject& pObject, UiEventType pType)
{
    for (UiEventHandler* handler : pObject.getComponents<UiEventHandler>()) {
        auto* component = dynamic_cast<Component*>(handler);
        if (component && component->isActiveAndEnabled() && hasEvent(handler->uiEventMask(), pType)) {
            return true;
        }
    }
    return false;
}

// The nearest object from pObject up that wants the kind.
GameObject* handlerOf(GameObject* pObject, UiEventType pType)
{
    for (GameObject* object = pObject; object; object = parentOf(object)) {
        if (wants(*object, pType)) {
            return object;
        }
    }
    return nullptr;
}

// Sends the event to one object only, the nearest that wants it, and returns that object, or
// nullptr when no ancestor does.
GameObject* executeUp(GameObject* pObject, UiEventType pType, UiPointerEvent& pEvent)
{
    GameObject* target = handlerOf(pObject, pType);
    if (target) {
        execute(target, pType, pEvent);
    }
    return target;
}

bool isUnder(GameObject* pObject, GameObject* pAncestor)
{
    for (GameObject* object = pObject; object; object = parentOf(object)) {
        if (object == pAncestor) {
            return true;
        }
    }
    return false;
}

// The event is a snapshot: later changes to the state do not reach it, which is why pointerMove()
// sets some fields in both.
UiPointerEvent eventOf(int pPointer, const PointerState& pState, Vec2 pDelta, GameObject* pHit)
{
    UiPointerEvent event;
    event.pointer = pPointer;
    event.position = pState.position;
    event.delta = pDelta;
    event.pressPosition = pState.pressPosition;
    event.dragging = pState.dragging;
    event.pressed = pState.press;
    event.hit = pHit;
    return event;
}

void enterAndExit(PointerState& pState, GameObject* pTarget, UiPointerEvent& pEvent)
{
    // With no target, or with nothing recorded as entered, everything still in hovered gets its
    // EXIT first. Given a target, the code below then enters its whole chain, as previous and
    // common are both null.
    if (!pTarget || !pState.enter) {
        for (const Ref<GameObject>& hovered : pState.hovered) {
            execute(hovered.get(), UiEventType::EXIT, pEvent);
        }
        pState.hovered.clear();
        pState.enter.reset();
        if (!pTarget) {
            return;
        }
    }
    GameObject* previous = pState.enter.get();
    if (previous == pTarget) {
        return;
    }
    // Finds the nearest ancestor shared by both, which counts as still hovered. Going from button
    // A to button B under panel P, A gets EXIT, B gets ENTER and P hears nothing; going from A to
    // P itself, only A's EXIT is sent.
    GameObject* common = nullptr;
    for (GameObject* object = previous; object && !common; object = parentOf(object)) {
        if (isUnder(pTarget, object)) {
            common = object;
        }
    }
    for (GameObject* object = previous; object && object != common; object = parentOf(object)) {
        execute(object, UiEventType::EXIT, pEvent);
        std::erase_if(pState.hovered, [object](const Ref<GameObject>& pRef) { return !pRef || pRef.get() == object; });
    }
    pState.enter = pTarget;
    for (GameObject* object = pTarget; object && object != common; object = parentOf(object)) {
        execute(object, UiEventType::ENTER, pEvent);
        pState.hovered.emplace_back(object);
    }
}

void loseFocusUnless(GameObject* pPressed)
{
    Component* focused = dispatch().focus.get();
    // Pressing the focused object or one of its descendants keeps the focus; pressing elsewhere,
    // or on no UI at all, clears it.
    if (focused && !isUnder(pPressed, &focused->gameObject())) {
        UiEventSystem::setFocus(nullptr);
    }
}

bool pointerDown(int pPointer, Vec2 pScreen)
{
    PointerState& state = dispatch().pointers[pPointer];
    const Vec2 delta = pScreen - state.position;
    state.position = pScreen;
    state.pressPosition = pScreen;
    state.down = true;
    state.dragging = false;
    state.eligibleForClick = true;
    GameObject* hit = UiEventSystem::raycast(pScreen);
    UiPointerEvent event = eventOf(pPointer, state, delta, hit);
    // Hovering is brought up to date before DOWN, so a finger, which has no hover between touches,
    // enters an object before pressing it.
    enterAndExit(state, hit, event);
    loseFocusUnless(hit);

    GameObject* pressed = executeUp(hit, UiEventType::DOWN, event);
    // Without a DOWN handler the click handler still has to be remembered, because pointerUp()
    // only clicks an object that matches state.press.
    if (!pressed) {
        pressed = handlerOf(hit, UiEventType::CLICK);
    }
    state.press = pressed;
    state.rawPress = hit;
    state.drag = handlerOf(hit, UiEventType::DRAG);
    return hit != nullptr;
}

bool pointerMove(int pPointer, Vec2 pScreen)
{
    PointerState& state = dispatch().pointers[pPointer];
    const Vec2 delta = pScreen - state.position;
    state.position = pScreen;
    GameObject* hit = UiEventSystem::raycast(pScreen);
    UiPointerEvent event = eventOf(pPointer, state, delta, hit);
    // The mouse hovers with no button held; other pointers do so only while down.
    if (state.down || pPointer == InputEvent::MOUSE) {
        enterAndExit(state, hit, event);
    }
    if (state.down && state.drag) {
        // Distance is measured from the press point, not from the last move: 6 across and 8 down
        // make a length of 10, which starts the drag. The same move then goes on to send the first
        // DRAG after BEGIN_DRAG.
        if (!state.dragging && (pScreen - state.pressPosition).length() >= UiEventSystem::DRAG_THRESHOLD) {
            state.dragging = true;
            event.dragging = true;
            execute(state.drag.get(), UiEventType::BEGIN_DRAG, event);
            // A drag taken by another object (a list scrolling under a button) ends the button's press.
            if (state.press != state.drag) {
                execute(state.press.get(), UiEventType::UP, event);
                state.eligibleForClick = false;
                state.press.reset();
                event.pressed.reset();
            }
        }
        if (state.dragging) {
            execute(state.drag.get(), UiEventType::DRAG, event);
        }
    }
    // A press that began on the UI keeps its moves even when the pointer has slid off it.
    return hit != nullptr || (state.down && state.rawPress);
}

bool pointerUp(int pPointer, Vec2 pScreen)
{
    auto& pointers = dispatch().pointers;
    PointerState& state = pointers[pPointer];
    const Vec2 delta = pScreen - state.position;
    state.position = pScreen;
    GameObject* hit = UiEventSystem::raycast(pScreen);
    UiPointerEvent event = eventOf(pPointer, state, delta, hit);
    // Read before rawPress is reset below, as the return value needs it.
    const bool pressedOnUi = static_cast<bool>(state.rawPress);

    execute(state.press.get(), UiEventType::UP, event);
    // A click needs the release to resolve to the same handler as the press, so sliding off a
    // button before letting go cancels it. DROP is sent only when there was no click, and END_DRAG
    // comes after either.
    GameObject* clicked = handlerOf(hit, UiEventType::CLICK);
    if (state.press && state.press.get() == clicked && state.eligibleForClick) {
        execute(clicked, UiEventType::CLICK, event);
    } else if (state.dragging) {
        executeUp(hit, UiEventType::DROP, event);
    }
    if (state.dragging) {
        execute(state.drag.get(), UiEventType::END_DRAG, event);
    }
    state.down = false;
    state.dragging = false;
    state.press.reset();
    state.rawPress.reset();
    state.drag.reset();
    if (pPointer == InputEvent::MOUSE) {
        enterAndExit(state, hit, event);
    } else {
        // A finger lifted is over nothing any more.
        enterAndExit(state, nullptr, event);
        // This ends the life of state, so nothing may use it from here on.
        pointers.erase(pPointer);
    }
    return pressedOnUi || hit != nullptr;
}

bool wheel(Vec2 pScreen, float pNotches)
{
    GameObject* hit = UiEventSystem::raycast(pScreen);
    if (!hit) {
        return false;
    }
    UiPointerEvent event;
    event.pointer = InputEvent::MOUSE;
    event.position = pScreen;
    event.scroll = pNotches;
    event.hit = hit;
    executeUp(hit, UiEventType::SCROLL, event);
    // The UI takes the wheel whenever something was hit, even if no object wants SCROLL.
    return true;
}

}  // namespace

bool UiEventSystem::handle(const InputEvent& pEvent)
{
    switch (pEvent.type) {
    case InputEvent::Type::PointerDown:
        return pointerDown(pEvent.pointer, pEvent.position);
    case InputEvent::Type::PointerMove:
        return pointerMove(pEvent.pointer, pEvent.position);
    case InputEvent::Type::PointerUp:
        return pointerUp(pEvent.pointer, pEvent.position);
    case InputEvent::Type::Wheel:
        return wheel(pEvent.position, pEvent.wheel);
    case InputEvent::Type::KeyDown:
        // Enter is taken only while something has the focus; other keys are left to the world.
        if (pEvent.key == Key::Enter && focus()) {
            editKey(UiEditKey::ENTER);
            return true;
        }
        return false;
    case InputEvent::Type::KeyUp:
        return false;
    }
    return false;
}

void UiEventSystem::textInput(std::string_view pUtf8)
{
    if (auto* receiver = dynamic_cast<UiTextReceiver*>(focus())) {
        receiver->onTextInput(pUtf8);
    }
}

void UiEventSystem::textEditing(std::string_view pComposition, int pCursor)
{
    if (auto* receiver = dynamic_cast<UiTextReceiver*>(focus())) {
        receiver->onTextEditing(pComposition, pCursor);
    }
}

void UiEventSystem::editKey(UiEditKey pKey)
{
    if (auto* receiver = dynamic_cast<UiTextReceiver*>(focus())) {
        receiver->onEditKey(pKey);
    }
}

GameObject* UiEventSystem::raycast(Vec2 pScreen)
{
    // A fade on its way catches every touch: presses under way still end at their origin, but nothing new starts.
    if (FadeOverlay::inputBlocked()) {
        return nullptr;
    }
    const Vec2 screen = Screen::size();
    // Walked from the back, so the canvas drawn last is asked first and the first one with a hit
    // decides.
    auto canvases = Canvas::inDrawOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if ((*canvas)->renderMode() == RenderMode::WORLD_SPACE && !(*canvas)->eventCamera()) {
            continue;
        }
        GameObject* top = nullptr;
        UiTreeWalk::walk(**canvas, screen, nullptr, [&](const UiTreeWalk::Visit& pVisit) {
            if (pVisit.clip && !pVisit.clip->contains(pScreen)) {
                return;
            }
            const auto inverse = pVisit.toScreen.inverse();
            // A transform with no inverse, such as one scaled to zero, cannot map the point into
            // local space, so the object cannot be hit.
            if (!inverse) {
                return;
            }
            const Vec2 local = inverse->apply(pScreen);
            for (Component* component : pVisit.components) {
                auto* graphic = dynamic_cast<Graphic*>(component);
                if (graphic && graphic->enabled() && graphic->raycastTarget() && graphic->hits(local)) {
                    // The return leaves only this visit, not the walk, so an object visited later
                    // that is also hit replaces this one.
                    top = &pVisit.object;
                    return;
                }
            }
        });
        if (top) {
            return top;
        }
    }
    return nullptr;
}

bool UiEventSystem::isPointerOverUi(Vec2 pScreen)
{
    return raycast(pScreen) != nullptr;
}

bool UiEventSystem::isPointerOverUi(int pPointer)
{
    // Looked up with find(), since operator[] would create a state for a pointer never seen.
    const auto& pointers = dispatch().pointers;
    const auto found = pointers.find(pPointer);
    if (found == pointers.end()) {
        return false;
    }
    return (found->second.down && found->second.rawPress) || raycast(found->second.position) != nullptr;
}

void UiEventSystem::setFocus(Component* pReceiver)
{
    Dispatch& d = dispatch();
    Component* previous = d.focus.get();
    if (previous == pReceiver) {
        return;
    }
    // The new focus is stored before the old receiver is told, so a focus() call inside
    // onFocusLost() already gives the new one. A component that is no UiTextReceiver clears the
    // focus just as nullptr does.
    d.focus = dynamic_cast<UiTextReceiver*>(pReceiver) ? pReceiver : nullptr;
    if (auto* receiver = dynamic_cast<UiTextReceiver*>(previous)) {
        receiver->onFocusLost();
    }
}

Component* UiEventSystem::focus()
{
    return dispatch().focus.get();
}

void UiEventSystem::install()
{
    Dispatch& d = dispatch();
    // Each canvas calls this when enabled; dropping the earlier observer keeps an event from being
    // handled twice.
    if (d.observer >= 0) {
        Input::removeObserver(d.observer);
    }
    d.observer = Input::addObserver([](std::uint64_t, double, const InputEvent& pEvent) { handle(pEvent); });
    Input::setPointerOverUiTest([](Vec2 pScreen) { return isPointerOverUi(pScreen); });
}

void UiEventSystem::reset()
{
    // The observer id outlives the reset, so that the next install() can still remove the
    // registration. No EXIT, UP or onFocusLost() is sent for what is forgotten.
    const int observer = dispatch().observer;
    dispatch() = Dispatch{};
    dispatch().observer = observer;
}

}  // namespace engine
