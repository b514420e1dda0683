#pragma once
// Where text sits in its box, across and down.

#include <cstdint>

namespace engine {

enum class HorizontalAlignment : std::uint8_t { LEFT, CENTER, RIGHT };
enum class VerticalAlignment : std::uint8_t { TOP, MIDDLE, BOTTOM };

}  // namespace engine
