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

// Alpha-blends a plain list of textured triangles (corners in the target's pixels, within its clip rectangle) from
// a 32-bit picture with alpha onto a 32-bit surface, pixel for pixel as SDL's software renderer does, without its
// per-pixel divisions and format unpacking. False, drawing nothing, for formats it does not know.
bool blendTriangles(const SDL_Surface& pPicture, SDL_Surface& pTarget, const SDL_Vertex* pCorners, int pCount);

// Whether SDL's software renderer takes the triangle pCurrent, after pPrevious, for the second half of an upright
// rectangle and copies the pair as one (colours and picture corners left out).
bool sdlCopiesAsRectangle(const SDL_Vertex* pPrevious, const SDL_Vertex* pCurrent);

// Whether the software renderer draws the texture pixel for pixel where it is told: no scale or viewport offset,
// and a streaming picture that blends.
bool drawnStraight(SDL_Renderer* pRenderer, SDL_Texture* pTexture);
// The window's surface where the renderer draws straight into it (drawnStraight, no render target); null elsewhere.
SDL_Surface* windowDrawnStraight(SDL_Renderer* pRenderer, SDL_Texture* pTexture);

// Blends a plain list of triangles from a streaming picture that blends (SDL_BLENDMODE_BLEND) straight into the
// window's pixels by blendTriangles, as SDL's software renderer would draw them, within the renderer's clip; false,
// drawing nothing, where SDL must draw them: a render target, a scale or a viewport offset, a picture that is
// not streaming, the picture read outside itself, or a pair of triangles SDL would copy as a rectangle.
bool blendIntoWindow(SDL_Renderer* pRenderer, SDL_Texture* pTexture, const std::vector<SDL_Vertex>& pTriangles);

}  // namespace engine
