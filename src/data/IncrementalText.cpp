/*
 * Moves a shown number toward a target one step at a time. setText only changes the target; update
 * does the counting, each step waiting until the pause in timer has run out.
 */
#include "data/IncrementalText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <cstdlib>
#include <string>

void IncrementalText::onEnable()
{
    findLabel();
}

void IncrementalText::findLabel()
{
    if (!label) {
        label = TextLabelRef::findOn(gameObject(), TextLabelRef::Kind::InterfaceLabel);
    }
}

void IncrementalText::setText(int pValue)
{
    valueToReach = pValue;
}

void IncrementalText::setTextDirect(int pValue)
{
    findLabel();
    currentValue = pValue;
    valueToReach = pValue;
    show();
}

void IncrementalText::update()
{
    if (timer > 0) {
        timer -= engine::Time::deltaTime();
        return;
    }
    if (currentValue == valueToReach) {
        return;
    }
    // In 64 bits: the distance between two far-apart ints does not fit in one.
    const std::int64_t distance = std::llabs(std::int64_t{valueToReach} - currentValue);
    // Integer division makes the steps shrink: from 0 to 100 the first step is 10, then the 90
    // left gives 9. Within 10 the step is 1, so the count lands on the target without passing it.
    valueToAdd = static_cast<int>(distance <= 10 ? 1 : distance / 10);
    currentValue += valueToReach > currentValue ? valueToAdd : -valueToAdd;
    show();
    timer = delay;
}

void IncrementalText::show()
{
    if (label) {
        label.setText((displayPlus && currentValue >= 0 ? "+ " : "") + std::to_string(currentValue));
    }
}
