/*
 * Builds the bubble on a world-space canvas, fills it and runs its appearance. DisplayIcon() and
 * DisplayDetails() choose form, picture and words from the state; Appear() then starts two tweens,
 * one growing the bubble and a delayed one shrinking it and ending in hide(). Each frame update()
 * refits the scale on the map once the pop is over and slides the bubble back onto the screen.
 * display() is a separate use that places the bubble itself and sets mFreeStanding, after which
 * the sliding stays off.
 */
#include "planet/BubbleText.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "hud/AllResourcesText.h"
#include "hud/ScreenManager.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <algorithm>
#include <limits>

namespace {

using State = Constants::BUBBLE_INFO_STATES;

constexpr engine::Vec2 ICON_FORM{84, 92};
constexpr engine::Vec2 TEXT_FORM{340, 92};
constexpr float ICON = 56;
constexpr float TEXT_WIDTH = 250;
constexpr float FONT_SIZE = 24;
const engine::Color TEXT_COLOR = engine::Color::hex(0x1B2436);

}  // namespace

BubbleText& BubbleText::create(engine::Transform& pParent, float pHeight, float pScale)
{
    engine::Canvas& canvas = engine::UiFactory::canvas("Bubble canvas", engine::RenderMode::WORLD_SPACE);
    canvas.transform().setParent(&pParent, false);
    canvas.transform().setLocalPosition({0, pHeight, 0});
    canvas.transform().setLocalScale({pScale, pScale, 1});
    canvas.setWorldCamera(engine::Camera::main());
    // At the default scale of 0.008, 340 by 92 canvas units come to 2.72 by about 0.74 world
    // units.
    canvas.gameObject().getComponent<engine::RectTransform>()->setSizeDelta(TEXT_FORM);

    engine::Image& bubble =
        engine::UiFactory::image("Bubble", canvas.transform(), ICON_FORM,
                                 engine::Sprite{.name = PrefabSO::currentPicture(&PrefabSO::bubbleSprite)});
    bubble.setRaycastTarget(false);
    // Its tail at the bottom left points at what it speaks for.
    bubble.rectTransform().setPivot({0.25f, 0});
    engine::Image& picture = engine::UiFactory::image("Icon", bubble.transform(), {ICON, ICON});
    picture.rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
    picture.rectTransform().setPivot({0, 0.5f});
    // 14 units on either side of the 56 of the icon make up the 84 of the icon form.
    picture.rectTransform().setAnchoredPosition({14, 6});
    picture.setPreserveAspect(true);
    picture.setRaycastTarget(false);
    engine::Label& label = engine::UiFactory::label("Text", bubble.transform(), {TEXT_WIDTH, 70}, "", FONT_SIZE);
    label.rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
    label.rectTransform().setPivot({0, 0.5f});
    // The icon ends at 14 + 56 = 70 and the text starts at 78, which leaves a gap of 8; its 250
    // units end at 328, inside the 340 of the text form.
    label.rectTransform().setAnchoredPosition({ICON + 22, 6});
    label.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    label.setColor(TEXT_COLOR);
    label.setRaycastTarget(false);

    BubbleText& bubbleText = bubble.gameObject().addComponent<BubbleText>();
    bubbleText.background = &bubble;
    // The place keepInsideScreen() starts from each frame, so that one frame's shift is not added
    // to the last one's.
    bubbleText.mRestPosition = bubble.transform().localPosition();
    bubbleText.icon = &picture;
    bubbleText.contentText = &label.gameObject().addComponent<AllResourcesText>();
    bubble.gameObject().setActive(false);
    return bubbleText;
}

float BubbleText::shownSeconds(Constants::BUBBLE_INFO_STATES pState)
{
    return pState == State::ADD_A_CIV_TO_CONSTRUCT ? WORKER_SHOWN_SECONDS : SHOWN_SECONDS;
}

void BubbleText::showIcon(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource)
{
    if (!icon) {
        return;
    }
    const PrefabSO* table = PrefabSO::current();
    std::string sprite;
    if (pState == State::NEW_RESOURCE) {
        if (!pResource) {
            // Without a resource the bubble keeps the picture it had.
            return;
        }
        sprite = table ? table->resourceIconOf(pResource->PrimaryType()) : std::string();
    } else if (pState == State::ADD_A_CIV_TO_CONSTRUCT) {
        const GameInfo* game = GameInfo::Instance();
        // The awaited worker is drawn as a civ of the player's own faction.
        sprite = table && game ? table->npcBodySpriteOf(game->playerFaction) : std::string();
    } else {
        sprite = table ? table->bubbleStateIconOf(pState) : std::string();
    }
    icon->setSprite(engine::Sprite{.name = sprite});
}

