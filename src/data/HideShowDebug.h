#pragma once
// A debug button's handler; it shows and hides nothing yet.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

class HideShowDebug : public engine::Component {
public:
    void toggleDebug() {}

    engine::Ref<engine::GameObject> debugTransform;
};
