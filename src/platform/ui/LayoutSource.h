#pragma once
// A component that tells the layout pass how big its node would like to be (a label, a layout group).

#include "platform/ui/LayoutSizes.h"

namespace engine {

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // Asked for x (0) and then for y (1); when y is asked, the node's width is already set.
    virtual LayoutSizes layoutSizes(int pAxis) = 0;
};

}  // namespace engine
