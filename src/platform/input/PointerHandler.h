#pragma once
// What a component hears of the primary pointer on its object's collider. A component takes these by deriving
// from both Component and PointerHandler; only the topmost collider under the pointer (Physics picking order) is
// told, and nothing is while a fade overlay blocks input.
//
//   down         the pointer went down over the collider
//   drag         each later frame while it is held after that down, wherever it is
//   up           it was released after a down on the collider, wherever it is
//   upAsButton   ... and it was released over the same collider (a tap or click)
//   enter, exit  the pointer came over the collider or left it (a touch comes over it when it goes down)

namespace engine {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}
    virtual void onPointerUpAsButton() {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}
};

}  // namespace engine
