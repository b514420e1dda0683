/*
 * Opens, fills and closes the detail popup of one research, sharing the input lock of
 * ControleManager with the other popups. display refuses while a popup is up, then lets
 * initDisplay take the lock and start the opening tweens before the texts are filled in. Closing
 * runs in two steps: hide only starts the shrinking, and desactive gives the lock back when that
 * tween ends, so the input stays held during the animation.
 */
#include "screens/PopupResearchInfo.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"
#include "model/GameInfo.h"
#include "planet/ControleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/AscensionPurchase.h"
#include "screens/BackKey.h"

#include <string>

using STATE = ControleManager::CONTROL_STATE;

void PopupResearchInfo::display(const ResearchSO::ResearchStruct& pRow)
{
    if (ControleManager::Instance && ControleManager::Instance->ControlState() == STATE::DURING_POPUP) {
        return;
    }
    initDisplay();
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    const Constants::RESEARCH_TYPES type = pRow.researchType;
    if (titleText) {
        titleText->setText(texts.getString(ResearchSO::nameKey(type)));
    }
    const GameInfo* game = GameInfo::Instance();
    const int level = game ? game->getResearchLevel(type) : 0;
    const auto* hub = ScriptableObjectManager::Instance;
    const int max = hub && hub->researchSo ? hub->researchSo->getMaxLevel(type) : 0;
    // Shows the level a purchase would give: at level 2 of 5 it reads 3, at 5 of 5 it stays 5.
    // Without the research table the maximum is 0, so the current level is shown and the buy
    // button stays hidden.
    if (levelText) {
        levelText->setText(texts.getString("level") + " " + std::to_string(level < max ? level + 1 : level));
    }
    if (descriptionText) {
        descriptionText->setText(ResearchSO::getDescription(pRow));
    }
    if (iconImage) {
        const PrefabSO* table = PrefabSO::current();
        iconImage->setSprite({.name = table ? table->researchIconOf(type) : std::string()});
    }
    if (buyResearchButton) {
        buyResearchButton->gameObject().setActive(level < max && game && game->canBuyNextResearch());
    }
}

// The starting position is left as the caller set it, which is what makes the popup appear to grow
// out of the touched button.
void PopupResearchInfo::initDisplay()
{
    engine::GameObject& panel = gameObject();
    panel.setActive(true);
    engine::Transform& place = transform();
    place.setLocalScale({0, 0, place.localScale().z});
    place.setLocalRotationZ(0);
    // Tweens left from an earlier opening or closing would work against the new ones, and a
    // finished closing tween would hide the popup again.
    engine::Tweens::killAll(panel);
    // The panel stays at scale zero through the delay, so it is fully open 0.2 + 0.5 = 0.7 seconds
    // after the call.
    engine::Tweens::scaleTo(panel, {1, 1, 1}, OPEN_SECONDS, engine::Axes::XY).setDelay(OPEN_DELAY);
    const float depth = place.localPosition().z;
    engine::Tweens::moveTo(panel, {0, 0, depth}, OPEN_SECONDS, engine::Space::Local).setDelay(OPEN_DELAY);
    if (ControleManager::Instance) {
        ControleManager::Instance->displayPopup(true, this);
    }
}

void PopupResearchInfo::hide()
{
    engine::GameObject& panel = gameObject();
    // Stops an opening still under way, which would otherwise pull the scale back up while it
    // shrinks.
    engine::Tweens::killAll(panel);
    engine::Tweens::scaleTo(panel, {0, 0, 1}, CLOSE_SECONDS, engine::Axes::XY).onComplete([this] { desactive(); });
}

void PopupResearchInfo::desactive()
{
    if (ControleManager::Instance) {
        ControleManager::Instance->hidePopup(this);
    }
    gameObject().setActive(false);
}

void PopupResearchInfo::BuyAscensionLevel()
{
    AscensionPurchase::buy();
}

void PopupResearchInfo::update()
{
    // Topmost first: the bottom bar under it must not also act on this press.
    if (engine::Input::backPressed() && !BackKey::taken()) {
        BackKey::take();
        hide();
    }
}

// The lock is released only if this popup holds it, so destroying a closed one leaves another
// popup's lock alone.
void PopupResearchInfo::onDestroy()
{
    // Gone while open, it must not leave the input locked behind it.
    if (ControleManager::Instance && ControleManager::Instance->holdsPopupLock(this)) {
        ControleManager::Instance->hidePopup(this);
    }
}
