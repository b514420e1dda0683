/*
 * Maps an unbounded list position onto a scenario or a species and dresses the button with its
 * picture. The endless list calls ScrollCellIndex(), which wraps the position with missionAt() or
 * speciesAt() and stores the result as both index and action value. The carousel and its page
 * later read the choice from the button through those values.
 */
#include "screens/CarousselButton.h"

#include "data/AnimalsSO.h"
#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"
#include "model/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/CarousselMenu.h"

#include <string>

namespace {

// The % operator keeps the sign of its left side, so a position above the start needs the second
// step: -1 in base 5 gives -1, then 4.
int positiveMod(int pValue, int pBase)
{
    return ((pValue % pBase) + pBase) % pBase;
}

}  // namespace

void CarousselButton::awake()
{
    // A button or image already assigned is kept; the lookup fills just the gaps.
    if (!button) {
        button = gameObject().getComponent<engine::Button>();
    }
    if (!image) {
        image = gameObject().getComponent<engine::Image>();
    }
}

void CarousselButton::Init(int pIndex, int pActionValue, const std::string& pSprite)
{
    Init(pIndex, pActionValue);
    if (image) {
        image->setSprite({.name = pSprite});
        image->setColor(engine::Color::white());
    }
}

// Leaves the picture as it is, for a button whose image is set elsewhere.
void CarousselButton::Init(int pIndex, int pActionValue)
{
    index = pIndex;
    actionValue = pActionValue;
}

// The result is one ahead of the position: -1 gives the first entry and 0 the second. Challenges
// are numbered from NB_SCENARIO_MODE upwards, so their wrapped position is added to that base.
int CarousselButton::missionAt(int pIdx, bool pModeList)
{
    const int n = pIdx + 1;
    if (pModeList) {
        return positiveMod(n, Constants::NB_SCENARIO_MODE);
    }
    return Constants::NB_SCENARIO_MODE + positiveMod(n, Constants::NB_SCENARIO_CHALLENGE + 1);
}

int CarousselButton::speciesAt(int pIdx)
{
    const int position = positiveMod(pIdx + 1, Constants::NUMBER_OF_CIV_TYPE);
    const auto* hub = ScriptableObjectManager::Instance;
    // The table gives the display order of the species. Without it, or past its last row, the
    // position itself serves as the species number.
    if (hub && hub->animalsSo) {
        const auto rows = hub->animalsSo->getListOfAnimalStructByDisplayId();
        if (static_cast<std::size_t>(position) < rows.size()) {
            return static_cast<int>(rows[static_cast<std::size_t>(position)].civType);
        }
    }
    return position;
}

void CarousselButton::ScrollCellIndex(int pIdx)
{
    const PrefabSO* art = PrefabSO::current();
    switch (buttonType) {
    case BUTTON_TYPE::CIV: {
        const int species = speciesAt(pIdx);
        Init(species, species, art ? art->npcBodySpriteOf(static_cast<Constants::CIV_TYPES>(species)) : "");
        break;
    }
    case BUTTON_TYPE::MISSION: {
        // With no menu or no handler set, the cell is filled from the challenges.
        const bool modes = carousselMenu && carousselMenu->isModeList && carousselMenu->isModeList();
        const auto scenario = static_cast<Constants::SCENARIO_NAME>(missionAt(pIdx, modes));
        const bool completed = PlayerInfo::Instance().isScenarioCompleted(scenario);
        Init(static_cast<int>(scenario), static_cast<int>(scenario),
             art ? art->scenarioIconOf(scenario, completed) : "");
        break;
    }
    // An option cell keeps its values and picture; just its name below changes.
    case BUTTON_TYPE::OPTION:
        break;
    }
    gameObject().setName("Cell " + std::to_string(pIdx + 1));
}

float CarousselButton::getHeight() const
{
    const auto* rect = image ? image->gameObject().getComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0;
}
