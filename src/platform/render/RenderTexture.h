#pragma once
// A picture that a camera draws into and a material shows (the map's light mask): its size and an identity that
// the backend keeps its own texture under.

#include <cstdint>

namespace engine {

class RenderTexture {
public:
    // Sizes below one pixel are taken as one.
    RenderTexture(int pWidth, int pHeight);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    void resize(int pWidth, int pHeight);
    // Unique for the run, so a backend never confuses a new texture with a freed one at the same address.
    std::uint64_t id() const { return mId; }

private:
    int mWidth = 1;
    int mHeight = 1;
    std::uint64_t mId = 0;
};

}  // namespace engine
