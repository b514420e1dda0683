/*
 * Builds UI subtrees in code: a builder creates a game object, adds its components and returns the
 * component the caller goes on to use. The builders stack, with node making the rectangle, image
 * and label adding a graphic to it, and the controls combining these. A control's own component
 * goes on the outermost object, so the name and size given by the caller belong to the control
 * itself. It is added once the parts exist, because some controls are then handed pointers to
 * their children. Only canvas makes an object without a parent.
 */
#include "platform/ui/UiFactory.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Chart.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EndlessList.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalCarousel.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// The text shared by the controls: a label stretched over its parent, so the zero size it is made
// with does not matter. It ignores raycasts so that a tap on the words reaches the control behind
// them. Each one is named "Text"; a control that needs another name or inset changes it
// afterwards.
Label& caption(Transform& pParent, std::string pText, float pFontSize, HorizontalAlignment pAlignment)
{
    Label& text = UiFactory::label("Text", pParent, {0, 0}, std::move(pText), pFontSize);
    text.rectTransform().stretch();
    text.setAlignment(pAlignment, VerticalAlignment::MIDDLE);
    text.setColor(Color::hex(UiFactory::TEXT));
    text.setRaycastTarget(false);
    return text;
}

}  // namespace

Canvas& UiFactory::canvas(std::string pName, RenderMode pMode, float pScale)
{
    Canvas& canvas = GameObject::create(std::move(pName)).addComponent<Canvas>();
    canvas.setRenderMode(pMode);
    canvas.setScaleFactor(pScale);
    return canvas;
}

RectTransform& UiFactory::node(std::string pName, Transform& pParent, Vec2 pSize)
{
    GameObject& object = GameObject::create(std::move(pName), &pParent);
    RectTransform& rect = object.addComponent<RectTransform>();
    rect.setSizeDelta(pSize);
    return rect;
}

Image& UiFactory::image(std::string pName, Transform& pParent, Vec2 pSize, Sprite pSprite)
{
    // The sprite's default is empty, which gives the controls below a plain rectangle to colour.
    return node(std::move(pName), pParent, pSize).gameObject().addComponent<Image>(std::move(pSprite));
}

Label& UiFactory::label(std::string pName, Transform& pParent, Vec2 pSize, std::string pText, float pFontSize)
{
    Label& label = node(std::move(pName), pParent, pSize).gameObject().addComponent<Label>(std::move(pText));
    label.setFontSize(pFontSize);
    return label;
}

// The background image and the Button share one object, so the area that shows is also the area
// that takes the press. Only the caption is a child.
Button& UiFactory::button(std::string pName, Transform& pParent, Vec2 pSize, std::string pText, float pFontSize)
{
    Image& background = image(std::move(pName), pParent, pSize);
    background.setColor(Color::hex(CONTROL));
    caption(background.transform(), std::move(pText), pFontSize, HorizontalAlignment::CENTER);
    return background.gameObject().addComponent<Button>();
}

Toggle& UiFactory::toggle(std::string pName, Transform& pParent, Vec2 pSize, std::string pText, float pFontSize)
{
    RectTransform& root = node(std::move(pName), pParent, pSize);
    // The row's height sets the box: a row of 200 by 40 gets a 40 by 40 box, a 24 by 24 mark and a
    // caption that starts 50 from the left.
    const float side = pSize.y;
    // A control's colour, not a track's: an empty box must still read as a box on a dark panel.
    Image& box = image("Background", root.transform(), {side, side});
    box.setColor(Color::hex(CONTROL));
    // Both anchors and the pivot sit at the middle of the left edge, so the box stays there
    // however wide the row becomes. Without this it would be centred in the row.
    box.rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
    box.rectTransform().setPivot({0, 0.5f});
    Image& mark = image("Checkmark", box.transform(), {side * 0.6f, side * 0.6f});
    mark.setColor(Color::hex(ACCENT));
    mark.setRaycastTarget(false);
    Label& text = caption(root.transform(), std::move(pText), pFontSize, HorizontalAlignment::LEFT);
    // Replaces the full stretch that caption gave, keeping the words clear of the box by 10 units.
    text.rectTransform().stretch({side + 10, 0}, {0, 0});
    // The whole row catches the tap, not only the box.
    Image& hitArea = root.gameObject().addComponent<Image>();
    // Fully transparent, yet still a raycast target, which caption's label is not.
    hitArea.setColor(Color::clear());
    Toggle& toggle = root.gameObject().addComponent<Toggle>();
    // The two images play different parts, so their order here matters: the box is the target
    // graphic, the mark is the toggle's own graphic.
    toggle.setTargetGraphic(&box);
    toggle.setGraphic(&mark);
    return toggle;
}

