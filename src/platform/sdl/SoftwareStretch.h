#pragma once
// SDL's software renderer copies a scaled picture that reaches past the window by stretching the whole of it into a
// temporary surface of its drawn size first, every frame: a map's range circle, larger than the screen, cost more
// than the rest of the frame. Here only what the window shows is stretched, as SDL's linear stretch computes it,
// and SDL blends that part as it would have blended the whole.

#include <SDL2/SDL.h>

#include <vector>

namespace engine {

// The pixels pPart of pSource stretched linearly to pWidth x pHeight, as SDL_SoftStretchLinear computes them on
// this machine, into pOut (pPart.w x pPart.h, pOutPitch bytes a row). 32-bit pixels; the source at least 2 x 2.
void stretchPart(const SDL_Surface& pSource, int pWidth, int pHeight, const SDL_Rect& pPart, Uint32* pOut,
                 int pOutPitch);

// Copies a plain list of triangles, every pair of them an upright rectangle of one colour showing the whole picture
// upright (which SDL copies as a rectangle), from a streaming picture into the window or the render target as SDL's
// software renderer would, stretching only what the target shows. False, drawing nothing, for any other list or
// where SDL must draw (see drawnStraight; a clip rectangle). pScratch keeps the stretched part between calls.
bool stretchIntoTarget(SDL_Renderer* pRenderer, SDL_Texture* pTexture, const std::vector<SDL_Vertex>& pTriangles,
                       std::vector<Uint32>& pScratch);

}  // namespace engine
