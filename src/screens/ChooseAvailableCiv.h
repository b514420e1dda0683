#pragma once
// The start-team page beside the species page: every species as a button, a deck of as many slots as the starting
// ship has seats, the details of a species in PopupChooseFaction (whose choose button fills the current slot), and
// the team's combined starting resources and average food and ascension. The first planet's species are kept equal
// to the deck's, and the deck's first species is the player's: the page applies its team whenever it is shown.

#include "data/Constants.h"
#include "model/Resource.h"
#include "platform/core/Component.h"

#include <vector>

namespace engine {
class Button;
class Label;
class Transform;
}  // namespace engine

class AllResourcesText;
class ChooseStartTeamBt;
class PopupChooseFaction;

class ChooseAvailableCiv : public engine::Component {
public:
    // The page and its popup under pParent, hidden.
    static ChooseAvailableCiv& build(engine::Transform& pParent);

    // The species buttons in display order; the first slot current.
    void init();
    // The first planet and the player's species follow the deck; the texts follow the team.
    void UpdateDeck();
    void selectCiv(Constants::CIV_TYPES pCivType, bool pInit = false);
    // The current slot takes the species, and the next slot becomes the current one.
    void ChooseCiv(Constants::CIV_TYPES pCivType);
    void incrementDeckIndex();
    // The slot is emptied and becomes the current one.
    void RemoveCiv(ChooseStartTeamBt& pButton);
    bool civIsOnDeck(Constants::CIV_TYPES pCivType) const;
    void enableSelectCiv() { canSelectCiv = true; }

    // The team in deck order, empty slots left out.
    std::vector<Constants::CIV_TYPES> team() const;
    // What the texts show: the team's loadout (a type once, its quantities added) and its averages, 0 for none.
    const std::vector<Resource>& teamLoadout() const { return mLoadout; }
    float averageFood() const { return mAverageFood; }
    float averageAscension() const { return mAverageAscension; }

    std::vector<ChooseStartTeamBt*> speciesButtons;
    std::vector<ChooseStartTeamBt*> civDeck;
    engine::Label* civNameText = nullptr;
    PopupChooseFaction* popupChooseFaction = nullptr;
    AllResourcesText* loadout = nullptr;
    AllResourcesText* foodPerCycle = nullptr;
    AllResourcesText* ascentionPerCycle = nullptr;
    engine::Label* researches = nullptr;
    // Starts the game with the team; usable while the team has a species.
    engine::Button* startButton = nullptr;
    int currentIndex = 0;
    // The slots in use: no more than the starting ship's seats.
    int deckSize = 0;
    bool canSelectCiv = true;

protected:
    void onEnable() override;

private:
    bool mInitialised = false;
    std::vector<Resource> mLoadout;
    float mAverageFood = 0;
    float mAverageAscension = 0;
};
