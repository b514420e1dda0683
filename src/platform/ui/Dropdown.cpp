/*
 * Keeps a chosen index into the options, mirrors it in a caption, and builds the list of options
 * anew each time it opens. Changes of value go through set(), which clamps, refreshes the caption
 * and then notifies if asked. show() puts a clear, full-size blocker and then the list directly
 * under the canvas, outside the control's own node; hide() takes both away. A tap on a row hides
 * the list and sets the value, and a tap on the blocker just hides it.
 */
#include "platform/ui/Dropdown.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const Color LIST_BACKGROUND = Color::hex(0x1E2A44, 0.97f);
const Color ITEM_CHOSEN = Color::hex(0x3A5A8C);
const Color ITEM_NORMAL = Color::hex(0x2A3A5C);
constexpr float ITEM_GAP = 2;
constexpr float TEXT_INSET = 12;

}  // namespace

void Dropdown::setOptions(std::vector<DropdownOption> pOptions)
{
    mOptions = std::move(pOptions);
    // A shorter set of options may leave the old index past the end: 4 with three options becomes
    // 2. Listeners are not told.
    mValue = held(mValue);
    refreshShownValue();
}

void Dropdown::addOptions(const std::vector<std::string>& pTexts)
{
    for (const std::string& text : pTexts) {
        mOptions.push_back({text, {}});
    }
    refreshShownValue();
}

void Dropdown::clearOptions()
{
    mOptions.clear();
    mValue = 0;
    refreshShownValue();
}

int Dropdown::held(int pIndex) const
{
    // Split off because clamp needs a low bound no higher than the high one, and with no options
    // the high one would be -1.
    return mOptions.empty() ? 0 : std::clamp(pIndex, 0, static_cast<int>(mOptions.size()) - 1);
}

void Dropdown::set(int pIndex, bool pNotify)
{
    const int index = held(pIndex);
    // Compared after clamping, so asking for 9 when the last of three options is already chosen
    // notifies nobody.
    const bool changed = index != mValue;
    mValue = index;
    refreshShownValue();
    if (changed && pNotify) {
        // Comes last, so that listeners see the new value and may write over the caption.
        onValueChanged.invoke(mValue);
    }
}

void Dropdown::setValue(int pIndex)
{
    set(pIndex, true);
}

void Dropdown::setValueWithoutNotify(int pIndex)
{
    set(pIndex, false);
}

void Dropdown::refreshShownValue()
{
    const bool any = !mOptions.empty();
    if (Label* caption = mCaption.get()) {
        // Indexing needs no check: whatever replaces or clears the options also brings mValue back
        // within them, and adding only makes them longer.
        caption->setText(any ? mOptions[static_cast<std::size_t>(mValue)].text : std::string());
    }
    if (Image* image = mCaptionImage.get()) {
        const Sprite sprite = any ? mOptions[static_cast<std::size_t>(mValue)].sprite : Sprite{};
        image->setSprite(sprite);
        // An option without a picture switches the image off, so it does not draw an empty one.
        image->setEnabled(!sprite.empty());
    }
}

void Dropdown::setCaption(Label* pCaption)
{
    mCaption = pCaption;
    refreshShownValue();
}

Label* Dropdown::caption() const
{
    return mCaption.get();
}

void Dropdown::setCaptionImage(Image* pImage)
{
    mCaptionImage = pImage;
    refreshShownValue();
}

bool Dropdown::isExpanded() const
{
    // The reference to the list is the open state itself; there is no separate flag to keep in
    // step.
    return static_cast<bool>(mList);
}

std::vector<GameObject*> Dropdown::items() const
{
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& item : mItems) {
        if (GameObject* object = item.get()) {
            out.push_back(object);
        }
    }
    return out;
}

