/*
 * Turns layers into names and back through one table indexed by the layer's enum value.
 */
#include "platform/render/SortingLayer.h"

#include <array>

namespace engine {

namespace {

// Must follow the enum's order. A missing entry would still compile and leave an empty name at the
// end.
constexpr std::array<std::string_view, SORTING_LAYER_COUNT> NAMES = {"Background", "Default", "Planet", "FX",
                                                                     "UI",         "Map",     "Mask"};

}  // namespace

std::string_view sortingLayerName(SortingLayer pLayer)
{
    const auto index = static_cast<std::size_t>(pLayer);
    // A negative value becomes a huge index in the cast and fails the same test.
    return index < NAMES.size() ? NAMES[index] : std::string_view();
}

std::optional<SortingLayer> sortingLayerFromName(std::string_view pName)
{
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (NAMES[i] == pName) {
            return static_cast<SortingLayer>(i);
        }
    }
    return std::nullopt;
}

}  // namespace engine
