/*
 * Builds the species panel once, hidden, and refills the same widgets for each species shown.
 * Display stores the type, activates the panel and calls UpdateInfo, which reads the species' row
 * and writes it into the widgets that are set. The choose button hands the stored type to
 * chooseAvailableCiv, which build leaves null for its caller to set, and then hides the panel.
 */
#include "screens/PopupChooseFaction.h"

#include "data/AnimalsSO.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/ResearchSO.h"
#include "data/ScriptableObjectManager.h"
#include "hud/AllResourcesText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"
#include "screens/ChooseAvailableCiv.h"
#include "screens/PlainLook.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using engine::UiFactory;

constexpr engine::Vec2 SIZE{680, 1010};
constexpr float TITLE_SIZE = 40;
constexpr float TEXT_SIZE = 24;
constexpr float ROW_HEIGHT = 44;
// Icons are created once for the largest meal the row can show; a species that eats more still
// shows six.
constexpr int FOOD_ICONS = 6;
constexpr float RESISTANCE_MAX = 100;
constexpr float EVOLUTION_MAX = 10;

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// A figure's row: its caption on the left, the node holding its value on the right.
engine::Transform& row(engine::Transform& pParent, const char* pName, std::string_view pCaption, float pY)
{
    engine::RectTransform& line = UiFactory::node(pName, pParent, {600, ROW_HEIGHT});
    line.setAnchoredPosition({0, pY});
    plainLabel("Caption", line.transform(), {300, ROW_HEIGHT}, {-150, 0}, TEXT_SIZE, engine::HorizontalAlignment::LEFT)
        .setText(text(pCaption));
    return line.transform();
}

engine::Label& value(engine::Transform& pRow, engine::Vec2 pSize = {280, ROW_HEIGHT}, float pX = 160)
{
    return plainLabel("Value", pRow, pSize, {pX, 0}, TEXT_SIZE, engine::HorizontalAlignment::LEFT);
}

engine::Slider& gauge(engine::Transform& pRow, float pMax)
{
    engine::Slider& slider = UiFactory::slider("Gauge", pRow, {260, 16});
    rectOf(slider).setAnchoredPosition({160, 0});
    slider.setMaxValue(pMax);
    // The gauge only displays a figure, so the player must not be able to drag it.
    slider.setInteractable(false);
    return slider;
}

engine::Image& picture(const char* pName, engine::Transform& pParent, engine::Vec2 pSize, engine::Vec2 pAt)
{
    engine::Image& image = UiFactory::image(pName, pParent, pSize);
    image.setPreserveAspect(true);
    // Pictures let touches through to whatever lies behind them.
    image.setRaycastTarget(false);
    image.rectTransform().setAnchoredPosition(pAt);
    return image;
}

// Gives null while there is no data hub or no table in it; the table stays owned by the hub.
const AnimalsSO* speciesTable()
{
    const auto* hub = ScriptableObjectManager::Instance;
    return hub ? hub->animalsSo.get() : nullptr;
}

}  // namespace

std::string PopupChooseFaction::percent(float pShare)
{
    // Through a float's own digits, so that 0.07 reads 7 and not 7.0000001.
    char written[32];
    // Scaling by 1e6, rounding and dividing by 1e4 keeps four decimals of the percentage: 0.125
    // becomes 125000, then 12.5, written "12.5000". The fixed four decimals guarantee a dot, which
    // stops the loop below before it can eat the zeros of a whole number such as 10 or 0.
    std::snprintf(written, sizeof written, "%.4f", std::round(static_cast<double>(pShare) * 1e6) / 1e4);
    std::string number = written;
    while (number.back() == '0') {
        number.pop_back();
    }
    // A whole percentage is left with a bare dot: "7.0000" is now "7." and becomes "7".
    if (number.back() == '.') {
        number.pop_back();
    }
    return number + "%";
}

