/*
 * Gives a texture built from a size the next number of a shared counter, starting at 1, and raises
 * each side to at least one pixel, so resize(0, 50) leaves 1 x 50.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>

namespace engine {

namespace {

std::uint64_t nextId()
{
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

RenderTexture::RenderTexture(int pWidth, int pHeight) : mId(nextId())
{
    resize(pWidth, pHeight);
}

void RenderTexture::resize(int pWidth, int pHeight)
{
    mWidth = std::max(1, pWidth);
    mHeight = std::max(1, pHeight);
}

}  // namespace engine
