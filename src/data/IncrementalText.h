#pragma once
// A number label that counts toward its target: in steps of a tenth of the distance left, then by ones for the
// last ten, one step per pause.

#include "data/TextLabelRef.h"
#include "platform/core/Component.h"

class IncrementalText : public engine::Component {
public:
    // The label then counts from the value shown toward pValue.
    void setText(int pValue);
    // Shows pValue at once; it becomes both the value shown and the target.
    void setTextDirect(int pValue);
    // The target.
    int getValue() const { return valueToReach; }
    bool isSuperiorToZero() const { return currentValue > 0; }

    TextLabelRef label;
    // Seconds (scaled) left before the next step.
    float timer = 0;
    int currentValue = 0;
    int valueToReach = 0;
    int valueToAdd = 1;
    // Seconds between steps; set per label.
    float delay = 0.01f;
    // Writes "+ " before values of 0 and above; set per label.
    bool displayPlus = false;

protected:
    void onEnable() override;
    void update() override;

private:
    void findLabel();
    void show();
};
