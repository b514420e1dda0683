/*
 * Shows and hides one object by scaling it, and keeps it inactive until the first display. Each
 * display and each hide stops the tweens in progress, so the latest call decides the animation.
 * The timed display is the plain one plus a delayed hide().
 */
#include "hud/CircleMessage.h"

#include "data/ConstantsSO.h"
#include "data/LocalisationDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

void CircleMessage::awake()
{
    instance = this;
    gameObject().setActive(false);
}

void CircleMessage::onDestroy()
{
    if (instance == this) {
        instance = nullptr;
    }
}

void CircleMessage::display(const std::string& pMessage)
{
    if (title) {
        title->setText(pMessage);
    }
    gameObject().setActive(true);
    transform().setLocalScale({1, 1, 1});
    const engine::Vec3 at = transform().localPosition();
    transform().setLocalPosition({0, 0, at.z});
    transform().setLocalRotationZ(0);
    // Stops a scale-out still running, whose end would deactivate the message just shown.
    engine::Tweens::killAll(gameObject());
    transform().setLocalScale({0, 0, 1});
    engine::Tweens::scaleTo(gameObject(), {1, 1, 1}, SCALE_IN_SECONDS);
}

void CircleMessage::display(const std::string& pMessage, float pDuration)
{
    display(pMessage);
    invoke("hide" + std::to_string(++mTimedHides), pDuration, [this] { hide(); });
}

void CircleMessage::displayDefaultMessageWithKey(const std::string& pKey)
{
    display(LocalisationDatabase::Instance().getString(pKey), tunableConstants().DEFAULT_MESSAGE_DURATION);
}

void CircleMessage::hide()
{
    engine::Tweens::killAll(gameObject());
    // Deactivation waits for the end of the tween, or the shrinking would not be seen.
    engine::Tweens::scaleTo(gameObject(), {0, 0, 1}, SCALE_OUT_SECONDS).onComplete([this] {
        gameObject().setActive(false);
    });
}
