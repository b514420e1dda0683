#pragma once
// A world-space label written as a key of the second text table, showing that key's text in the device's
// language, translated once, when it is first enabled.

#include "platform/core/Component.h"

class MultiLangText : public engine::Component {
protected:
    void onEnable() override;

private:
    bool mTranslated = false;
};
