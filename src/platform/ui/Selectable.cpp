/*
 * Turns three flags (interactable, pointer inside, pointer down) into one of four states and shows
 * it on a target graphic. Events and setters change their own field, then call applyState, which
 * works out the whole look afresh, so no earlier tint or sprite has to be remembered.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine {

void Selectable::setInteractable(bool pInteractable)
{
    mInteractable = pInteractable;
    // Drops the press, so enabling the control again before the pointer is released does not show
    // it pressed.
    if (!pInteractable) {
        mDown = false;
    }
    applyState();
}

void Selectable::setTargetGraphic(Graphic* pGraphic)
{
    // applyState touches only the current target, so the old one would otherwise keep its last
    // tint and sprite.
    if (Graphic* previous = mTarget.get(); previous && previous != pGraphic) {
        previous->setStateTint(Color::white());
        if (auto* image = dynamic_cast<Image*>(previous)) {
            image->setOverrideSprite(std::nullopt);
        }
    }
    mTarget = pGraphic;
    applyState();
}

Graphic* Selectable::targetGraphic() const
{
    return mTarget.get();
}

void Selectable::setTransition(Transition pTransition)
{
    mTransition = pTransition;
    applyState();
}

void Selectable::setColors(const ColorBlock& pColors)
{
    mColors = pColors;
    applyState();
}

void Selectable::setSprites(SpriteState pSprites)
{
    mSprites = std::move(pSprites);
    applyState();
}

Selectable::State Selectable::state() const
{
    if (!mInteractable) {
        return State::DISABLED;
    }
    // Sliding off while holding shows NORMAL; sliding back before UP shows PRESSED again.
    if (mDown && mInside) {
        return State::PRESSED;
    }
    return mInside ? State::HIGHLIGHTED : State::NORMAL;
}

std::uint16_t Selectable::uiEventMask() const
{
    return UiEventType::ENTER | UiEventType::EXIT | UiEventType::DOWN | UiEventType::UP;
}

void Selectable::onUiEvent(UiEventType pType, UiPointerEvent&)
{
    switch (pType) {
    case UiEventType::ENTER:
        mInside = true;
        break;
    case UiEventType::EXIT:
        mInside = false;
        break;
    case UiEventType::DOWN:
        mDown = mInteractable;
        break;
    case UiEventType::UP:
        mDown = false;
        break;
    default:
        // Other event types, such as the drags a slider adds to the mask, leave the look alone.
        return;
    }
    applyState();
}

void Selectable::onEnable()
{
    if (!mTarget) {
        mTarget = gameObject().getComponent<Graphic>();
    }
    applyState();
}

void Selectable::onDisable()
{
    // Forgets the pointer, so the control does not return highlighted or pressed.
    mInside = false;
    mDown = false;
    applyState();
}

void Selectable::applyState()
{
    Graphic* target = mTarget.get();
    if (!target) {
        return;
    }
    const State now = state();
    if (mTransition == Transition::COLOR_TINT) {
        // The order must match the State enumerators, which index this array.
        const Color tints[] = {mColors.normal, mColors.highlighted, mColors.pressed, mColors.disabled};
        target->setStateTint(tints[static_cast<int>(now)]);
    } else {
        target->setStateTint(Color::white());
    }
    if (auto* image = dynamic_cast<Image*>(target)) {
        std::optional<Sprite> swapped;
        if (mTransition == Transition::SPRITE_SWAP) {
            swapped = now == State::HIGHLIGHTED ? mSprites.highlighted
                      : now == State::PRESSED   ? mSprites.pressed
                      : now == State::DISABLED  ? mSprites.disabled
                                                : std::nullopt;
        }
        // Passing none in the other transitions and in NORMAL removes an earlier swap.
        image->setOverrideSprite(std::move(swapped));
    }
}

}  // namespace engine
