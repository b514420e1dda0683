#include "screens/MissionUI.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "model/Scenario.h"
#include "platform/ui/Label.h"

#include <utility>

void MissionUI::init(const Scenario* pScenario, engine::Sprite pHeader)
{
    scenario = pScenario;
    header = std::move(pHeader);
    if (title && pScenario) {
        title->setText(LocalisationDatabase::Instance().getString(LocalisationKeys::scenarioName(pScenario->name)));
    }
}