PopupChooseFaction& PopupChooseFaction::build(engine::Transform& pParent)
{
    engine::Image& back = panel("PopupChooseFaction", pParent, SIZE);
    back.rectTransform().setAnchoredPosition({0, 60});
    PopupChooseFaction& popup = back.gameObject().addComponent<PopupChooseFaction>();
    engine::Transform& root = back.transform();
    popup.factionName = &plainLabel("Name", root, {560, 60}, {0, 445}, TITLE_SIZE);
    engine::Button& close = UiFactory::button("Close", root, {72, 72}, "\u00D7", TITLE_SIZE);
    rectOf(close).setAnchors({1, 1}, {1, 1});
    rectOf(close).setAnchoredPosition({-54, -54});
    // The button callbacks hold a reference to the component, which lives on the panel that is
    // also the buttons' parent.
    close.onClick.add([&popup] { popup.Hide(); });

    popup.bigFactionImage = &picture("Portrait", root, {200, 200}, {-210, 290});
    popup.factionIcon = &picture("Emblem", root, {130, 146}, {0, 290});
    popup.slotGroundType = &picture("Ground", root, {200, 175}, {210, 290});
    popup.description = &plainLabel("Story", root, {620, 120}, {0, 130}, TEXT_SIZE);

    // This row carries two values side by side, the chance and the favourite resources, so both
    // are narrower than the default and placed by hand. The rows below step down by ROW_HEIGHT
    // from 40, which puts the third one after it at 40 - 132 = -92.
    engine::Transform& critical = row(root, "Critical", "SPECIES_CRITICAL", 40);
    popup.criticalChanceText = &value(critical, {100, ROW_HEIGHT}, 60);
    popup.criticalText = &value(critical, {200, ROW_HEIGHT}, 200).gameObject().addComponent<AllResourcesText>();
    popup.esperenceText = &value(row(root, "Bonus", "SPECIES_BONUS", 40 - ROW_HEIGHT));
    popup.bonusTimeProdText = &value(row(root, "Production", "SPECIES_PRODUCTION", 40 - 2 * ROW_HEIGHT));
    popup.resistanceSlider = &gauge(row(root, "Resistance", "SPECIES_RESISTANCE", 40 - 3 * ROW_HEIGHT), RESISTANCE_MAX);
    popup.evolutionSpeedSlider =
        &gauge(row(root, "Evolution", "SPECIES_EVOLUTION", 40 - 4 * ROW_HEIGHT), EVOLUTION_MAX);
    engine::Transform& food = row(root, "Food", "SPECIES_FOOD", 40 - 5 * ROW_HEIGHT);
    const PrefabSO* art = PrefabSO::current();
    for (int icon = 0; icon < FOOD_ICONS; ++icon) {
        // Icons are 36 wide and 42 apart, from x = 48 for the first to 48 + 5 * 42 = 258 for the
        // sixth.
        engine::Image& eaten = picture("Eaten", food, {36, 36}, {48 + static_cast<float>(icon) * 42, 0});
        if (art) {
            // The food picture is the same for all species, so it is set here once and UpdateInfo
            // only shows or hides the icons.
            eaten.setSprite({.name = art->resourceIconOf(Constants::RESOURCE_TYPES::FOOD)});
        }
        popup.foodEatenSprites.push_back(&eaten);
    }
    popup.resourceForLoadout = &plainLabel("Loadout", root, {620, 50}, {0, 40 - 6.5f * ROW_HEIGHT}, TEXT_SIZE)
                                    .gameObject()
                                    .addComponent<AllResourcesText>();
    engine::Transform& research = row(root, "Research", "research", 40 - 7.5f * ROW_HEIGHT);
    popup.researchRow = &research.gameObject();
    popup.researchText = &value(research);

    popup.chooseButton = &UiFactory::button("Choose", root, {340, 90}, text("TEAM_ADD"), 32);
    rectOf(*popup.chooseButton).setAnchoredPosition({0, -420});
    popup.chooseButton->onClick.add([&popup] { popup.ChooseFaction(); });
    back.gameObject().setActive(false);
    return popup;
}

// The type is stored first because UpdateInfo reads it to find the row, and ChooseFaction uses it
// later.
void PopupChooseFaction::Display(Constants::CIV_TYPES pType)
{
    civType = pType;
    gameObject().setActive(true);
    UpdateInfo();
}

