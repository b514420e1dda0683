#pragma once
// What a UI node asks of a layout along one axis: the least it needs, what it would like, and its share of spare room.

namespace engine {

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

}  // namespace engine
