#pragma once
// Marks an object shown only in debug runs: outside them it switches itself off whenever it is shown.

#include "platform/core/Component.h"

class DebugGroup : public engine::Component {
protected:
    void onEnable() override;
};
