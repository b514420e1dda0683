/*
 * Opens the popup through the inherited display, then fills the text and picture widgets that are
 * set, without looking at whether the opening succeeded. displayTuto finds its text and sprite by
 * tutorial type and goes through the two-argument displayInfo.
 */
#include "screens/PopupInfo.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

void PopupInfo::displayInfo(const std::string& pDescription, const engine::Sprite& pSprite)
{
    display();
    if (descriptionTxt) {
        descriptionTxt->setText(pDescription);
    }
    if (image) {
        image->setSprite(pSprite);
    }
}

void PopupInfo::displayInfo(const std::string& pDescription)
{
    display();
    if (!descriptionTxt) {
        return;
    }
    descriptionTxt->setText(pDescription);
    // The label sits in the scroll view's content, a level or two under the view itself.
    for (engine::Transform* up = descriptionTxt->transform().parent(); up; up = up->parent()) {
        if (auto* scroll = up->gameObject().getComponent<engine::ScrollView>()) {
            scroll->setVerticalNormalizedPosition(0);
            // Stops at the nearest scroll view, so one further up keeps its position.
            break;
        }
    }
}

void PopupInfo::displayTuto(Constants::TUTO_TYPES pTutoType)
{
    const std::string key = LocalisationKeys::tutoText(pTutoType);
    const PrefabSO* table = PrefabSO::current();
    // Without an art table an empty sprite is passed, which replaces the picture of the previous
    // message.
    displayInfo(LocalisationDatabase::Instance().getString(key),
                table ? table->tutoSpriteOf(pTutoType) : engine::Sprite{});
}