void Dropdown::show()
{
    auto* own = gameObject().getComponent<RectTransform>();
    Canvas* canvas = own ? own->canvas() : nullptr;
    if (isExpanded() || !canvas || !interactable() || mOptions.empty()) {
        return;
    }
    auto* rootRect = canvas->gameObject().getComponent<RectTransform>();
    // Without an inverse the control's box can't be brought into the canvas's space, so nothing is
    // opened.
    const auto toRoot = Affine2D::world(canvas->transform()).inverse();
    if (!rootRect || !toRoot) {
        return;
    }
    // The control's box in the canvas's own space, where the list is built (over everything else there).
    const auto corners = own->worldCorners();
    const Rect box =
        toRoot->bounds({corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y});
    const Rect area = rootRect->rect();
    const float itemHeight = mItemHeight > 0 ? mItemHeight : box.height;
    // One gap above each row and one below the last: five rows of 40 make 5 * 42 + 2 = 212.
    const float fullHeight = static_cast<float>(mOptions.size()) * (itemHeight + ITEM_GAP) + ITEM_GAP;
    const float height = std::min({fullHeight, mMaxListHeight, area.height});
    // Goes below if it fits there, or if there is at least as much room below as above. On a
    // canvas from 0 to 600, a list of 212 for a box from 100 to 140 doesn't fit below and has more
    // room above, so its top is at 352.
    const bool below = box.y - height >= area.y || box.y - area.y >= area.yMax() - box.yMax();
    const float top = below ? box.y : std::min(box.yMax() + height, area.yMax());

    // Made before the list so that it lies beneath it, yet over what the canvas already held.
    Image& blocker = UiFactory::image("Dropdown Blocker", canvas->transform(), {0, 0});
    blocker.rectTransform().stretch();
    blocker.setColor(Color::clear());
    blocker.gameObject().addComponent<Button>().onClick.add([this] { hide(); });
    mBlocker = &blocker.gameObject();

    Image& list = UiFactory::image("Dropdown List", canvas->transform(), {box.width, height});
    list.setColor(LIST_BACKGROUND);
    RectTransform& listRect = list.rectTransform();
    // With the pivot at the top left, the position set next is the list's top left corner.
    listRect.setPivot({0, 1});
    list.transform().setLocalPosition({box.x, top, 0});
    list.gameObject().addComponent<RectMask>();
    auto& scroll = list.gameObject().addComponent<ScrollView>();
    mList = &list.gameObject();

    // Starts at the height that rows, spacing and padding add up to, which is also the height the
    // scroll position at the end reckons with. The width of 0 is relative, as the anchors stretch
    // it across the list.
    RectTransform& content = UiFactory::node("Content", list.transform(), {0, fullHeight});
    content.setAnchors({0, 1}, {1, 1});
    content.setPivot({0.5f, 1});
    auto& column = content.gameObject().addComponent<VerticalLayoutGroup>();
    column.setChildControlSize(true, true);
    column.setChildForceExpand(true, false);
    column.setSpacing(ITEM_GAP);
    column.setPadding({ITEM_GAP, ITEM_GAP, ITEM_GAP, ITEM_GAP});
    content.gameObject().addComponent<ContentSizeFitter>().setFit(ContentSizeFitter::FitMode::UNCONSTRAINED,
                                                                  ContentSizeFitter::FitMode::PREFERRED_SIZE);
    scroll.setContent(&content);

    mItems.clear();
    for (std::size_t i = 0; i < mOptions.size(); ++i) {
        const int index = static_cast<int>(i);
        Image& item = UiFactory::image("Item " + std::to_string(i), content.transform(), {box.width, itemHeight});
        item.setColor(index == mValue ? ITEM_CHOSEN : ITEM_NORMAL);
        item.gameObject().addComponent<LayoutElement>().setPreferredHeight(itemHeight);
        float textLeft = TEXT_INSET;
        if (!mOptions[i].sprite.empty()) {
            Image& icon =
                UiFactory::image("Icon", item.transform(), {itemHeight * 0.8f, itemHeight * 0.8f}, mOptions[i].sprite);
            icon.rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
            icon.rectTransform().setPivot({0, 0.5f});
            icon.rectTransform().setAnchoredPosition({TEXT_INSET / 2, 0});
            // Left out of hit tests, like the text, so that a tap lands on the row and its button.
            icon.setRaycastTarget(false);
            // In a row of 40 the icon is 32 wide and spans 6 to 38, and the text starts at 44.
            textLeft += itemHeight * 0.8f;
        }
        Label& text = UiFactory::label("Text", item.transform(), {0, 0}, mOptions[i].text,
                                       mCaption ? mCaption->fontSize() : itemHeight * 0.5f);
        text.rectTransform().stretch({textLeft, 0}, {TEXT_INSET, 0});
        text.setAlignment(HorizontalAlignment::LEFT, VerticalAlignment::MIDDLE);
        text.setWrap(false);
        text.setRaycastTarget(false);
        if (mCaption) {
            text.setColor(mCaption->color());
        }
        item.gameObject().addComponent<Button>().onClick.add([this, index] {
            // Closed before the value is set, so a listener of onValueChanged finds the list gone
            // and may open it again.
            hide();
            setValue(index);
        });
        mItems.emplace_back(&item.gameObject());
    }
    // The chosen option in view.
    const float chosenTop = static_cast<float>(mValue) * (itemHeight + ITEM_GAP);
    if (fullHeight > height) {
        // Position 1 is the top and 0 the bottom. Twenty rows of 40 make 842; with a height of 400
        // and option 5 chosen, 210 / 442 gives about 0.52. The check above also avoids dividing by
        // zero.
        scroll.setVerticalNormalizedPosition(1 - std::clamp(chosenTop / (fullHeight - height), 0.f, 1.f));
    }
}

void Dropdown::hide()
{
    // With nothing open both references are empty and the loop changes nothing, so it can be
    // called at any time.
    for (Ref<GameObject>* part : {&mBlocker, &mList}) {
        if (GameObject* object = part->get()) {
            // Switched off first, so that it stops showing and taking taps even if the object
            // itself goes later.
            object->setActive(false);
            destroy(*object);
        }
        part->reset();
    }
    mItems.clear();
}

std::uint16_t Dropdown::uiEventMask() const
{
    return Selectable::uiEventMask() | UiEventType::CLICK;
}

void Dropdown::onUiEvent(UiEventType pType, UiPointerEvent& pEvent)
{
    // The base class sees every event first, so its own handling goes on whether or not the tap
    // opens the list.
    Selectable::onUiEvent(pType, pEvent);
    if (pType == UiEventType::CLICK && interactable()) {
        isExpanded() ? hide() : show();
    }
}

void Dropdown::onDisable()
{
    Selectable::onDisable();
    // The list and blocker sit under the canvas and would stay on screen without their control,
    // with listeners that still point to it.
    hide();
}

}  // namespace engine
