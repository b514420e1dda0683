#pragma once
// Overrides the sizes a node asks of its layout group; a negative value leaves that one to the node's content.

#include "platform/core/Component.h"
#include "platform/ui/LayoutSizes.h"

namespace engine {

class LayoutElement : public Component {
public:
    void setMinSize(int pAxis, float pSize);
    void setPreferredSize(int pAxis, float pSize);
    void setFlexibleSize(int pAxis, float pSize);
    void setMinHeight(float pSize) { setMinSize(1, pSize); }
    void setPreferredWidth(float pSize) { setPreferredSize(0, pSize); }
    void setPreferredHeight(float pSize) { setPreferredSize(1, pSize); }
    float preferredHeight() const { return mPreferred[1]; }
    float preferredWidth() const { return mPreferred[0]; }
    // Left out of its parent's layout group altogether.
    bool ignoreLayout() const { return mIgnoreLayout; }
    void setIgnoreLayout(bool pIgnore);

    // The node's own sizes with these overrides applied.
    LayoutSizes apply(int pAxis, LayoutSizes pSizes) const;

protected:
    void onEnable() override { markDirty(); }
    void onDisable() override { markDirty(); }

private:
    void markDirty();
    float mMin[2] = {-1, -1};
    float mPreferred[2] = {-1, -1};
    float mFlexible[2] = {-1, -1};
    bool mIgnoreLayout = false;
};

}  // namespace engine
