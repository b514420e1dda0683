/*
 * Lays out parsed rich text in stages: the runs are flattened into measured items, the items are
 * split into line ranges, and two passes over the ranges give the result. The first pass measures
 * each line and stacks it below the one before; the second places glyphs, sprites and link boxes
 * from left to right. The second must wait, since alignment may depend on the widest line. Here y
 * grows downwards. Items and ranges point at the document's runs, so the document must outlive
 * them.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/SpriteSheets.h"
#include "platform/ui/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

struct Item {
    enum class Kind : std::uint8_t { GLYPH, SPRITE, BREAK };
    Kind kind = Kind::GLYPH;
    char32_t codepoint = 0;
    const RichTextRun* run = nullptr;
    float advance = 0;
};

bool isBlank(const Item& pItem)
{
    // Tabs and other spacing characters are not blank here: they can start a new line and count
    // towards the line's width.
    return pItem.kind == Item::Kind::GLYPH && (pItem.codepoint == U' ' || pItem.codepoint == 0x3000);
}

std::vector<Item> itemsOf(const RichTextDocument& pDocument, FontMetrics& pMetrics)
{
    std::vector<Item> items;
    for (const RichTextRun& run : pDocument.runs) {
        switch (run.kind) {
        case RichTextRun::Kind::TEXT:
            for (const char32_t codepoint : run.text) {
                items.push_back({Item::Kind::GLYPH, codepoint, &run, pMetrics.advance(codepoint, run.size, run.style)});
            }
            break;
        case RichTextRun::Kind::SPRITE: {
            const FontLineMetrics line = pMetrics.line(run.size, run.style);
            // A sprite is as tall as its run's ascent plus descent, and its width follows: 12 + 4
            // with an aspect of 1.5 gives 24.
            const float height = line.ascent + line.descent;
            items.push_back({Item::Kind::SPRITE, 0, &run, height * SpriteSheets::aspect(run.sheet, run.spriteIndex)});
            break;
        }
        case RichTextRun::Kind::LINE_BREAK:
            items.push_back({Item::Kind::BREAK, 0, &run, 0});
            break;
        }
    }
    return items;
}

// A line may end after item pIndex and the next start at pIndex + 1.
bool breakAfter(const std::vector<Item>& pItems, std::size_t pIndex)
{
    // The last item has no neighbour to test, and the end of the text can always end a line.
    if (pIndex + 1 >= pItems.size()) {
        return true;
    }
    const Item& here = pItems[pIndex];
    const Item& next = pItems[pIndex + 1];
    // Tested first, so it outranks the rules below: a row of spaces stays whole at the end of its
    // line, and the break comes after the last one.
    if (isBlank(next) || (next.kind == Item::Kind::GLYPH && Utf8::isNoBreakBefore(next.codepoint))) {
        return false;
    }
    if (isBlank(here) || (here.kind == Item::Kind::GLYPH && here.codepoint == U'-')) {
        return true;
    }
    if (here.kind == Item::Kind::GLYPH && Utf8::isNoBreakAfter(here.codepoint)) {
        return false;
    }
    // Wide characters allow a break on either side without a space. Two narrow letters do not, nor
    // do two sprites, or a sprite beside a narrow letter.
    const bool hereWide = here.kind == Item::Kind::GLYPH && Utf8::isWide(here.codepoint);
    const bool nextWide = next.kind == Item::Kind::GLYPH && Utf8::isWide(next.codepoint);
    return hereWide || nextWide;
}

struct LineRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    const RichTextRun* breakRun = nullptr;  // the break that ended it, for the height of an empty line
};

// Fills each line greedily. At a width of 50 with 10 per character, "abc def" overflows at "e";
// the last break was after the space, so the line ends there and "d" moves down to start the next
// one.
std::vector<LineRange> breakLines(const std::vector<Item>& pItems, float pMaxWidth)
{
    constexpr float SLACK = 1e-3f;
    std::vector<LineRange> lines;
    std::size_t start = 0;
    std::size_t lastBreak = 0;  // a line may end before this index; 0 when none in the line
    float width = 0;
    for (std::size_t i = 0; i < pItems.size(); ++i) {
        const Item& item = pItems[i];
        if (item.kind == Item::Kind::BREAK) {
            // The break item belongs to neither line. Text that ends in a break therefore gets one
            // more, empty line.
            lines.push_back({start, i, item.run});
            start = i + 1;
            lastBreak = 0;
            width = 0;
            continue;
        }
        // A line takes at least one item, however narrow the box, so the loop cannot stall. Blanks
        // may hang over the edge instead of wrapping, and a width of 0 or less turns wrapping off.
        if (pMaxWidth > 0 && i > start && !isBlank(item) && width + item.advance > pMaxWidth + SLACK) {
            // With no break in the line, a long word is cut just before the item that does not
            // fit.
            const std::size_t end = lastBreak > start ? lastBreak : i;
            lines.push_back({start, end, nullptr});
            start = end;
            lastBreak = 0;
            width = 0;
            // Items between the break and i have moved to the new line, so their width counts
            // there before item i is added.
            for (std::size_t k = start; k < i; ++k) {
                width += pItems[k].advance;
                if (breakAfter(pItems, k)) {
                    lastBreak = k + 1;
                }
            }
        }
        width += item.advance;
        if (breakAfter(pItems, i)) {
            lastBreak = i + 1;
        }
    }
    // Added even when empty, so an empty document still has one line.
    lines.push_back({start, pItems.size(), nullptr});
    return lines;
}

}  // namespace

TextLayoutResult TextLayout::layout(const RichTextDocument& pDocument, const TextLayoutSettings& pSettings,
                                    float pBaseSize, FontMetrics& pMetrics)
{
    TextLayoutResult result;
    result.links = pDocument.links;
    const std::vector<Item> items = itemsOf(pDocument, pMetrics);
    const std::vector<LineRange> ranges = breakLines(items, pSettings.maxWidth);

    float top = 0;
    for (std::size_t l = 0; l < ranges.size(); ++l) {
        const LineRange& range = ranges[l];
        FontLineMetrics metrics;
        float width = 0;
        float trailing = 0;
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const FontLineMetrics m = pMetrics.line(items[i].run->size, items[i].run->style);
            metrics.ascent = std::max(metrics.ascent, m.ascent);
            metrics.descent = std::max(metrics.descent, m.descent);
            metrics.lineHeight = std::max(metrics.lineHeight, m.lineHeight);
            width += items[i].advance;
            // Sums the blanks since the last visible item. With 10 per character, "ab" and two
            // spaces has a width of 40 and trailing 20, so the line counts as 20 and centring
            // ignores the spaces.
            trailing = isBlank(items[i]) ? trailing + items[i].advance : 0;
        }
        // No items to measure: the height comes from the break that ended the line, or from the
        // base size when there is none.
        if (range.begin == range.end) {
            const RichTextRun* run = range.breakRun;
            metrics = pMetrics.line(run ? run->size : pBaseSize, run ? run->style : FontStyle::NORMAL);
        }
        TextLine line;
        line.top = top;
        line.baseline = top + metrics.ascent;
        line.height = std::max(metrics.lineHeight, metrics.ascent + metrics.descent);
        line.width = width - trailing;
        result.lines.push_back(line);
        // Spacing is a share of the line's own height and is left out after the last line: two
        // lines of 20 with 0.5 give 30 + 20 = 50.
        top += line.height * (1 + (l + 1 < ranges.size() ? pSettings.lineSpacing : 0));
        result.width = std::max(result.width, line.width);
    }
    result.height = top;

    const float alignWidth = pSettings.alignWidth > 0 ? pSettings.alignWidth : result.width;
    for (std::size_t l = 0; l < ranges.size(); ++l) {
        TextLine& line = result.lines[l];
        // Negative when the line is wider than the box; a centred line then sticks out equally on
        // both sides.
        const float room = alignWidth - line.width;
        line.left = pSettings.alignment == HorizontalAlignment::LEFT     ? 0
                    : pSettings.alignment == HorizontalAlignment::CENTER ? room / 2
                                                                         : room;
        float pen = line.left;
        // Starts afresh on each line, so a link that wraps gets one box per line.
        TextLinkBox* open = nullptr;
        for (std::size_t i = ranges[l].begin; i < ranges[l].end; ++i) {
            const Item& item = items[i];
            const RichTextRun& run = *item.run;
            if (item.kind == Item::Kind::GLYPH) {
                result.glyphs.push_back({item.codepoint,
                                         {pen, line.baseline},
                                         item.advance,
                                         run.size,
                                         run.style,
                                         run.color,
                                         run.link,
                                         static_cast<int>(l)});
            } else {
                const FontLineMetrics m = pMetrics.line(run.size, run.style);
                // A glyph's position is on the baseline, but a sprite's box starts at its top, one
                // ascent higher.
                result.sprites.push_back({run.sheet,
                                          run.spriteIndex,
                                          {pen, line.baseline - m.ascent, item.advance, m.ascent + m.descent},
                                          run.color,
                                          run.link,
                                          static_cast<int>(l)});
            }
            if (run.link >= 0) {
                if (!open || open->link != run.link) {
                    result.linkBoxes.push_back({run.link, {pen, line.top, 0, line.height}});
                    // Growing the vector may move its boxes, so the pointer is taken again after
                    // each push.
                    open = &result.linkBoxes.back();
                }
                // Stretches the box to the item's right edge, so neighbouring runs of the same
                // link share one box.
                open->box.width = pen + item.advance - open->box.x;
            } else {
                open = nullptr;
            }
            pen += item.advance;
        }
    }
    return result;
}

}  // namespace engine
