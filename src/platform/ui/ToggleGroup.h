#pragma once
// Keeps at most one of its toggles on; with switching off refused, exactly one once any has been turned on.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return mAllowSwitchOff; }
    void setAllowSwitchOff(bool pAllow) { mAllowSwitchOff = pAllow; }
    bool anyTogglesOn();
    std::vector<Toggle*> activeToggles();

private:
    friend class Toggle;
    void add(Toggle& pToggle);
    void remove(Toggle& pToggle);
    // The others go off (and tell their listeners when pNotify).
    void turnedOn(Toggle& pToggle, bool pNotify);

    std::vector<Ref<Toggle>> mToggles;
    bool mAllowSwitchOff = false;
};

}  // namespace engine
