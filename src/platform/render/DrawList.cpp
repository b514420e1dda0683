/*
 * Gathers quads into batches, reusing the batch objects from frame to frame: mUsed marks how many
 * count now, and those past it are only spare memory.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::clear()
{
    for (std::size_t i = 0; i < mUsed; ++i) {
        mBatches[i].vertices.clear();
        mBatches[i].indices.clear();
    }
    mUsed = 0;
    mQuads = 0;
}

DrawBatch& DrawList::batchFor(const DrawTexture& pTexture)
{
    // Only the last batch is tried, as joining an earlier one would change the draw order:
    // textures A, B, A make three batches.
    if (mUsed > 0 && mBatches[mUsed - 1].texture == pTexture) {
        return mBatches[mUsed - 1];
    }
    if (mUsed == mBatches.size()) {
        mBatches.emplace_back();
    }
    DrawBatch& batch = mBatches[mUsed++];
    batch.texture = pTexture;
    batch.scale = 0;
    return batch;
}

void DrawList::addQuad(const DrawTexture& pTexture, const std::array<DrawVertex, 4>& pCorners, float pScale)
{
    DrawBatch& batch = batchFor(pTexture);
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), pCorners.begin(), pCorners.end());
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        // Indices count from the batch's first vertex: its second quad starts at 4 and adds 4, 5,
        // 6, 4, 6, 7.
        batch.indices.push_back(first + corner);
    }
    batch.scale = std::max(batch.scale, pScale);
    ++mQuads;
}

}  // namespace engine
