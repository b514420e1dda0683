/*
 * Flips an on/off state and keeps a group of such controls exclusive. State changes asked of a
 * toggle go through set(), which may refuse, then updates the mark, then has the group switch the
 * others off, then notifies. The group writes its members' state directly, so a change made there
 * does not come back through set().
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

void Toggle::setIsOn(bool pOn)
{
    set(pOn, true);
}

void Toggle::setIsOnWithoutNotify(bool pOn)
{
    set(pOn, false);
}

void Toggle::set(bool pOn, bool pNotify)
{
    ToggleGroup* group = mGroup.get();
    // The last one on in a group that may not be empty stays on.
    if (!pOn && mIsOn && group && !group->allowSwitchOff() && isActiveAndEnabled()) {
        // With A on alone, setIsOn(false) on A finds no other and returns; with B also on and
        // active, A may go off.
        bool otherOn = false;
        for (Toggle* other : group->activeToggles()) {
            otherOn = otherOn || (other != this && other->mIsOn);
        }
        if (!otherOn) {
            return;
        }
    }
    if (pOn == mIsOn) {
        return;
    }
    // Stored before the group and the listeners run, so they see the new state; the others' false
    // arrives before this one's true.
    mIsOn = pOn;
    showMark();
    if (pOn && group) {
        group->turnedOn(*this, pNotify);
    }
    if (pNotify) {
        onValueChanged.invoke(mIsOn);
    }
}

void Toggle::setGraphic(Graphic* pMark)
{
    mMark = pMark;
    showMark();
}

void Toggle::setGroup(ToggleGroup* pGroup)
{
    if (ToggleGroup* previous = mGroup.get()) {
        previous->remove(*this);
    }
    mGroup = pGroup;
    if (pGroup) {
        pGroup->add(*this);
        // A toggle that joins while on wins: members already on go off, and their listeners are
        // told.
        if (mIsOn) {
            pGroup->turnedOn(*this, true);
        }
    }
}

ToggleGroup* Toggle::group() const
{
    return mGroup.get();
}

std::uint16_t Toggle::uiEventMask() const
{
    return Selectable::uiEventMask() | UiEventType::CLICK;
}

void Toggle::onUiEvent(UiEventType pType, UiPointerEvent& pEvent)
{
    Selectable::onUiEvent(pType, pEvent);
    if (pType == UiEventType::CLICK && interactable()) {
        setIsOn(!mIsOn);
    }
}

void Toggle::onEnable()
{
    Selectable::onEnable();
    showMark();
}

void Toggle::onDestroy()
{
    if (ToggleGroup* group = mGroup.get()) {
        group->remove(*this);
    }
}

void Toggle::showMark()
{
    if (Graphic* mark = mMark.get()) {
        mark->setEnabled(mIsOn);
    }
}

bool ToggleGroup::anyTogglesOn()
{
    for (Toggle* toggle : activeToggles()) {
        if (toggle->isOn()) {
            return true;
        }
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::activeToggles()
{
    std::vector<Toggle*> active;
    for (const Ref<Toggle>& toggle : mToggles) {
        if (toggle && toggle->isActiveAndEnabled()) {
            active.push_back(toggle.get());
        }
    }
    return active;
}

void ToggleGroup::add(Toggle& pToggle)
{
    // Removing first keeps a toggle from being listed twice; it also sweeps out empty refs.
    remove(pToggle);
    mToggles.emplace_back(&pToggle);
}

void ToggleGroup::remove(Toggle& pToggle)
{
    std::erase_if(mToggles, [&pToggle](const Ref<Toggle>& pRef) { return !pRef || pRef.get() == &pToggle; });
}

void ToggleGroup::turnedOn(Toggle& pToggle, bool pNotify)
{
    // Walks a copy, since a listener called below may change the group's list.
    for (const Ref<Toggle>& ref : std::vector<Ref<Toggle>>(mToggles)) {
        Toggle* other = ref.get();
        if (other && other != &pToggle && other->mIsOn) {
            other->mIsOn = false;
            other->showMark();
            if (pNotify) {
                other->onValueChanged.invoke(false);
            }
        }
    }
}

}  // namespace engine
