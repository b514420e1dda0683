/*
 * Turns a sprite and a colour into triangles on the draw list. paint() settles the rectangle,
 * tries the nine-part drawing for sliced images, and otherwise draws one quad, a cut quad or a
 * radial fan. Node space runs upwards while the picture's v runs down, so each path flips v.
 * Picture sizes come from a provider shared by all images; while it gives none, aspect, native
 * size and slicing fall back to the plain rectangle.
 */
#include "platform/ui/Image.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace engine {

namespace {

std::function<Vec2(const Sprite&)>& sizeProvider()
{
    static std::function<Vec2(const Sprite&)> provider;
    return provider;
}

float wrapDegrees(float pDegrees)
{
    // fmod keeps the sign of its input, so -90 comes out as -90 and is lifted to 270.
    const float wrapped = std::fmod(pDegrees, 360.f);
    return wrapped < 0 ? wrapped + 360.f : wrapped;
}

}  // namespace

void Image::setFillAmount(float pAmount)
{
    // NaN is caught first, because clamp would let it through.
    mFillAmount = std::isnan(pAmount) ? 0.f : std::clamp(pAmount, 0.f, 1.f);
}

void Image::setSpriteSizeProvider(std::function<Vec2(const Sprite&)> pProvider)
{
    sizeProvider() = std::move(pProvider);
}

Vec2 Image::spriteSize(const Sprite& pSprite)
{
    return sizeProvider() && !pSprite.empty() ? sizeProvider()(pSprite) : Vec2{};
}

void Image::setNativeSize()
{
    const Vec2 size = spriteSize(activeSprite());
    // With an unknown picture size the rectangle stays as it is.
    if (size.x > 0 && size.y > 0) {
        rectTransform().setSize(size);
    }
}

Rect Image::drawnRect()
{
    const Rect area = rectTransform().rect();
    if (!mPreserveAspect) {
        return area;
    }
    const Vec2 natural = spriteSize(activeSprite());
    // Written as a negated test so that NaN sizes also end up here.
    if (!(natural.x > 0 && natural.y > 0 && area.width > 0 && area.height > 0)) {
        return area;
    }
    // The smaller ratio makes the whole picture fit: 50 by 50 in an area of 200 by 100 scales by 2
    // to 100 by 100, with 50 left free on either side.
    const float scale = std::min(area.width / natural.x, area.height / natural.y);
    const Vec2 size = natural * scale;
    return {area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2, size.x, size.y};
}

void Image::paint(UiPaintContext& pContext)
{
    const Rect area = drawnRect();
    const Color color = drawColor();
    if (area.width <= 0 || area.height <= 0 || color.a <= 0) {
        return;
    }
    const std::string_view sprite = activeSprite().name;
    // Slicing uses the full rectangle, not the one that keeps the aspect. When it cannot be done,
    // the image is drawn as a plain quad below.
    if (mType == Type::SLICED && paintSliced(pContext, rectTransform().rect(), color)) {
        return;
    }
    // Stays the size of the whole picture even when only a part is drawn, so it does not change
    // with the fill.
    const Vec2 screenSize = area.size() * pContext.pixelScale();
    if (mType != Type::FILLED || mFillAmount >= 1) {
        pContext.list.addQuad(sprite, pContext.corners(area), {0, 0, 1, 1}, color, screenSize);
        return;
    }
    if (mFillAmount <= 0) {
        return;
    }
    const float fill = mFillAmount;
    switch (mFillMethod) {
    case FillMethod::HORIZONTAL: {
        const bool fromRight = mFillOrigin == FillOrigin::RIGHT;
        const float width = area.width * fill;
        // The rectangle and its u range are cut alike, so the picture is uncovered, not squeezed:
        // a quarter of 200 from the right is the last 50 units with u from 0.75.
        const Rect part{fromRight ? area.xMax() - width : area.x, area.y, width, area.height};
        pContext.list.addQuad(sprite, pContext.corners(part), {fromRight ? 1 - fill : 0, 0, fill, 1}, color,
                              screenSize);
        break;
    }
    case FillMethod::VERTICAL: {
        const bool fromTop = mFillOrigin == FillOrigin::TOP;
        const float height = area.height * fill;
        // Filling from the top starts at v 0; from the bottom it starts at 1 - fill, as v 1 is the
        // lower edge.
        const Rect part{area.x, fromTop ? area.yMax() - height : area.y, area.width, height};
        pContext.list.addQuad(sprite, pContext.corners(part), {0, fromTop ? 0 : 1 - fill, 1, fill}, color, screenSize);
        break;
    }
    case FillMethod::RADIAL_360:
        paintRadial(pContext, area, color);
        break;
    }
}

