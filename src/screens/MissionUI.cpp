/*
 * Fills the scenario card from a Scenario and passes the give-up control on to the game manager.
 * init stores the scenario that displayScenario later reads, so displayScenario does nothing until
 * init has been given one. The widgets are optional: each write tests its pointer first, so a card
 * may carry only some of them.
 */
#include "screens/MissionUI.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "game/GameManager.h"
#include "model/GameInfo.h"
#include "model/PlayerInfo.h"
#include "model/Scenario.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <string>
#include <utility>

namespace {

void write(engine::Label* pLabel, std::string pText)
{
    if (pLabel) {
        pLabel->setText(std::move(pText));
    }
}

void show(engine::Component* pPart, bool pShown)
{
    if (pPart) {
        pPart->gameObject().setActive(pShown);
    }
}

}  // namespace

void MissionUI::init(const Scenario* pScenario, engine::Sprite pHeaderSprite)
{
    scenario = pScenario;
    if (pScenario) {
        const LocalisationDatabase& texts = LocalisationDatabase::Instance();
        write(nameText, texts.getString(LocalisationKeys::scenarioName(pScenario->name)));
        write(descriptionText, texts.getString(LocalisationKeys::scenarioDescription(pScenario->name)));
        write(scoreText, texts.getString("PAUSE_BEST_SCORE") + " " +
                             std::to_string(PlayerInfo::Instance().getScenarioScore(pScenario->name)));
    }
    // A sprite without a name leaves the header picture as it was.
    if (headerImage && !pHeaderSprite.name.empty()) {
        headerImage->setSprite(std::move(pHeaderSprite));
    }
    const GameInfo* game = GameInfo::Instance();
    // With no game the victory counts as not reached, so the give-up control is shown; the two
    // controls always get opposite states.
    const bool won = game && game->hasReachedVictory();
    show(buttonGiveUp, !won);
    show(buttonDisplayVictory, won);
}

void MissionUI::displayScenario()
{
    if (!scenario) {
        return;
    }
    write(descriptionText,
          LocalisationDatabase::Instance().getString(LocalisationKeys::scenarioDescription(scenario->name)));
    write(planetNumberText, std::to_string(scenario->startingNbPlanet));
    const bool species = scenario->startCivType != Constants::CIV_TYPES::NONE;
    // A scenario without a starting species hides the picture rather than leaving the last one
    // standing.
    show(factionImage, species);
    if (factionImage && species) {
        const PrefabSO* art = PrefabSO::current();
        factionImage->setSprite({.name = art ? art->npcBodySpriteOf(scenario->startCivType) : std::string()});
    }
}

void MissionUI::GiveUp()
{
    if (GameManager* controller = GameManager::Instance) {
        controller->GiveUp();
    }
}