void BubbleText::writeText(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource)
{
    if (!contentText) {
        return;
    }
    const auto& texts = LocalisationDatabase::Instance();
    if (pState == State::NEW_RESOURCE) {
        // A new resource always comes with what was produced.
        if (pResource) {
            contentText->displayResourceWithText(
                texts.getString(LocalisationKeys::resourceDiscovered(pResource->PrimaryType())), pResource);
        }
    } else if (pState == State::NO_RESOURCE_FOR_RECIPE) {
        contentText->displayResourceWithText(texts.getString(LocalisationKeys::bubbleText(pState)), pResource);
    } else {
        contentText->setText(texts.getString(LocalisationKeys::bubbleText(pState)));
    }
}

void BubbleText::showText(bool pShown)
{
    if (contentText) {
        contentText->gameObject().setActive(pShown);
    }
    if (background) {
        // The pivot at a quarter of the width stays in place: the icon form reaches 21 units left
        // of it and 63 right, the text form 85 and 255. The tail therefore does not move when the
        // form changes.
        background->rectTransform().setSizeDelta(pShown ? TEXT_FORM : ICON_FORM);
    }
}

void BubbleText::DisplayIcon(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource, bool pAppear)
{
    // Stored as a copy, so the bubble does not depend on the caller's pointer after this call.
    resource = pResource ? std::optional<Resource>(*pResource) : std::nullopt;
    state = pState;
    showIcon(pState, pResource);
    showText(false);
    if (pAppear) {
        Appear(shownSeconds(pState));
    }
}

void BubbleText::DisplayDetails(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource, bool pAppear)
{
    resource = pResource ? std::optional<Resource>(*pResource) : std::nullopt;
    state = pState;
    showText(true);
    if (icon) {
        icon->gameObject().setActive(true);
    }
    showIcon(pState, pResource);
    writeText(pState, pResource);
    if (pAppear) {
        Appear(shownSeconds(pState));
    }
}

// Leaves state, resource and form as they were, so the words appear in whichever form the bubble
// already has.
void BubbleText::DisplayFactionText(const std::string& pText, Constants::CIV_TYPES pSpecies)
{
    if (const PrefabSO* table = PrefabSO::current(); table && icon) {
        icon->setSprite(engine::Sprite{.name = table->npcBodySpriteOf(pSpecies)});
    }
    if (contentText) {
        contentText->setText(pText);
    }
    Appear(FACTION_SHOWN_SECONDS);
}

void BubbleText::display(const std::string& pText, engine::Vec3 pPosition, float pDuration,
                         const std::vector<const std::vector<Resource>*>* pLists)
{
    engine::GameObject& self = gameObject();
    // Set here and not cleared again: from now on keepInsideScreen() leaves this bubble where it
    // is put.
    mFreeStanding = true;
    transform().setLocalScale({0.01f, 0.01f, 1});
    if (contentText && pLists) {
        contentText->displayResourceWithText(pText, pLists);
    }
    // At a scale of 0.01 the text form's half width is 340 * 0.5 * 0.01 = 1.7, so the reach below
    // is 3.6 - 0.01 - 1.7 = 1.89 and a position of x = 3 is brought back to 1.89.
    const float halfWidth =
        background ? background->rectTransform().rect().width * 0.5f * transform().localScale().x : 0.f;
    // Held at zero or more for a bubble wider than the screen, because std::clamp needs its lower
    // bound not to exceed the upper one.
    const float reach = std::max(0.f, HALF_SCREEN_WIDTH - 0.01f - halfWidth);
    transform().setPosition({std::clamp(pPosition.x, -reach, reach), pPosition.y, 0});
    transform().setLocalRotationZ(0);
    // Tweens left from an earlier showing would work against the two started below.
    engine::Tweens::killAll(self);
    transform().setLocalScale({0, 0, 1});
    engine::Tweens::scaleTo(self, {1, 1, 1}, POP_SECONDS);
    engine::Tweens::scaleTo(self, {0, 0, 1}, POP_SECONDS).setDelay(pDuration);
}

