#pragma once
// A layout group that lines its children up in a row or a column, with spacing, sizing them when asked to.

#include "platform/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return mSpacing; }
    void setSpacing(float pSpacing);
    // Whether the group sets its children's width / height (else it only places them at their own size).
    void setChildControlSize(bool pWidth, bool pHeight);
    // Whether children share out the spare room even without flexible sizes of their own.
    void setChildForceExpand(bool pWidth, bool pHeight);

    LayoutSizes layoutSizes(int pAxis) override;
    void arrange(int pAxis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool pVertical) : mVertical(pVertical) {}

private:
    LayoutSizes childSizes(RectTransform& pChild, int pAxis) const;

    bool mVertical = false;
    float mSpacing = 0;
    bool mControlSize[2] = {false, false};
    bool mForceExpand[2] = {false, false};
};

}  // namespace engine
