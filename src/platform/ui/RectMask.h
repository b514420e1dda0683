#pragma once
// Clips what its node's children draw, and where they catch touches, to the node's rectangle.

#include "platform/core/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
