#include "screens/ChooseFaction.h"

#include "data/AnimalsSO.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/PlainLook.h"

#include <string>

namespace {

constexpr int COLUMNS = 4;
constexpr engine::Vec2 CELL{150, 130};
constexpr float GAP = 12;
constexpr float NAME_SIZE = 22;

}  // namespace

std::vector<Constants::CIV_TYPES> ChooseFaction::speciesInOrder()
{
    std::vector<Constants::CIV_TYPES> species;
    const auto* hub = ScriptableObjectManager::Instance;
    if (hub && hub->animalsSo) {
        for (const AnimalsSO::AnimalStruct& row : hub->animalsSo->getListOfAnimalStructByDisplayId()) {
            if (row.civType != Constants::CIV_TYPES::NONE) {
                species.push_back(row.civType);
            }
        }
    }
    if (species.empty()) {
        for (int value = 0; value < Constants::NUMBER_OF_CIV_TYPE; ++value) {
            species.push_back(static_cast<Constants::CIV_TYPES>(value));
        }
    }
    return species;
}

void ChooseFaction::InitMenu()
{
    if (!grid || !buttons.empty()) {
        return;
    }
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    const PrefabSO* art = PrefabSO::current();
    const auto species = speciesInOrder();
    for (std::size_t i = 0; i < species.size(); ++i) {
        const Constants::CIV_TYPES civ = species[i];
        const auto index = static_cast<std::size_t>(civ);
        engine::Button& button = engine::UiFactory::button("Species " + std::to_string(index), *grid, CELL,
                                                           texts.getString(AnimalsSO::nameKey(civ)), NAME_SIZE);
        auto& rect = rectOf(button);
        rect.setAnchors({0.5f, 1}, {0.5f, 1});
        const auto column = static_cast<float>(i % COLUMNS);
        const auto row = static_cast<float>(i / COLUMNS);
        rect.setAnchoredPosition({(column - (COLUMNS - 1) / 2.f) * (CELL.x + GAP), -CELL.y / 2 - row * (CELL.y + GAP)});
        if (art && index < art->npcBodySprites.size()) {
            engine::Image& body =
                engine::UiFactory::image("Body", button.transform(), {72, 72}, {.name = art->npcBodySprites[index]});
            body.setPreserveAspect(true);
            body.setRaycastTarget(false);
            body.rectTransform().setAnchoredPosition({0, 16});
            if (auto* caption = button.transform().find("Text")) {
                caption->gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition({0, -40});
            }
        }
        button.onClick.add([this, civ] { choose(civ); });
        buttons.push_back(&button);
        mValues.push_back(civ);
    }
}

void ChooseFaction::onEnable()
{
    InitMenu();
    choose(mChosen != Constants::CIV_TYPES::NONE ? mChosen : speciesInOrder().front());
}

void ChooseFaction::choose(Constants::CIV_TYPES pSpecies)
{
    mChosen = pSpecies;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        highlight(*buttons[i], mValues[i] == pSpecies);
    }
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    if (nameLabel) {
        nameLabel->setText(texts.getString(AnimalsSO::nameKey(pSpecies)));
    }
    if (storyLabel) {
        storyLabel->setText(texts.getString(AnimalsSO::nameKey(pSpecies) + "_STORY"));
    }
    GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    game->playerFaction = pSpecies;
    if (const SolarSystem* system = game->CurrentSolarSystem(); system && !system->planets.empty()) {
        system->planets.front()->setAvailableCivType(pSpecies);
    }
}
