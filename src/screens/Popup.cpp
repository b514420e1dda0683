/*
 * Opens and closes a modal panel with scale tweens, while ControleManager holds the input lock for
 * it. initDisplay takes the lock before the panel grows; hide only starts the shrinking, and the
 * lock goes back in desactive when that tween completes. Code that needs the input sooner calls
 * releaseLock.
 */
#include "screens/Popup.h"

#include "planet/ControleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "screens/BackKey.h"

using STATE = ControleManager::CONTROL_STATE;

void Popup::display()
{
    if (ControleManager::Instance && ControleManager::Instance->ControlState() == STATE::DURING_POPUP) {
        return;
    }
    initDisplay();
}

void Popup::initDisplay()
{
    if (ControleManager::Instance) {
        ControleManager::Instance->displayPopup(true, this);
    }
    growIn(*this);
}

void Popup::growIn(engine::Component& pPanel)
{
    engine::GameObject& panel = pPanel.gameObject();
    panel.setActive(true);
    engine::Transform& place = pPanel.transform();
    // Only x and y are animated, so the panel keeps its own depth scale.
    place.setLocalScale({OPEN_FROM_SCALE, OPEN_FROM_SCALE, place.localScale().z});
    const engine::Vec3 at = place.localPosition();
    place.setLocalPosition({0, 0, at.z});
    place.setLocalRotationZ(0);
    // An unfinished closing must stop here, or it would go on shrinking the panel that is being
    // reopened.
    engine::Tweens::killAll(panel);
    engine::Tweens::scaleTo(panel, {1, 1, 1}, OPEN_SECONDS, engine::Axes::XY).setUnscaled();
}

void Popup::hide()
{
    engine::Log::debug("Hide");
    engine::GameObject& panel = gameObject();
    engine::Tweens::killAll(panel);
    engine::Tweens::scaleTo(panel, {0, 0, 1}, CLOSE_SECONDS, engine::Axes::XY).setUnscaled().onComplete([this] {
        desactive();
    });
}

void Popup::desactive()
{
    releaseLock();
    gameObject().setActive(false);
}

void Popup::releaseLock()
{
    if (ControleManager::Instance) {
        ControleManager::Instance->hidePopup(this);
    }
}

void Popup::update()
{
    if (engine::Input::backPressed() && !BackKey::taken()) {
        // The press is claimed before hiding, so that other code testing the same claim does not
        // act on it again.
        BackKey::take();
        hide();
    }
}

void Popup::onDestroy()
{
    // A popup gone while open must not leave the input locked behind it.
    if (ControleManager::Instance && ControleManager::Instance->holdsPopupLock(this)) {
        ControleManager::Instance->hidePopup(this);
    }
}