void PopupChooseFaction::UpdateInfo()
{
    const AnimalsSO* table = speciesTable();
    const AnimalsSO::AnimalStruct* species = table ? table->row(civType) : nullptr;
    // Without a table or a row for this type, no widget is written.
    if (!species) {
        return;
    }
    const PrefabSO* art = PrefabSO::current();
    const auto sprite = [](engine::Image* pImage, const std::string& pName) {
        if (pImage) {
            pImage->setSprite({.name = pName});
        }
    };
    if (art) {
        sprite(bigFactionImage, art->bigSpriteFactionOf(static_cast<int>(civType)));
        sprite(factionIcon, art->bigIconFactionOf(civType));
        sprite(slotGroundType, art->bigSlotSpriteOf(species->groundTypePref));
    }
    if (criticalText) {
        criticalText->displayResources(&species->prefResoures);
    }
    // Only the first favourite resource counts for the bonus; a species with none gets 0, hence a
    // bonus of "0%".
    const int preferred = species->prefResoures.empty() ? 0 : species->prefResoures.front().Quantity();
    if (criticalChanceText) {
        criticalChanceText->setText(percent(species->criticalProd));
    }
    if (esperenceText) {
        // The average gain per production: a chance of 0.08 on a quantity of 5 gives 0.4, shown as
        // "40%".
        esperenceText->setText(percent(species->criticalProd * static_cast<float>(preferred)));
    }
    if (bonusTimeProdText) {
        // The cast cuts the fraction off, so a modifier of 0.125 reads "+12%".
        bonusTimeProdText->setText("+" + std::to_string(static_cast<int>(species->prodTimeModifier * 100)) + "%");
    }
    if (resistanceSlider) {
        // The scale is set before the value, so that the value is measured against the right
        // maximum.
        resistanceSlider->setMaxValue(RESISTANCE_MAX);
        resistanceSlider->setValue(static_cast<float>(species->survivalBase));
    }
    if (evolutionSpeedSlider) {
        evolutionSpeedSlider->setMaxValue(EVOLUTION_MAX);
        evolutionSpeedSlider->setValue(static_cast<float>(species->ascensionSpeed));
    }
    if (resourceForLoadout) {
        // The list holds a pointer into the species' row, which the table keeps for the length of
        // the call.
        const AllResourcesText::Lists lists{&species->loadoutResoures};
        resourceForLoadout->displayResourceWithText(text("START_LOADOUT"), &lists);
    }
    if (factionName) {
        factionName->setText(text(AnimalsSO::nameKey(civType)));
    }
    // A species without a first research shows no row rather than a "NONE" one.
    const Constants::RESEARCH_TYPES research = species->researchTypes[0];
    if (researchRow) {
        researchRow->setActive(research != Constants::RESEARCH_TYPES::NONE);
    }
    if (researchText && research != Constants::RESEARCH_TYPES::NONE) {
        researchText->setText(text(ResearchSO::nameKey(research)));
    }
    if (description) {
        description->setText("<i>\"" + text(AnimalsSO::storyKey(civType)) + "\"</i>");
    }
    for (std::size_t icon = 0; icon < foodEatenSprites.size(); ++icon) {
        // With a food of 3, icons 0 to 2 are shown and 3 to 5 hidden. Each icon is set both ways,
        // since the previous species may have eaten more or less.
        foodEatenSprites[icon]->gameObject().setActive(static_cast<int>(icon) < species->food);
    }
}

// With no chooseAvailableCiv set, the button just closes the panel.
void PopupChooseFaction::ChooseFaction()
{
    if (chooseAvailableCiv) {
        chooseAvailableCiv->ChooseCiv(civType);
    }
    Hide();
}

void PopupChooseFaction::Hide()
{
    Desactive();
}

// This panel is a plain component that takes no input lock when displayed, so deactivating it is
// all that closing needs.
void PopupChooseFaction::Desactive()
{
    gameObject().setActive(false);
}
