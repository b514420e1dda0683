#pragma once
// The draw layers from back to front; sorting order arranges sprites within one layer.

namespace engine {

enum class SortingLayer { Default, Planet, FX, UI };

}  // namespace engine