// The track carries the Slider and is the one image here that takes raycasts. The fill and the
// handle refuse them, so a press on either reaches the track underneath.
Slider& UiFactory::slider(std::string pName, Transform& pParent, Vec2 pSize)
{
    Image& track = image(std::move(pName), pParent, pSize);
    track.setColor(Color::hex(TRACK));
    Image& fill = image("Fill", track.transform(), {0, 0});
    fill.setColor(Color::hex(ACCENT));
    fill.setRaycastTarget(false);
    fill.rectTransform().setSizeDelta({0, 0});
    // This node has no graphic; it only gives the handle a rectangle to be placed in, as large as
    // the track.
    RectTransform& handleArea = node("Handle Slide Area", track.transform(), {0, 0});
    handleArea.stretch();
    Image& handle = image("Handle", handleArea.transform(), {pSize.y * 1.6f, 0});
    handle.setColor(Color::hex(TEXT));
    // The layout adds the size delta to the span between the anchors. For a track 20 high the
    // delta is 32 by 12: once the handle's anchors span the track's height, 20 + 12 gives 32,
    // equal to its width.
    handle.rectTransform().setSizeDelta({pSize.y * 1.6f, pSize.y * 0.6f});
    handle.setRaycastTarget(false);
    Slider& slider = track.gameObject().addComponent<Slider>();
    slider.setTargetGraphic(&handle);
    slider.setFillRect(&fill.rectTransform());
    slider.setHandleRect(&handle.rectTransform());
    return slider;
}

Dropdown& UiFactory::dropdown(std::string pName, Transform& pParent, Vec2 pSize, float pFontSize)
{
    Image& background = image(std::move(pName), pParent, pSize);
    background.setColor(Color::hex(CONTROL));
    // A column at the right kept for the arrow, in proportion to the font: size 24 gives 43.2.
    const float arrowWidth = pFontSize * 1.8f;
    Label& text = caption(background.transform(), "", pFontSize, HorizontalAlignment::LEFT);
    // The right inset equals the arrow's column, and wrapping is off, so a long choice stays on
    // one line instead of folding inside the control.
    text.rectTransform().stretch({12, 0}, {arrowWidth, 0});
    text.setWrap(false);
    Label& arrow = caption(background.transform(), "\u25BC", pFontSize * 0.7f, HorizontalAlignment::CENTER);
    // Renamed because caption calls both labels "Text", and a search by name could not tell them
    // apart.
    arrow.gameObject().setName("Arrow");
    // Anchored along the whole right edge with the pivot on it, so the width reaches inwards from
    // the edge and a zero height delta means as tall as the control.
    arrow.rectTransform().setAnchors({1, 0}, {1, 1});
    arrow.rectTransform().setPivot({1, 0.5f});
    arrow.rectTransform().setSizeDelta({arrowWidth, 0});
    Dropdown& dropdown = background.gameObject().addComponent<Dropdown>();
    // Only the caption is handed over; the arrow is plain decoration.
    dropdown.setCaption(&text);
    return dropdown;
}

