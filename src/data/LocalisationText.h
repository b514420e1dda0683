#pragma once
// A label that is written as a text key and shows that key's text in the player's language, translated once,
// when it is first enabled.

#include "platform/core/Component.h"

class LocalisationText : public engine::Component {
protected:
    void onEnable() override;

private:
    bool mTranslated = false;
};
