/*
 * Gives a row of icons their resource's picture and shows one, two or three of them by quantity.
 * init sets the pictures and the starting count, then hands over to updateDisplay, which touches
 * the icons only when the count changes.
 */
#include "planet/SlotResourceView.h"

#include "data/PrefabSO.h"
#include "model/Resource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

int SlotResourceView::iconsFor(int pQuantity)
{
    return pQuantity <= 100 ? 1 : pQuantity <= 200 ? 2 : 3;
}

void SlotResourceView::init(const Resource& pResource)
{
    const PrefabSO* table = PrefabSO::current();
    // The table starts at type value 1, so that value reads entry 0.
    const int index = static_cast<int>(pResource.PrimaryType()) - 1;
    for (engine::SpriteRenderer* icon : resourcesIcones) {
        engine::Log::info("Init resource " + std::to_string(index));
        // Type 0 has no icon in this table.
        if (table && index >= 0 && index < static_cast<int>(table->slotResourceIcons.size())) {
            engine::Sprite picture = icon->sprite();
            picture.name = table->slotResourceIcons[static_cast<std::size_t>(index)];
            icon->setSprite(picture);
        }
        if (engine::Random::range(0, 2) == 0) {
            icon->transform().setLocalRotationZ(180);
        }
    }
    // Starts from the full row: with three icons, a quantity above 200 leaves them as they are,
    // while 150 hides one.
    nbResourcesDisplayed = static_cast<int>(resourcesIcones.size());
    updateDisplay(pResource);
}

void SlotResourceView::updateDisplay(const Resource& pResource)
{
    const int count = iconsFor(pResource.Quantity());
    // Also keeps the randomly hidden icon of a pair from changing while the count stays at two.
    if (count == nbResourcesDisplayed) {
        return;
    }
    nbResourcesDisplayed = count;
    std::vector<int> hidden;
    if (count == 2) {
        hidden.push_back(engine::Random::range(0, 3));
    } else if (count == 1) {
        // A single icon is the middle one of three. For a count of three the list stays empty, so
        // the loop shows them all again.
        hidden = {0, 2};
    }
    for (std::size_t i = 0; i < resourcesIcones.size(); ++i) {
        const bool hide = std::find(hidden.begin(), hidden.end(), static_cast<int>(i)) != hidden.end();
        resourcesIcones[i]->gameObject().setActive(!hide);
    }
}