bool BubbleText::onMap()
{
    return ScreenManager::Instance &&
           ScreenManager::Instance->CurrentScreen == Constants::SCREEN_TYPES::SOLAR_SYSTEM_SCREEN;
}

engine::Vec3 BubbleText::appearedScale() const
{
    const engine::Camera* camera = engine::Camera::main();
    if (onMap() && camera) {
        const float size = camera->orthographicSize() / MAP_SIZE_DIVISOR;
        // The scale grows with the view: a camera size of 70 gives 2 and a size of 35 gives 1, so
        // the size on screen stays the same while zooming.
        return {size, size, 1};
    }
    return {1, 1, 1};
}

void BubbleText::Appear(float pDuration)
{
    // While this is false, update() leaves the scale alone on the map; otherwise it would
    // overwrite the pop at every frame.
    hasAppeared = false;
    engine::GameObject& self = gameObject();
    const engine::Vec3 scale = appearedScale();
    // Also drops the pending shrink of an earlier call, which would cut this appearance short.
    engine::Tweens::killAll(self);
    transform().setLocalScale({0, 0, 1});
    engine::Tweens::scaleTo(self, scale, POP_SECONDS).setEase(engine::Ease::OutElastic).onComplete([this] {
        Appeared();
    });
    // A second tween beside the pop, held back only by its delay: a pDuration below POP_SECONDS
    // would have both scaling the bubble at once.
    engine::Tweens::scaleTo(self, {0, 0, 1}, POP_SECONDS).setDelay(pDuration).onComplete([this] { hide(); });
}

void BubbleText::UpdateSolarSystemScale(bool pValue)
{
    if (pValue) {
        const engine::Vec3 scale = appearedScale();
        transform().setLocalScale({scale.x, scale.y, transform().localScale().z});
    }
}

void BubbleText::hide()
{
    // Nothing in this class switches the bubble itself back on, so its user must activate it for
    // the next showing.
    gameObject().setActive(false);
}

void BubbleText::update()
{
    if (onMap()) {
        UpdateSolarSystemScale(hasAppeared);
    }
    keepInsideScreen();
}

void BubbleText::keepInsideScreen()
{
    const engine::Camera* camera = engine::Camera::main();
    if (mFreeStanding || !background || !camera) {
        return;
    }
    // Measured from the resting place every time, so the bubble slides back as soon as there is
    // room again.
    transform().setLocalPosition(mRestPosition);
    const engine::Vec2 screen = engine::Screen::size();
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    // The bubble may be turned with its planet, so any corner can be the outermost; all of them
    // are projected to find the real extent.
    for (const engine::Vec3& corner : background->rectTransform().worldCorners()) {
        const float x = camera->worldToScreenPoint(corner, screen).x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    float shift = 0;
    // On a screen 720 pixels wide the limit is 704. A bubble of 710 gets a shift of 5 - left,
    // which puts its edges at 5 and 715, evenly over both sides.
    if (right - left > screen.x - 2 * SCREEN_MARGIN) {
        shift = (screen.x - (right - left)) / 2 - left;
    } else if (left < SCREEN_MARGIN) {
        // With the left edge at -12 the shift is 20, which brings the edge to 8. On the other
        // side, a right edge at 730 on a 720 screen gives -18 and ends at 712.
        shift = SCREEN_MARGIN - left;
    } else if (right > screen.x - SCREEN_MARGIN) {
        shift = screen.x - SCREEN_MARGIN - right;
    }
    if (shift == 0) {
        return;
    }
    // Along the screen's own x, whichever way the camera and the planet are turned.
    const engine::Vec3 at = transform().position();
    const engine::Vec2 onScreen = camera->worldToScreenPoint(at, screen);
    const engine::Vec3 from = camera->screenToWorldPoint(onScreen, screen);
    const engine::Vec3 to = camera->screenToWorldPoint({onScreen.x + shift, onScreen.y}, screen);
    // The shift is the difference between two points converted the same way, so only the sideways
    // movement is added, and the depth is left as it was.
    transform().setPosition({at.x + to.x - from.x, at.y + to.y - from.y, at.z});
}