bool Image::paintSliced(UiPaintContext& pContext, const Rect& pRect, Color pColor)
{
    const Sprite& sprite = activeSprite();
    const Sprite::Border& border = sprite.border;
    const Vec2 picture = spriteSize(sprite);
    // Returning false before anything is added lets paint() draw the plain quad instead.
    if (border.empty() || !(picture.x > 0) || !(picture.y > 0) || !(pRect.width > 0) || !(pRect.height > 0)) {
        return false;
    }
    // A rectangle narrower than its two borders shrinks them alike, as the middle has no room left.
    const float across = std::max(0.f, border.left) + std::max(0.f, border.right);
    const float upward = std::max(0.f, border.bottom) + std::max(0.f, border.top);
    // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, which leaves the middle
    // column empty.
    const float shrinkX = across > pRect.width ? pRect.width / across : 1;
    const float shrinkY = upward > pRect.height ? pRect.height / upward : 1;
    // Four lines each way bound the nine parts. Borders keep their size in canvas units while the
    // middle stretches; xs pairs with us, and ys with vs, by index.
    const float xs[4] = {pRect.x, pRect.x + std::max(0.f, border.left) * shrinkX,
                         pRect.xMax() - std::max(0.f, border.right) * shrinkX, pRect.xMax()};
    const float ys[4] = {pRect.y, pRect.y + std::max(0.f, border.bottom) * shrinkY,
                         pRect.yMax() - std::max(0.f, border.top) * shrinkY, pRect.yMax()};
    // The picture's uv runs down from its top.
    const float us[4] = {0, std::clamp(border.left / picture.x, 0.f, 1.f),
                         std::clamp(1 - border.right / picture.x, 0.f, 1.f), 1};
    const float vs[4] = {1, std::clamp(1 - border.bottom / picture.y, 0.f, 1.f),
                         std::clamp(border.top / picture.y, 0.f, 1.f), 0};
    // Room for nine parts of two triangles, six vertices each.
    std::array<UiVertex, 54> vertices;
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Skips parts without area, such as a missing border or a middle that was squeezed
            // out.
            if (!(xs[column + 1] > xs[column]) || !(ys[row + 1] > ys[row])) {
                continue;
            }
            const auto vertex = [&](int pColumn, int pRow) {
                return UiVertex{pContext.toScreen.apply({xs[pColumn], ys[pRow]}), {us[pColumn], vs[pRow]}, pColor};
            };
            const UiVertex bottomLeft = vertex(column, row);
            const UiVertex topLeft = vertex(column, row + 1);
            const UiVertex topRight = vertex(column + 1, row + 1);
            const UiVertex bottomRight = vertex(column + 1, row);
            for (const UiVertex& corner : {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight}) {
                vertices[count++] = corner;
            }
        }
    }
    // Rasterised at the scale that shows the border pixel for pixel.
    pContext.list.addTriangles(sprite.name, std::span<const UiVertex>(vertices.data(), count),
                               picture * pContext.pixelScale());
    return true;
}

// A fan from the centre over the part of the rectangle the swept angle covers: the rays' ends on the border and
// the corners between them.
void Image::paintRadial(UiPaintContext& pContext, const Rect& pRect, Color pColor)
{
    const Vec2 centre = pRect.center();
    const Vec2 half = pRect.size() / 2;
    // Indexed by the value of mFillOrigin, so the order here has to match that of the enum.
    static constexpr float ORIGIN_ANGLE[] = {270.f, 0.f, 90.f, 180.f};  // BOTTOM, RIGHT, TOP, LEFT
    const float start = ORIGIN_ANGLE[static_cast<int>(mFillOrigin)];
    // Angles grow anticlockwise, so a clockwise fill counts them down.
    const float direction = mFillClockwise ? -1.f : 1.f;
    const float sweep = mFillAmount * 360.f;

    const auto onBorder = [&](float pDegrees) {
        const float cs = std::cos(pDegrees * DEG_TO_RAD);
        const float sn = std::sin(pDegrees * DEG_TO_RAD);
        // The ray ends at whichever side it meets first. A nearly zero cosine or sine means it
        // runs along that pair of sides, and the huge reach leaves the other pair to decide.
        const float reach = std::min(std::abs(cs) > 1e-6f ? half.x / std::abs(cs) : 1e30f,
                                     std::abs(sn) > 1e-6f ? half.y / std::abs(sn) : 1e30f);
        return Vec2{centre.x + cs * reach, centre.y + sn * reach};
    };
    // The start, up to four corners and the end: fixed arrays, as rings are painted every frame.
    std::array<std::pair<float, Vec2>, 6> outline;
    std::size_t points = 0;
    outline[points++] = {0.f, onBorder(start)};
    for (const Vec2 corner :
         {Vec2{half.x, half.y}, Vec2{-half.x, half.y}, Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}}) {
        const float angle = std::atan2(corner.y, corner.x) * RAD_TO_DEG;
        // The corner's distance from the start in the direction of the sweep: from the top (90)
        // clockwise, a square's upper right corner at 45 lies 45 along.
        const float along = wrapDegrees(direction * (angle - start));
        // A corner exactly at the start or the end is left out, since the ray's own end already
        // gives that point.
        if (along > 0 && along < sweep) {
            outline[points++] = {along, centre + corner};
        }
    }
    // In sweep order (at most four corners: an insertion sort).
    for (std::size_t i = 1; i < points; ++i) {
        const auto point = outline[i];
        std::size_t j = i;
        for (; j > 0 && point.first < outline[j - 1].first; --j) {
            outline[j] = outline[j - 1];
        }
        outline[j] = point;
    }
    // Added after the sort, as each corner kept lies before it.
    outline[points++] = {sweep, onBorder(start + direction * sweep)};

    const auto vertex = [&](Vec2 pLocal) {
        return UiVertex{pContext.toScreen.apply(pLocal),
                        {(pLocal.x - pRect.x) / pRect.width, 1 - (pLocal.y - pRect.y) / pRect.height},
                        pColor};
    };
    // Six outline points at most make five triangles.
    std::array<UiVertex, 15> triangles;
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < points; ++i) {
        triangles[count++] = vertex(centre);
        triangles[count++] = vertex(outline[i].second);
        triangles[count++] = vertex(outline[i + 1].second);
    }
    pContext.list.addTriangles(activeSprite().name, std::span<const UiVertex>(triangles.data(), count),
                               pRect.size() * pContext.pixelScale());
}

}  // namespace engine
