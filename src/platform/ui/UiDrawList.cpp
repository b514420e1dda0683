/*
 * Records a frame's drawing as an ordered command list, with vertices, clip rectangles and world
 * lists kept in side arrays that commands refer to by index. Each command takes the clip current
 * when it is added, so setClip() has to come before the drawing it should affect. clear() starts
 * the next frame.
 */
#include "platform/ui/UiDrawList.h"

namespace engine {

void UiDrawList::clear()
{
    mVertices.clear();
    mCommands.clear();
    mClips.clear();
    mClip = -1;
    // Only the lists handed out since the last clear can hold anything; they are emptied but stay
    // in the vector for reuse.
    for (std::size_t i = 0; i < mWorldUsed; ++i) {
        mWorldLists[i].clear();
    }
    mWorldUsed = 0;
}

void UiDrawList::setClip(const Rect* pScreenRect)
{
    if (!pScreenRect) {
        mClip = -1;
    } else if (mClip < 0 || mClips[static_cast<std::size_t>(mClip)] != *pScreenRect) {
        mClips.push_back(*pScreenRect);
        mClip = static_cast<int>(mClips.size()) - 1;
    }
}

void UiDrawList::addQuad(std::string_view pSprite, const std::array<Vec2, 4>& pCorners, const Rect& pUv, Color pColor,
                         Vec2 pSpriteScreenSize)
{
    // v grows downwards, so the bottom corners take yMax.
    const UiVertex bottomLeft{pCorners[0], {pUv.x, pUv.yMax()}, pColor};
    const UiVertex topLeft{pCorners[1], {pUv.x, pUv.y}, pColor};
    const UiVertex topRight{pCorners[2], {pUv.xMax(), pUv.y}, pColor};
    const UiVertex bottomRight{pCorners[3], {pUv.xMax(), pUv.yMax()}, pColor};
    const std::array<UiVertex, 6> triangles{bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight};
    addTriangles(pSprite, triangles, pSpriteScreenSize);
}

void UiDrawList::addTriangles(std::string_view pSprite, std::span<const UiVertex> pVertices, Vec2 pSpriteScreenSize)
{
    if (pVertices.size() < 3) {
        return;
    }
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::TRIANGLES;
    command.clip = mClip;
    command.sprite = pSprite;
    command.spriteScreenSize = pSpriteScreenSize;
    command.firstVertex = static_cast<std::uint32_t>(mVertices.size());
    // Rounds down to whole triangles: 7 vertices give 7 / 3 * 3 = 6, and the seventh is dropped.
    command.vertexCount = static_cast<std::uint32_t>(pVertices.size() / 3 * 3);
    mVertices.insert(mVertices.end(), pVertices.begin(), pVertices.begin() + command.vertexCount);
    mCommands.push_back(command);
}

void UiDrawList::addGlyph(char32_t pCodepoint, FontStyle pStyle, float pPixelSize, Vec2 pOrigin, Vec2 pRight,
                          Vec2 pDown, Color pColor)
{
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::GLYPH;
    command.clip = mClip;
    command.codepoint = pCodepoint;
    command.style = pStyle;
    command.pixelSize = pPixelSize;
    command.origin = pOrigin;
    command.right = pRight;
    command.down = pDown;
    command.color = pColor;
    mCommands.push_back(command);
}

DrawList& UiDrawList::addWorldList()
{
    // Growing the vector may move its lists, so a reference returned earlier must not be used
    // after another call.
    if (mWorldUsed == mWorldLists.size()) {
        mWorldLists.emplace_back();
    }
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::WORLD;
    command.clip = mClip;
    command.world = static_cast<std::uint32_t>(mWorldUsed);
    mCommands.push_back(command);
    return mWorldLists[mWorldUsed++];
}

}  // namespace engine
