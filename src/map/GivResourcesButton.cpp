/*
 * Lays a drop-down and a button side by side, and adds AMOUNT of the chosen resource to the stock
 * at each press. The option's index doubles as the resource type: start() fills the list in the
 * order of the type values and selected() casts the index back, so a reordered or filtered list
 * would credit the wrong resource.
 */
#include "map/GivResourcesButton.h"

#include "data/PrefabSO.h"
#include "data/TextUtilsPG.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <vector>

namespace {

constexpr engine::Vec2 DROPDOWN_SIZE{80, 56};
constexpr engine::Vec2 BUTTON_SIZE{110, 56};
constexpr float ICON = 40;
constexpr float TEXT = 20;

}  // namespace

GivResourcesButton& GivResourcesButton::build(engine::Transform& pParent)
{
    // The parts and a gap of 8 make 80 + 110 + 8 = 198. The list is centred at -59 and covers -99
    // to -19; the button is centred at 44 and covers -11 to 99.
    engine::RectTransform& node =
        engine::UiFactory::node("GivResources", pParent, {DROPDOWN_SIZE.x + BUTTON_SIZE.x + 8, DROPDOWN_SIZE.y});
    auto& control = node.gameObject().addComponent<GivResourcesButton>();
    engine::Dropdown& list = engine::UiFactory::dropdown("Resource", node.transform(), DROPDOWN_SIZE, TEXT);
    list.gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition({-(BUTTON_SIZE.x + 8) * 0.5f, 0});
    engine::Image& icon = engine::UiFactory::image("Icon", list.transform(), {ICON, ICON});
    icon.setPreserveAspect(true);
    // The icon lies over the list, so it must let the pointer through for a tap to open the list.
    icon.setRaycastTarget(false);
    icon.rectTransform().setAnchoredPosition({-12, 0});
    list.setCaptionImage(&icon);
    list.setItemHeight(ICON + 8);
    control.resourceDropDown = &list;
    engine::Button& add =
        engine::UiFactory::button("Add", node.transform(), BUTTON_SIZE, "+" + TextUtilsPG::FormatNumber(AMOUNT), TEXT);
    add.gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition({(DROPDOWN_SIZE.x + 8) * 0.5f, 0});
    // The listener keeps a reference to the control, which sits on the button's parent object.
    add.onClick.add([&control] { control.AddResource(); });
    control.addButton = &add;
    return control;
}

void GivResourcesButton::start()
{
    if (!resourceDropDown) {
        return;
    }
    const PrefabSO* names = PrefabSO::current();
    std::vector<engine::DropdownOption> options;
    for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
        const auto resource = static_cast<Constants::RESOURCE_TYPES>(type);
        // Without the prefab names an option has no picture but still takes its place, so the
        // indices keep matching the types.
        options.push_back({"", engine::Sprite{.name = names ? names->resourceIconOf(resource) : ""}});
    }
    resourceDropDown->setOptions(std::move(options));
    resourceDropDown->setValueWithoutNotify(0);
}

Constants::RESOURCE_TYPES GivResourcesButton::selected() const
{
    // Without a list the answer is the type of value 0, the same as the first option.
    return static_cast<Constants::RESOURCE_TYPES>(resourceDropDown ? resourceDropDown->value() : 0);
}

void GivResourcesButton::AddResource()
{
    if (GameInfo* game = GameInfo::Instance()) {
        game->allResources.addPrimaryResource(static_cast<int>(selected()), AMOUNT);
    }
}
