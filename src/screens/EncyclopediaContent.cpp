/*
 * Builds a scrolling list around one template entry, then tops it up to one collapsed entry per
 * species. The template is created by build and becomes the first of the list when
 * DisplayAllAnimals runs.
 */
#include "screens/EncyclopediaContent.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFactory.h"
#include "screens/EncyclopediaElement.h"

EncyclopediaContent& EncyclopediaContent::build(engine::Transform& pParent)
{
    engine::RectTransform& root = engine::UiFactory::node("EncyclopediaContent", pParent);
    root.stretch();
    EncyclopediaContent& list = root.gameObject().addComponent<EncyclopediaContent>();
    engine::ScrollView& scroll =
        engine::UiFactory::scrollView("List", root.transform(), {EncyclopediaElement::WIDTH, 0}, 8);
    scroll.gameObject().getComponent<engine::RectTransform>()->stretch();
    list.scrollView = &scroll.content()->transform();
    // The empty callback leaves the entry's header without a listener.
    list.firstAnimal = &EncyclopediaElement::build(*list.scrollView, {});
    return list;
}

void EncyclopediaContent::DisplayAllAnimals()
{
    if (!firstAnimal || !scrollView) {
        return;
    }
    if (animals.empty()) {
        animals.push_back(firstAnimal);
    }
    // Only the shortfall is built, so a second call adds nothing and just resets the entries
    // already there.
    while (animals.size() < static_cast<std::size_t>(Constants::NUMBER_OF_CIV_TYPE)) {
        animals.push_back(&EncyclopediaElement::build(*scrollView, {}));
    }
    for (EncyclopediaElement* entry : animals) {
        entry->transform().setParent(scrollView, false);
        entry->gameObject().setActive(true);
        // Only x and y go back to 1; the depth scale is read first and kept.
        const engine::Vec3 scale = entry->transform().localScale();
        entry->transform().setLocalScale({1, 1, scale.z});
        entry->hideDirect();
    }
}
