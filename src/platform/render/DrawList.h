#pragma once
// What one camera draws in a frame, as plain data: triangles grouped in batches that share a texture and a blend,
// in draw order. The backend hands each batch to the renderer in one call.

#include "platform/core/Math.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Color.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Which rasterisation of a picture a batch samples: the picture, or its alpha as a white shape (solid flashes).
enum class TextureVariant { Picture, AlphaMask };

struct DrawTexture {
    std::string asset{};              // "sprites/x.svg"; empty for plain colour or a render texture
    std::uint64_t renderTexture = 0;  // RenderTexture::id(), 0 for none
    TextureVariant variant = TextureVariant::Picture;
    BlendMode blend = BlendMode::Alpha;

    bool textured() const { return !asset.empty() || renderTexture != 0; }
    bool operator==(const DrawTexture&) const = default;
};

struct DrawVertex {
    Vec2 position;  // screen pixels, y down
    Color color;    // multiplies the texture (or is the colour, untextured)
    Vec2 uv;        // 0..1 across the whole texture
};

struct DrawBatch {
    DrawTexture texture;
    // The largest on-screen scale of the picture in this batch (screen pixels per picture pixel), which picks
    // the rasterisation.
    float scale = 0;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // triangles, into vertices
};

class DrawList {
public:
    // Keeps the batches' memory for the next frame.
    void clear();

    // Four corners in order round the quad (two triangles 0-1-2 and 0-2-3). Joins the last batch when it shares
    // the texture, so consecutive draws of one picture cost one call.
    void addQuad(const DrawTexture& pTexture, const std::array<DrawVertex, 4>& pCorners, float pScale = 1);

    std::span<const DrawBatch> batches() const { return {mBatches.data(), mUsed}; }
    std::size_t quadCount() const { return mQuads; }
    bool empty() const { return mUsed == 0; }

private:
    DrawBatch& batchFor(const DrawTexture& pTexture);

    std::vector<DrawBatch> mBatches;
    std::size_t mUsed = 0;
    std::size_t mQuads = 0;
};

}  // namespace engine
