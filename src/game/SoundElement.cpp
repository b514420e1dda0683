/*
 * Connects a button's click and the enabling of its object to SoundManager::playSound(). The click
 * listener lasts from start() until destruction, while the repeating call lasts from onEnable() to
 * onDisable().
 */
#include "game/SoundElement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

SoundElement::~SoundElement()
{
    unlisten();
}

void SoundElement::PlaySound()
{
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(soundId);
    }
}

void SoundElement::start()
{
    if (!myButton) {
        myButton = gameObject().getComponent<engine::Button>();
    }
    if (!myButton || dontPlayOnClick) {
        engine::Log::debug("eh ca bug ici " + gameObject().name());
        return;
    }
    // The listener holds a Ref and tests it on each click, so a click that comes after this
    // element is gone does nothing.
    const engine::Ref<SoundElement> self(this);
    mListener = myButton->onClick.add([self] {
        if (SoundElement* element = self.get()) {
            element->PlaySound();
        }
    });
}

void SoundElement::onEnable()
{
    if (!playOnAwake) {
        return;
    }
    if (repeatTime > 0) {
        invokeRepeating(REPEAT_CALL, 0, repeatTime, [this] { PlaySound(); });
    } else {
        PlaySound();
    }
}

// A repeating sound would otherwise go on while its object is hidden.
void SoundElement::onDisable()
{
    cancelInvoke(REPEAT_CALL);
}

void SoundElement::onDestroy()
{
    unlisten();
}

void SoundElement::unlisten()
{
    // Runs from both onDestroy() and the destructor; zeroing the id makes the second run do
    // nothing.
    if (mListener != 0) {
        if (engine::Button* button = myButton.get()) {
            button->onClick.remove(mListener);
        }
        mListener = 0;
    }
}
