#include "hud/ObjectiveInfo.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "data/TagsSO.h"
#include "model/Resource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

std::string ObjectiveInfo::optionText(Constants::VICTORY_OPTION pOption, const std::string& pText)
{
    return LocalisationDatabase::Instance().getString(LocalisationKeys::objectiveName(pOption)) + " " + pText;
}

void ObjectiveInfo::show(const std::string& pIcon, const std::string& pText)
{
    if (iconImage) {
        iconImage->gameObject().setActive(!pIcon.empty());
        iconImage->setSprite({.name = pIcon});
    }
    if (valueText) {
        valueText->setText(pText);
    }
    gameObject().setActive(true);
}

void ObjectiveInfo::Init(Constants::VICTORY_OPTION pOption, const std::string& pText)
{
    show("", optionText(pOption, pText));
}

void ObjectiveInfo::InitResource(const Resource& pResource)
{
    const PrefabSO* art = PrefabSO::current();
    show(art ? art->resourceIconOf(pResource.PrimaryType()) : "", std::to_string(pResource.Quantity()));
}

void ObjectiveInfo::InitStructure(const Scenario::StructureThresholdValues& pStructure)
{
    const PrefabSO* art = PrefabSO::current();
    std::string icon;
    if (art) {
        const auto& sprites = art->structureSpritesOf(pStructure.name);
        icon = sprites.empty() ? "" : sprites.front();
    }
    show(icon, "x " + std::to_string(pStructure.number));
}

void ObjectiveInfo::InitTag(Constants::PLANET_TAGS pTag)
{
    show("",
         optionText(Constants::VICTORY_OPTION::TAG, LocalisationDatabase::Instance().getString(TagsSO::nameKey(pTag))));
}
