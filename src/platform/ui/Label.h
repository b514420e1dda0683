#pragma once
// A UI text: UTF-8, rich text by default, wrapped in its rectangle and aligned; taps find the link under them.

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutSource.h"
#include "platform/ui/RichTextRun.h"
#include "platform/ui/TextAlignment.h"
#include "platform/ui/TextLayout.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Camera;

class Label : public Graphic, public LayoutSource {
public:
    Label() = default;
    explicit Label(std::string pText) : mText(std::move(pText)) {}

    const std::string& text() const { return mText; }
    void setText(std::string pText);
    float fontSize() const { return mFontSize; }
    void setFontSize(float pSize);
    FontStyle fontStyle() const { return mStyle; }
    void setFontStyle(FontStyle pStyle);
    HorizontalAlignment alignment() const { return mAlignment; }
    VerticalAlignment verticalAlignment() const { return mVerticalAlignment; }
    void setAlignment(HorizontalAlignment pAcross, VerticalAlignment pDown = VerticalAlignment::TOP);
    // Lines break to fit the rectangle's width (else only where the text breaks them).
    bool wrap() const { return mWrap; }
    void setWrap(bool pWrap);
    // Tags are read (else shown as they stand).
    bool richText() const { return mRichText; }
    void setRichText(bool pRich);
    // Extra room between lines, as a fraction of a line's height.
    void setLineSpacing(float pSpacing);

    // The text laid out in the present rectangle (y down from the top left of the text block).
    const TextLayoutResult& textLayout();
    // The size the text needs: unwrapped width, and its height at the present width.
    Vec2 preferredSize();
    // Where the text block's top left sits in the node's own space.
    Vec2 textOrigin();

    // Links: ids in order of appearance, and their boxes in the node's own space (y up), one per line touched.
    std::size_t linkCount();
    const std::string& linkId(int pIndex);
    std::vector<std::pair<int, Rect>> linkRects();
    // The index of the link under a screen point (pixels, y down), or -1. The camera is the canvas's when none.
    int linkIndexAt(Vec2 pScreen, const Camera* pCamera = nullptr);
    std::optional<std::string> linkAt(Vec2 pScreen, const Camera* pCamera = nullptr);

    LayoutSizes layoutSizes(int pAxis) override;
    void paint(UiPaintContext& pContext) override;

private:
    void changed();
    const RichTextDocument& document();
    float unwrappedWidth();

    std::string mText;
    float mFontSize = 24;
    FontStyle mStyle = FontStyle::NORMAL;
    HorizontalAlignment mAlignment = HorizontalAlignment::LEFT;
    VerticalAlignment mVerticalAlignment = VerticalAlignment::TOP;
    bool mWrap = true;
    bool mRichText = true;
    float mLineSpacing = 0;

    // Caches: the parsed text, and its layout for one width and one set of font metrics.
    std::optional<RichTextDocument> mDocument;
    std::optional<TextLayoutResult> mLayout;
    float mLayoutWidth = -1;
    std::uint32_t mLayoutGeneration = 0;
    std::optional<float> mUnwrappedWidth;
    std::uint32_t mUnwrappedGeneration = 0;
};

}  // namespace engine
