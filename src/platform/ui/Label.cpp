/*
 * Turns a string into a laid-out text in cached steps: document() parses it, textLayout() lays it
 * out, and painting, sizing and link lookup read the result. Most setters go through changed(),
 * which drops the caches and asks for a new layout pass; the work is done again when next needed.
 * Layout coordinates run down from the block's top left, and textOrigin() ties them to the node's
 * space, where y runs up.
 */
#include "platform/ui/Label.h"

#include "platform/ui/FontMetrics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>

namespace engine {

namespace {

const std::string& noLink()
{
    // Static, so that linkId() has something lasting to return by reference for a bad index.
    static const std::string none;
    return none;
}

}  // namespace

void Label::setText(std::string pText)
{
    // An equal text keeps the caches, which matters to InputField, since it sets the text again on
    // each caret move.
    if (pText != mText) {
        mText = std::move(pText);
        changed();
    }
}

void Label::setFontSize(float pSize)
{
    // A NaN or infinite size keeps the present one.
    mFontSize = std::clamp(std::isfinite(pSize) ? pSize : mFontSize, RichText::MIN_SIZE, RichText::MAX_SIZE);
    changed();
}

void Label::setFontStyle(FontStyle pStyle)
{
    mStyle = pStyle;
    changed();
}

void Label::setAlignment(HorizontalAlignment pAcross, VerticalAlignment pDown)
{
    mAlignment = pAcross;
    mVerticalAlignment = pDown;
    // Alignment moves lines without changing the parse or the size needed, so only the layout is
    // dropped and no layout pass is asked for.
    mLayout.reset();
}

void Label::setWrap(bool pWrap)
{
    mWrap = pWrap;
    changed();
}

void Label::setRichText(bool pRich)
{
    mRichText = pRich;
    changed();
}

void Label::setLineSpacing(float pSpacing)
{
    mLineSpacing = std::isfinite(pSpacing) ? pSpacing : 0;
    changed();
}

void Label::changed()
{
    mDocument.reset();
    mLayout.reset();
    mUnwrappedWidth.reset();
    UiLayout::markDirty(gameObject());
}

const RichTextDocument& Label::document()
{
    if (!mDocument) {
        mDocument = RichText::parse(mText, mFontSize, mRichText);
        if (mStyle != FontStyle::NORMAL) {
            for (RichTextRun& run : mDocument->runs) {
                // The label's style is added to each run's own: an italic run in a bold label
                // comes out bold italic.
                run.style =
                    engine::fontStyle(isBold(run.style) || isBold(mStyle), isItalic(run.style) || isItalic(mStyle));
            }
        }
    }
    return *mDocument;
}

const TextLayoutResult& Label::textLayout()
{
    const float width = rectTransform().size().x;
    // The rectangle and the font metrics can change without a setter being called, so both are
    // compared on each call. The returned reference points into the cache and is good only until
    // the next change.
    if (!mLayout || mLayoutWidth != width || mLayoutGeneration != FontMetrics::generation()) {
        TextLayoutSettings settings;
        // 0 stands for no wrapping, so a wrapped label of zero width passes a tiny width instead.
        settings.maxWidth = mWrap ? std::max(width, 1e-3f) : 0;
        settings.alignWidth = width;
        settings.alignment = mAlignment;
        settings.lineSpacing = mLineSpacing;
        mLayout = TextLayout::layout(document(), settings, mFontSize, FontMetrics::active());
        mLayoutWidth = width;
        mLayoutGeneration = FontMetrics::generation();
    }
    return *mLayout;
}

float Label::unwrappedWidth()
{
    // Does not depend on the rectangle, so a new width leaves this measurement in place.
    if (!mUnwrappedWidth || mUnwrappedGeneration != FontMetrics::generation()) {
        mUnwrappedWidth = TextLayout::layout(document(), TextLayoutSettings{}, mFontSize, FontMetrics::active()).width;
        mUnwrappedGeneration = FontMetrics::generation();
    }
    return *mUnwrappedWidth;
}

Vec2 Label::preferredSize()
{
    return {unwrappedWidth(), textLayout().height};
}

LayoutSizes Label::layoutSizes(int pAxis)
{
    // The height is the one at the present width, so a wrapped label needs its width settled
    // before axis 1 is asked.
    return {0, pAxis == 0 ? unwrappedWidth() : textLayout().height, 0};
}

Vec2 Label::textOrigin()
{
    const Rect area = rectTransform().rect();
    const float height = textLayout().height;
    // With a height of 100 and a text of 40, the block moves down 0, 30 or 60. A text taller than
    // the rectangle makes this negative, and middle or bottom alignment then runs over the top.
    const float room = area.height - height;
    const float down = mVerticalAlignment == VerticalAlignment::TOP      ? 0
                       : mVerticalAlignment == VerticalAlignment::MIDDLE ? room / 2
                                                                         : room;
    return {area.x, area.yMax() - down};
}

std::size_t Label::linkCount()
{
    return document().links.size();
}

const std::string& Label::linkId(int pIndex)
{
    const auto& links = document().links;
    return pIndex >= 0 && static_cast<std::size_t>(pIndex) < links.size() ? links[static_cast<std::size_t>(pIndex)]
                                                                          : noLink();
}

std::vector<std::pair<int, Rect>> Label::linkRects()
{
    const Vec2 origin = textOrigin();
    std::vector<std::pair<int, Rect>> rects;
    for (const TextLinkBox& link : textLayout().linkBoxes) {
        // Flips the box: with the origin at y 50, a box from 10 to 30 down starts at 20 and
        // reaches up to 40.
        rects.push_back(
            {link.link, {origin.x + link.box.x, origin.y - link.box.yMax(), link.box.width, link.box.height}});
    }
    return rects;
}

int Label::linkIndexAt(Vec2 pScreen, const Camera* pCamera)
{
    Vec2 local;
    if (!rectTransform().screenPointToLocal(pScreen, local, pCamera)) {
        return -1;
    }
    for (const auto& [link, box] : linkRects()) {
        if (box.contains(local)) {
            return link;
        }
    }
    return -1;
}

std::optional<std::string> Label::linkAt(Vec2 pScreen, const Camera* pCamera)
{
    const int index = linkIndexAt(pScreen, pCamera);
    // An empty optional means no link was hit, which keeps it apart from a link whose id is empty.
    return index >= 0 ? std::optional(linkId(index)) : std::nullopt;
}

void Label::paint(UiPaintContext& pContext)
{
    if (!mText.empty()) {
        pContext.text(textLayout(), textOrigin(), drawColor());
    }
}

}  // namespace engine
