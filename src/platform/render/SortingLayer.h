#pragma once
// The draw layers from back to front; sorting order arranges renderers within one layer.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Background holds the parallax sky behind the map; Mask is what the map's mask camera alone sees.
enum class SortingLayer { Background, Default, Planet, FX, UI, Map, Mask };

inline constexpr int SORTING_LAYER_COUNT = 7;

// The names the scenes use ("Planet", "FX", "UI" ...), and back.
std::string_view sortingLayerName(SortingLayer pLayer);
std::optional<SortingLayer> sortingLayerFromName(std::string_view pName);

// A camera's set of layers, one bit per layer.
constexpr std::uint32_t layerBit(SortingLayer pLayer)
{
    return 1u << static_cast<unsigned>(pLayer);
}

}  // namespace engine
