/*
 * Builds one tile of the research grid and switches it between its looks. init stores the research
 * row and its icon, and UpdateDisplay then chooses the look from the acquired level and the unlock
 * flag. That order matters, because the dark background copies whatever picture the icon has at
 * that moment. A click goes through action to the owning ResearchUI, which opens the detail popup.
 */
#include "screens/ResearchButton.h"

#include "data/PrefabSO.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Color.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/ResearchUI.h"

namespace {

constexpr engine::Vec2 CELL{160, 160};
// The background keeps this full size while the icon is scaled down over it, to 105 units when
// acquired and 75 when open, so the dark copy shows around it.
constexpr engine::Vec2 ICON{150, 150};

void setScale(engine::Component& pPart, float pScale)
{
    pPart.transform().setLocalScale({pScale, pScale, 1});
}

// Accepts a null part and does nothing for it.
void show(engine::Component* pPart, bool pShown)
{
    if (pPart) {
        pPart->gameObject().setActive(pShown);
    }
}

}  // namespace

ResearchButton& ResearchButton::build(engine::Transform& pParent, ResearchUI& pScreen)
{
    engine::Image& face = engine::UiFactory::image("ResearchButton", pParent, CELL,
                                                   {.name = PrefabSO::currentPicture(&PrefabSO::researchTile)});
    ResearchButton& made = face.gameObject().addComponent<ResearchButton>();
    made.researchUI = &pScreen;
    made.button = &face.gameObject().addComponent<engine::Button>();
    made.button->setTargetGraphic(&face);
    made.button->onClick.add([&made] { made.action(); });
    // The icon's own picture, large and dark, a shadow round it.
    made.backGroundImage = &engine::UiFactory::image("Background", face.transform(), ICON);
    made.backGroundImage->setColor(engine::Color{0, 0, 0, 0.45f});
    made.backGroundImage->setRaycastTarget(false);
    made.lockedSprite = {.name = PrefabSO::currentPicture(&PrefabSO::researchLockedFrame)};
    made.unlockedSprite = {.name = PrefabSO::currentPicture(&PrefabSO::researchOpenFrame)};
    made.lockedImage = &engine::UiFactory::image("Lock", face.transform(), CELL, made.lockedSprite);
    made.lockedImage->setRaycastTarget(false);
    made.iconImage = &engine::UiFactory::image("Icon", face.transform(), ICON);
    made.iconImage->setRaycastTarget(false);
    return made;
}

void ResearchButton::init(const ResearchSO::ResearchStruct& pRow)
{
    researchStruct = pRow;
    if (iconImage) {
        const PrefabSO* table = PrefabSO::current();
        iconImage->setSprite({.name = table ? table->researchIconOf(pRow.researchType) : std::string()});
    }
}

// The screen reads the button's position for the popup first; the punch then changes only the
// scale.
void ResearchButton::action()
{
    if (researchUI) {
        researchUI->selectResearch(*this);
    }
    engine::Tweens::punchScale(gameObject(), {PUNCH, PUNCH, 0}, PUNCH_SECONDS);
}

void ResearchButton::UpdateDisplay(int pLevel, bool pUnlock)
{
    // Both parts are switched on first because an earlier call may have hidden them, and the
    // branches below only hide what their look does not need.
    show(lockedImage, true);
    show(backGroundImage, true);
    const GameInfo* game = GameInfo::Instance();
    // The game record wins over pLevel, which serves as the look's level only when there is no
    // record.
    const int acquired = game ? game->getResearchLevel(researchStruct.researchType) : pLevel;
    // Acquired is tested before pUnlock, so a research owned at level 1 or more keeps its acquired
    // look even if its row is closed.
    if (acquired >= 1) {
        show(lockedImage, false);
        show(iconImage, true);
        setScale(*iconImage, ACQUIRED_ICON_SCALE);
    } else if (pUnlock) {
        lockedImage->setSprite(unlockedSprite);
        show(iconImage, true);
        setScale(*iconImage, OPEN_ICON_SCALE);
    } else {
        // A closed research leaves just the bare tile, with frame, icon and background all hidden.
        lockedImage->setSprite(lockedSprite);
        show(lockedImage, false);
        show(iconImage, false);
        show(backGroundImage, false);
    }
    if (backGroundImage && iconImage) {
        backGroundImage->setSprite(iconImage->sprite());
    }
    // An acquired research stays touchable without pUnlock, so its details can still be read.
    setUnlocked(pUnlock || pLevel != 0);
}

void ResearchButton::setUnlocked(bool pValue)
{
    if (button) {
        button->setInteractable(pValue);
    }
}

// Leaves the frame and icon as the last UpdateDisplay set them.
void ResearchButton::hideButton()
{
    show(backGroundImage, false);
    setUnlocked(false);
}
