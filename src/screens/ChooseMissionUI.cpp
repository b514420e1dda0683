#include "screens/ChooseMissionUI.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "model/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/PlainLook.h"

#include <string>

namespace {

constexpr engine::Vec2 CELL{330, 60};
constexpr float GAP = 10;
constexpr float TEXT_SIZE = 26;

}  // namespace

std::vector<Constants::SCENARIO_NAME> ChooseMissionUI::scenariosOf(bool pIsMode)
{
    std::vector<Constants::SCENARIO_NAME> scenarios;
    const int first = pIsMode ? 0 : Constants::NB_SCENARIO_MODE;
    const int last = pIsMode ? Constants::NB_SCENARIO_MODE - 1 : Constants::SCENARIO_NUMBER;
    for (int value = first; value <= last; ++value) {
        // The tutorial is played from the home's first touch.
        if (value != static_cast<int>(Constants::SCENARIO_NAME::TUTORIAL)) {
            scenarios.push_back(static_cast<Constants::SCENARIO_NAME>(value));
        }
    }
    return scenarios;
}

void ChooseMissionUI::InitMenu(bool pIsMode)
{
    if (!list) {
        return;
    }
    for (engine::Button* button : buttons) {
        engine::destroy(button->gameObject());
    }
    buttons.clear();
    mValues.clear();
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    const auto scenarios = scenariosOf(pIsMode);
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const Constants::SCENARIO_NAME scenario = scenarios[i];
        engine::Button& button =
            engine::UiFactory::button("Mission " + std::to_string(static_cast<int>(scenario)), *list, CELL,
                                      texts.getString(LocalisationKeys::scenarioName(scenario)), TEXT_SIZE);
        const auto column = static_cast<float>(i % 2);
        const auto row = static_cast<float>(i / 2);
        auto& rect = rectOf(button);
        rect.setAnchors({0.5f, 1}, {0.5f, 1});
        rect.setAnchoredPosition({(column - 0.5f) * (CELL.x + GAP), -CELL.y / 2 - row * (CELL.y + GAP)});
        button.onClick.add([this, scenario] { choose(scenario); });
        buttons.push_back(&button);
        mValues.push_back(scenario);
    }
    if (!scenarios.empty()) {
        choose(scenarios.front());
    }
}

void ChooseMissionUI::choose(Constants::SCENARIO_NAME pScenario)
{
    mChosen = pScenario;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        highlight(*buttons[i], mValues[i] == pScenario);
    }
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    if (nameLabel) {
        nameLabel->setText(texts.getString(LocalisationKeys::scenarioName(pScenario)));
    }
    if (descriptionLabel) {
        descriptionLabel->setText(texts.getString(LocalisationKeys::scenarioDescription(pScenario)));
    }
    if (bestLabel) {
        const PlayerInfo& profile = PlayerInfo::Instance();
        bestLabel->setText(profile.isScenarioCompleted(pScenario) ? texts.getString("CHALLENGE_COMPLETED") : "");
    }
}
