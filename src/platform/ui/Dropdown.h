#pragma once
// A control that shows its chosen option and, when tapped, a list of options (rich text, an optional picture)
// to choose from; a tap outside the list closes it.

#include "platform/render/Sprite.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Image;
class Label;

struct DropdownOption {
    std::string text;
    Sprite sprite;
};

class Dropdown : public Selectable {
public:
    // The player chose another option (not told for changes made from code without notify).
    UiEvent<int> onValueChanged;

    const std::vector<DropdownOption>& options() const { return mOptions; }
    void setOptions(std::vector<DropdownOption> pOptions);
    void addOptions(const std::vector<std::string>& pTexts);
    void clearOptions();

    // Held within the options (0 with none); the caption shows the option.
    int value() const { return mValue; }
    void setValue(int pIndex);
    void setValueWithoutNotify(int pIndex);
    // Writes the chosen option into the caption (the caption may be written over afterwards).
    void refreshShownValue();
    void setCaption(Label* pCaption);
    Label* caption() const;
    void setCaptionImage(Image* pImage);

    void setItemHeight(float pHeight) { mItemHeight = pHeight; }
    // The list scrolls beyond this height.
    void setMaxListHeight(float pHeight) { mMaxListHeight = pHeight; }
    void show();
    void hide();
    bool isExpanded() const;
    // The list's option buttons while it is shown (tests and styling).
    std::vector<GameObject*> items() const;

    std::uint16_t uiEventMask() const override;
    void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) override;

protected:
    void onDisable() override;

private:
    void set(int pIndex, bool pNotify);
    int held(int pIndex) const;

    std::vector<DropdownOption> mOptions;
    int mValue = 0;
    Ref<Label> mCaption;
    Ref<Image> mCaptionImage;
    float mItemHeight = 0;  // 0: the control's own height
    float mMaxListHeight = 400;
    Ref<GameObject> mBlocker;
    Ref<GameObject> mList;
    std::vector<Ref<GameObject>> mItems;
};

}  // namespace engine
