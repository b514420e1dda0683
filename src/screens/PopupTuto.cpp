/*
 * Picks the text key and picture for a tutorial step and puts them on the hint panel. displayTuto
 * activates the panel and passes its choice to displayInfo, which only changes the contents and
 * does not make a hidden panel visible.
 */
#include "screens/PopupTuto.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void PopupTuto::displayTuto(Constants::TUTO_TYPES pTutoType)
{
    gameObject().setActive(true);
    std::string key;
    if (pTutoType == Constants::TUTO_TYPES::START) {
        // Without a game record the greeting falls back to the CRODODILE text, so a key is still
        // chosen.
        const GameInfo* game = GameInfo::Instance();
        key = LocalisationKeys::tutoWelcome(game ? game->playerFaction : Constants::CIV_TYPES::CRODODILE);
    } else {
        key = LocalisationKeys::tutoText(pTutoType);
    }
    const PrefabSO* table = PrefabSO::current();
    displayInfo(LocalisationDatabase::Instance().getString(key),
                table ? table->tutoSpriteOf(pTutoType) : engine::Sprite{});
}

void PopupTuto::displayInfo(const std::string& pDescription, const engine::Sprite& pSprite)
{
    if (descriptionTxt) {
        descriptionTxt->setText(pDescription);
    }
    if (image) {
        image->setSprite(pSprite);
    }
}

void PopupTuto::desactive()
{
    gameObject().setActive(false);
}
