#pragma once
// SDL's software renderer reads a textured triangle's picture through integer sums that overflow once the
// triangle is large, and then reads far outside the picture (or leaves it out): large triangles are drawn as
// halves until none is.

#include <SDL2/SDL.h>

#include <vector>

namespace engine {

// The indexed triangles with every large turned one halved, as a plain list of corners; false when there is none
// (the batch is drawn as it is). The upright rectangles SDL copies whole are left as they are.
bool halveLargeTurned(const std::vector<SDL_Vertex>& pVertices, const std::vector<int>& pIndices,
                      std::vector<SDL_Vertex>& pOut);
// A plain list of triangles with every large one halved, upright or turned: pieces of a batch of many are not
// copied whole. False when there is none.
bool halveLarge(const std::vector<SDL_Vertex>& pTriangles, std::vector<SDL_Vertex>& pOut);

}  // namespace engine
