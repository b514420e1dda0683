#pragma once
// One cell of the resource bar: a resource's quantity and icon (or, for 3 s after a tap, its name), lit at each
// change and fading back; a drag carries it onto another cell to swap the two.

#include "model/Resource.h"
#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiEventHandler.h"

#include <string>

namespace engine {
class Image;
class Label;
class Transform;
}  // namespace engine

class ResourceCellManager;

class ResourceCell : public engine::Component, public engine::UiEventHandler {
public:
    engine::Label* cellText = nullptr;
    ResourceCellManager* ressourceCellManager = nullptr;
    engine::Image* bgImage = nullptr;
    // A copy of the stock's entry as last shown; each change of the stock shows it again.
    Resource resource;
    bool hasResource = false;
    bool nameView = false;

    // A cell's background at rest: dark under a quantity, so that it reads over clouds and sky alike; a faint
    // whole shape where nothing is shown yet, a place kept for a resource to come.
    static constexpr engine::Color defaultColor{0.055f, 0.086f, 0.157f, 0.72f};
    static constexpr engine::Color EMPTY{1, 1, 1, 0.08f};
    static constexpr engine::Color LIT{1, 1, 1, 0.6f};
    // How far the light fades towards rest each frame.
    static constexpr float FADE_PER_FRAME = 0.01f;
    // Real seconds.
    static constexpr float NAME_SECONDS = 3;

    // A cell of the bar's look (background and label) under pParent.
    static ResourceCell& create(engine::Transform& pParent, ResourceCellManager* pManager, const char* pName);
    // The cells' rounded background, at rest, for another part of the bar (the food line).
    static engine::Image& backing(engine::Transform& pParent, const char* pName, engine::Vec2 pSize);

    void Display(const Resource& pResource);
    // A tap: the name for 3 s, or back to the quantity at once.
    void toggleNameView();
    bool labelShown() const;
    // What the background fades back to: the rest under a quantity, the faint place when empty.
    engine::Color restColor() const { return labelShown() ? defaultColor : EMPTY; }
    void forget() { hasResource = false; }
    // The label at its fitted size times pEmphasis (1.2 while the cell is a drag's target).
    void scaleLabel(float pEmphasis);

    std::uint16_t uiEventMask() const override;
    void onUiEvent(engine::UiEventType pType, engine::UiPointerEvent& pEvent) override;

    static constexpr float WIDTH = 72;
    static constexpr float HEIGHT = 36;

protected:
    void update() override;

private:
    // The name at pSize in the label, broken between words into lines of at most pRoom where it can; its size.
    engine::Vec2 layOutName(const std::string& pName, int pSize, float pRoom);

    engine::Tween mNameTimer;
    // Below 1 when the text would overflow the cell (a large quantity, a long name).
    float mFit = 1;
    float mEmphasis = 1;
};
