#pragma once
// What the UI draws in a frame, backend-free: textured or plain triangles and glyphs, in screen pixels (y down).
//
// Sprite names are views into the widgets that drew them, so a list is drawn in the frame that built it.

#include "platform/core/Math.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/ui/FontStyle.h"
#include "platform/ui/Rect.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// uv runs over the sprite's picture from (0, 0) top left to (1, 1) bottom right.
struct UiVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

struct UiDrawCommand {
    enum class Kind : std::uint8_t { TRIANGLES, GLYPH, WORLD };

    Kind kind = Kind::TRIANGLES;
    int clip = -1;  // index into clips(), or -1

    // TRIANGLES: vertices [firstVertex, firstVertex + vertexCount) of vertices(), three per triangle.
    std::string_view sprite;  // empty: plain colour
    Vec2 spriteScreenSize;    // the whole picture's size on screen, which picks the scale it is rasterised at
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;

    // GLYPH: the pen on the baseline; right and down are one glyph pixel along the text's axes on screen.
    char32_t codepoint = 0;
    FontStyle style = FontStyle::NORMAL;
    float pixelSize = 0;
    Vec2 origin;
    Vec2 right{1, 0};
    Vec2 down{0, 1};
    Color color;

    // WORLD: worldLists()[world], what world renderers drew at this point of the UI (in screen pixels, clipped
    // as the commands around it).
    std::uint32_t world = 0;
};

class UiDrawList {
public:
    void clear();

    // Clips what follows to this rectangle (screen pixels); nullptr for none.
    void setClip(const Rect* pScreenRect);

    // Corners bottom left, top left, top right, bottom right; uv picks the part of the picture they show.
    void addQuad(std::string_view pSprite, const std::array<Vec2, 4>& pCorners, const Rect& pUv, Color pColor,
                 Vec2 pSpriteScreenSize);
    void addTriangles(std::string_view pSprite, std::span<const UiVertex> pVertices, Vec2 pSpriteScreenSize);
    void addGlyph(char32_t pCodepoint, FontStyle pStyle, float pPixelSize, Vec2 pOrigin, Vec2 pRight, Vec2 pDown,
                  Color pColor);
    // A list for world renderers to draw into at this point of the UI; its memory is kept for the next frame.
    DrawList& addWorldList();

    const std::vector<UiVertex>& vertices() const { return mVertices; }
    const std::vector<UiDrawCommand>& commands() const { return mCommands; }
    const std::vector<Rect>& clips() const { return mClips; }
    std::span<const DrawList> worldLists() const { return {mWorldLists.data(), mWorldUsed}; }

private:
    std::vector<UiVertex> mVertices;
    std::vector<UiDrawCommand> mCommands;
    std::vector<Rect> mClips;
    std::vector<DrawList> mWorldLists;
    std::size_t mWorldUsed = 0;
    int mClip = -1;
};

}  // namespace engine