ScrollView& UiFactory::scrollView(std::string pName, Transform& pParent, Vec2 pSize, float pSpacing)
{
    Image& background = image(std::move(pName), pParent, pSize);
    background.setColor(Color::hex(TRACK));
    // Clips the rows to the window, since the content may be taller than it.
    background.gameObject().addComponent<RectMask>();
    RectTransform& content = node("Content", background.transform(), {0, 0});
    // The content spans the window's width and hangs from its top edge. With the pivot at the top
    // as well, extra height goes downwards and the first row stays in place.
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    auto& column = content.gameObject().addComponent<VerticalLayoutGroup>();
    // The column decides the rows' width but not their height, so a row must bring its own height.
    column.setChildControlSize(true, false);
    column.setChildForceExpand(true, false);
    column.setSpacing(pSpacing);
    // The width is left to the anchors and the height follows the rows. The vertical anchors
    // coincide, so the preferred height becomes the size delta unchanged: rows adding up to 300
    // give a delta of 300.
    content.gameObject().addComponent<ContentSizeFitter>().setFit(ContentSizeFitter::FitMode::UNCONSTRAINED,
                                                                  ContentSizeFitter::FitMode::PREFERRED_SIZE);
    ScrollView& scroll = background.gameObject().addComponent<ScrollView>();
    scroll.setContent(&content);
    return scroll;
}

// Unlike scrollView this makes no content node, layout group or fitter: the EndlessList sits
// directly on the clipped window.
EndlessList& UiFactory::endlessList(std::string pName, Transform& pParent, Vec2 pSize)
{
    Image& background = image(std::move(pName), pParent, pSize);
    background.setColor(Color::hex(TRACK));
    background.gameObject().addComponent<RectMask>();
    return background.gameObject().addComponent<EndlessList>();
}

InputField& UiFactory::inputField(std::string pName, Transform& pParent, Vec2 pSize, std::string pPlaceholder,
                                  float pFontSize)
{
    Image& background = image(std::move(pName), pParent, pSize);
    background.setColor(Color::hex(TRACK));
    Label& hint = caption(background.transform(), std::move(pPlaceholder), pFontSize, HorizontalAlignment::LEFT);
    hint.gameObject().setName("Placeholder");
    // The same insets as the text area below, so typed text begins where the hint began.
    hint.rectTransform().stretch({12, 0}, {12, 0});
    hint.setFontStyle(FontStyle::ITALIC);
    hint.setColor(Color::hex(TEXT, 0.45f));
    hint.setWrap(false);
    // The text scrolls inside its area, which clips it.
    RectTransform& area = node("Text Area", background.transform(), {0, 0});
    area.stretch({12, 0}, {12, 0});
    area.gameObject().addComponent<RectMask>();
    // Starts empty and fills the area. Wrapping is off because the field holds a single line that
    // runs past the area's edge and is clipped there.
    Label& text = caption(area.transform(), "", pFontSize, HorizontalAlignment::LEFT);
    text.setWrap(false);
    InputField& field = background.gameObject().addComponent<InputField>();
    field.setTextComponent(&text);
    field.setPlaceholder(&hint);
    return field;
}

// The chart takes the colour itself, so no backdrop image is needed.
Chart& UiFactory::chart(std::string pName, Transform& pParent, Vec2 pSize)
{
    Chart& chart = node(std::move(pName), pParent, pSize).gameObject().addComponent<Chart>();
    chart.setColor(Color::hex(TRACK));
    return chart;
}

VerticalCarousel& UiFactory::carousel(std::string pName, Transform& pParent, Vec2 pSize, float pCellHeight)
{
    RectTransform& root = node(std::move(pName), pParent, pSize);
    // A clear backdrop takes the swipes that start between items.
    root.gameObject().addComponent<Image>().setColor(Color::clear());
    root.setPivot({0, 1});  // items hang from its top left corner
    VerticalCarousel& carousel = root.gameObject().addComponent<VerticalCarousel>();
    // Set before any item exists, so the first rebuild already uses this height.
    carousel.setCellHeight(pCellHeight);
    return carousel;
}

}  // namespace engine
