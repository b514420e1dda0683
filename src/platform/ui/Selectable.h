#pragma once
// The base of the controls a player presses: interactable or not, and the look of each state (normal,
// highlighted, pressed, disabled) by tinting a graphic or swapping its sprite.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiEventHandler.h"

#include <optional>

namespace engine {

class Graphic;
class Image;

class Selectable : public Component, public UiEventHandler {
public:
    enum class Transition : std::uint8_t { NONE, COLOR_TINT, SPRITE_SWAP };
    enum class State : std::uint8_t { NORMAL, HIGHLIGHTED, PRESSED, DISABLED };

    struct ColorBlock {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.96f, 0.96f, 0.96f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };
    struct SpriteState {
        std::optional<Sprite> highlighted;
        std::optional<Sprite> pressed;
        std::optional<Sprite> disabled;
    };

    bool interactable() const { return mInteractable; }
    void setInteractable(bool pInteractable);
    // The graphic the state shows on (the control's own image, usually).
    void setTargetGraphic(Graphic* pGraphic);
    Graphic* targetGraphic() const;
    void setTransition(Transition pTransition);
    void setColors(const ColorBlock& pColors);
    void setSprites(SpriteState pSprites);

    State state() const;
    bool isPointerInside() const { return mInside; }
    bool isPointerDown() const { return mDown; }

    std::uint16_t uiEventMask() const override;
    void onUiEvent(UiEventType pType, UiPointerEvent& pEvent) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void applyState();

private:
    bool mInteractable = true;
    Transition mTransition = Transition::COLOR_TINT;
    ColorBlock mColors;
    SpriteState mSprites;
    Ref<Graphic> mTarget;
    bool mInside = false;
    bool mDown = false;
};

}  // namespace engine
