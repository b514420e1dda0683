/*
 * Turns one victory condition into an icon, a text and, in the gauge form, a partly filled bar.
 * The Init methods pick the icon and text and pass them to show, which also makes the row visible.
 * Gauge forms also go through UpdateGauge, which writes the label itself, so the order of the two
 * calls matters.
 */
#include "hud/ObjectiveInfo.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "data/TagsSO.h"
#include "data/TextUtilsPG.h"
#include "model/Resource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <bit>

std::string ObjectiveInfo::optionText(Constants::VICTORY_OPTION pOption, const std::string& pText)
{
    return LocalisationDatabase::Instance().getString(LocalisationKeys::objectiveName(pOption)) + " " + pText;
}

// An empty icon name hides the image instead of leaving a blank one.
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

namespace {

// The option is a bit flag and its sprite index is the position of its lowest set bit, so 8 gives
// 3. Zero has no set bit and gets no icon.
std::string optionIcon(Constants::VICTORY_OPTION pOption)
{
    const PrefabSO* art = PrefabSO::current();
    const auto bits = static_cast<unsigned>(pOption);
    return art && bits ? art->objectiveSpriteOf(std::countr_zero(bits)) : "";
}

}  // namespace

void ObjectiveInfo::Init(Constants::VICTORY_OPTION pOption, const std::string& pText)
{
    show(optionIcon(pOption), optionText(pOption, pText));
}

void ObjectiveInfo::Init(Constants::VICTORY_OPTION pOption, int pCurrent, int pMax)
{
    // show comes first, as its empty text would wipe the reading the gauge writes.
    show(optionIcon(pOption), "");
    InitGauge(static_cast<float>(pCurrent), static_cast<float>(pMax));
}

void ObjectiveInfo::InitResource(const Resource& pStock, const Resource& pThreshold)
{
    const PrefabSO* art = PrefabSO::current();
    InitGauge(static_cast<float>(pStock.Quantity()), static_cast<float>(pThreshold.Quantity()));
    // Here the gauge has already written its reading, so the label's own text is handed back to
    // show to keep it.
    show(art ? art->resourceIconOf(pThreshold.PrimaryType()) : "", valueText ? valueText->text() : "");
}

void ObjectiveInfo::InitTag(Constants::PLANET_TAGS pTag, bool pHas)
{
    const PrefabSO* art = PrefabSO::current();
    InitGauge(pHas ? 1 : 0, 1);
    show(art ? art->tagSpriteOf(Constants::getPlanetTagIndex(pTag)) : "", valueText ? valueText->text() : "");
}

void ObjectiveInfo::InitGauge(float pCurrent, float pMax)
{
    UpdateGauge(pCurrent, pMax);
}

// 3 of 12 gives 0.25, 15 of 12 is held at 1 and a negative value at 0.
float ObjectiveInfo::fillOf(float pValue, float pMax)
{
    if (pMax <= 0) {
        return 1;
    }
    return std::clamp(pValue / pMax, 0.0f, 1.0f);
}

std::string ObjectiveInfo::gaugeText(float pValue, float pMax)
{
    return TextUtilsPG::roundedDecimal(pValue, 6) + "<size=25>/" + TextUtilsPG::roundedDecimal(pMax, 6) + "</size>";
}

void ObjectiveInfo::UpdateGauge(float pValue, float pMax)
{
    const float fill = fillOf(pValue, pMax);
    if (gaugeImage) {
        // The exact comparison works because fillOf returns exactly 1 for a value at or past the
        // maximum.
        gaugeImage->setSprite({.name = fill == 1 ? gaugeFullSprite : gaugeFillSprite});
        gaugeImage->setFillAmount(fill);
    }
    if (backgroundImage) {
        backgroundImage->setFillAmount(1 - fill);
    }
    if (valueText) {
        valueText->setText(gaugeText(pValue, pMax));
        const float width = valueText->rectTransform().size().x;
        const float needed = valueText->preferredSize().x;
        // The text must be set before it is measured. A reading 145 wide in a label of 116 is
        // scaled to 0.8; one that fits gets 1, which also undoes the shrinking left from an
        // earlier use of the row.
        const float scale = needed > width && needed > 0 ? width / needed : 1;
        valueText->transform().setLocalScale({scale, scale, 1});
    }
    currentValue = pValue;
    targetValue = pValue;
    maxValue = pMax;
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
        // Only the first picture of the building is used; with none, show hides the icon.
        icon = sprites.empty() ? "" : sprites.front();
    }
    show(icon, "x " + std::to_string(pStructure.number));
}

void ObjectiveInfo::InitTag(Constants::PLANET_TAGS pTag)
{
    show("",
         optionText(Constants::VICTORY_OPTION::TAG, LocalisationDatabase::Instance().getString(TagsSO::nameKey(pTag))));
}
