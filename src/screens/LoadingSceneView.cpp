/*
 * Builds the loading view as a hidden full-size node with a backdrop, a portrait, a word and a
 * tip, and refreshes it each time it is shown. The enable and disable hooks work as a pair: one
 * moves on to the next tip and raises the sound manager's waiting flag, the other drops the flag
 * again. The tip counter is static, so it carries on from one built view to another.
 */
#include "screens/LoadingSceneView.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "game/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/PlainLook.h"

namespace {

using engine::UiFactory;

constexpr engine::Color NIGHT = engine::Color::hex(0x0A0E2C);

}  // namespace

LoadingSceneView& LoadingSceneView::build(engine::Transform& pParent)
{
    engine::RectTransform& root = UiFactory::node("Loading", pParent);
    root.stretch();
    engine::Image& dim = UiFactory::image("Backdrop", root.transform(), {});
    dim.rectTransform().stretch();
    dim.setColor(NIGHT);
    LoadingSceneView& view = root.gameObject().addComponent<LoadingSceneView>();
    view.speciesImage = &UiFactory::image("Species", root.transform(), {300, 300});
    view.speciesImage->setPreserveAspect(true);
    view.speciesImage->rectTransform().setAnchoredPosition({0, 140});
    view.loadingText = &plainLabel("Word", root.transform(), {600, 80}, {0, -80}, 44);
    view.loadingText->setText(LocalisationDatabase::Instance().getString("LOADING"));
    view.tipText = &plainLabel("Tip", root.transform(), {600, 140}, {0, -260}, 28);
    // The tip label is still empty here; onEnable writes it on each showing.
    root.gameObject().setActive(false);
    return view;
}

void LoadingSceneView::setCiv(Constants::CIV_TYPES pCivType)
{
    const PrefabSO* art = PrefabSO::current();
    // Without an art table the portrait keeps its last sprite.
    if (speciesImage && art && pCivType != Constants::CIV_TYPES::NONE) {
        speciesImage->setSprite({.name = art->bigSpriteFactionOf(static_cast<int>(pCivType))});
    }
}

void LoadingSceneView::onEnable()
{
    // The tips in turn rather than drawn: a draw here would shift every draw of the game scene that follows.
    mTip = sShown++ % LocalisationKeys::LOADING_TIPS;
    // The remainder keeps mTip below the number of tips while sShown runs on: with 5 tips, the
    // sixth showing would give 5 % 5 = 0, the first tip again.
    if (tipText) {
        tipText->setText(LocalisationDatabase::Instance().getString(LocalisationKeys::loadingTip(mTip)));
    }
    if (SoundManager* sound = SoundManager::Instance) {
        sound->setAwaitingGame(true);
    }
}

void LoadingSceneView::onDisable()
{
    if (SoundManager* sound = SoundManager::Instance) {
        sound->setAwaitingGame(false);
    }
}
