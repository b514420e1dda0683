/*
 * Moves every listed view to the holder's world position, only when UpdateCivView is called.
 */
#include "hud/FreeCivMenuButton.h"

#include "planet/CivView.h"
#include "platform/core/Transform.h"

void FreeCivMenuButton::UpdateCivView()
{
    for (CivView* view : listOfFreeCivView) {
        view->transform().setPosition(transform().position());
    }
}
