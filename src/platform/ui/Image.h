#pragma once
// A UI picture: a sprite (or a plain colour) stretched over its rectangle, tinted, optionally filled in part.

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Image : public Graphic {
public:
    // SLICED keeps the sprite's border at its own size (a picture pixel per canvas unit) and stretches the rest,
    // so one rounded panel serves every size of popup.
    enum class Type : std::uint8_t { SIMPLE, FILLED, SLICED };
    enum class FillMethod : std::uint8_t { HORIZONTAL, VERTICAL, RADIAL_360 };
    // Where the fill starts: LEFT or RIGHT for horizontal, BOTTOM or TOP for vertical, any for radial.
    enum class FillOrigin : std::uint8_t { BOTTOM, RIGHT, TOP, LEFT };

    Image() = default;
    explicit Image(Sprite pSprite) : mSprite(std::move(pSprite)) {}

    const Sprite& sprite() const { return mSprite; }
    void setSprite(Sprite pSprite) { mSprite = std::move(pSprite); }
    // Shown instead of the sprite while set (a button's pressed picture); the sprite itself is kept.
    void setOverrideSprite(std::optional<Sprite> pSprite) { mOverrideSprite = std::move(pSprite); }
    const Sprite& activeSprite() const { return mOverrideSprite ? *mOverrideSprite : mSprite; }

    Type type() const { return mType; }
    void setType(Type pType) { mType = pType; }
    FillMethod fillMethod() const { return mFillMethod; }
    void setFillMethod(FillMethod pMethod) { mFillMethod = pMethod; }
    FillOrigin fillOrigin() const { return mFillOrigin; }
    void setFillOrigin(FillOrigin pOrigin) { mFillOrigin = pOrigin; }
    bool fillClockwise() const { return mFillClockwise; }
    void setFillClockwise(bool pClockwise) { mFillClockwise = pClockwise; }
    // 0 to 1; anything else (a NaN too) is held to that range.
    float fillAmount() const { return mFillAmount; }
    void setFillAmount(float pAmount);
    // Draws the picture at its own shape, centred in the rectangle, instead of stretching it.
    void setPreserveAspect(bool pPreserve) { mPreserveAspect = pPreserve; }

    // Sizes the node to the picture's own size in pixels, when the backend can tell it.
    void setNativeSize();
    // The backend's answer to "how large is this picture"; {0, 0} when unknown.
    static void setSpriteSizeProvider(std::function<Vec2(const Sprite&)> pProvider);
    static Vec2 spriteSize(const Sprite& pSprite);

    void paint(UiPaintContext& pContext) override;

private:
    Rect drawnRect();
    void paintRadial(UiPaintContext& pContext, const Rect& pRect, Color pColor);
    // False when the picture's size is unknown or it has no border: then it is drawn as a simple image.
    bool paintSliced(UiPaintContext& pContext, const Rect& pRect, Color pColor);

    Sprite mSprite;
    std::optional<Sprite> mOverrideSprite;
    Type mType = Type::SIMPLE;
    FillMethod mFillMethod = FillMethod::RADIAL_360;
    FillOrigin mFillOrigin = FillOrigin::BOTTOM;
    bool mFillClockwise = true;
    float mFillAmount = 1;
    bool mPreserveAspect = false;
};

}  // namespace engine
