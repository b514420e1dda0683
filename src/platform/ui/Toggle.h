#pragma once
// An on/off control: a tap flips it, its mark shows while it is on; in a group, turning one on turns the others off.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return mIsOn; }
    // Tells the listeners when the state changes.
    void setIsOn(bool pOn);
    void setIsOnWithoutNotify(bool pOn);
    // Shown while on.
    void setGraphic(Graphic* pMark);
    void setGroup(ToggleGroup* pGroup);
    ToggleGroup* group() const;

    std::uint16_t uiEventMask() const override;
    void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) override;

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    friend class ToggleGroup;
    void set(bool pOn, bool pNotify);
    void showMark();

    bool mIsOn = false;
    Ref<Graphic> mMark;
    Ref<ToggleGroup> mGroup;
};

}  // namespace engine
