#pragma once
// Keeps its object level on a turning parent: each frame its world rotation is set back to none.

#include "platform/core/Component.h"

class horizontalGO : public engine::Component {
protected:
    void lateUpdate() override;
};
