#pragma once
// The research screen: the researches this game offers as a grid of three per row, one row per ascension level
// from 2 up, a row opening when the player reaches its level; a research bought keeps its look whatever its row.
// A touch opens the detail popup, whose buy button spends science units. It also shows the player's science
// units and the price of the next research, and dims itself behind the popup. Its object is shown and hidden by
// the screen manager.

#include "data/ResearchSO.h"
#include "platform/core/Component.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Label;
class ScrollView;
class Transform;
}  // namespace engine

class AllResourcesText;
class PopupResearchInfo;
class ResearchButton;

class ResearchUI : public engine::Component {
public:
    // The screen over the whole of pOverlay, hidden.
    static ResearchUI& build(engine::Transform& pOverlay);

    static constexpr int BUTTONS_PER_ROW = ResearchSO::OFFERS_PER_LEVEL;
    static constexpr int FIRST_ROW_LEVEL = 2;
    // The screen's backdrop behind the popup, towards which it fades per frame, and the alpha at which it hides.
    static constexpr float BACKDROP_ALPHA = 0.8f;
    static constexpr float BACKDROP_FACTOR = 0.1f;
    static constexpr float BACKDROP_HIDDEN_ALPHA = 0.1f;

    // Whether the grid row of the button at that offer index is open.
    bool isUnlock(int pIndex) const;
    void updateButtonState(ResearchButton& pButton, Constants::RESEARCH_TYPES pType, bool pIsUnlock);
    void updateAllButtons();
    void updateBuyButton();
    void selectResearch(ResearchButton& pCurrentButton);
    void buyResearch();
    void BuyAscensionLevel();
    void updateBuyAscentionButton() {}

    ResearchButton* firstResearchButton = nullptr;
    AllResourcesText* scienceUnitText = nullptr;
    PopupResearchInfo* popupResearchInfo = nullptr;
    engine::Image* popupBackgroundImage = nullptr;
    AllResourcesText* scienceUnitCostText = nullptr;
    engine::Label* firstTxtLevelObject = nullptr;
    engine::ScrollView* scrollRect = nullptr;
    // In offer order; empty until the screen first starts.
    std::vector<ResearchButton*> allResearchButtons;
    ResearchButton* currentButton = nullptr;
    // Set by the game record when an ascension level is bought; cleared by updateAllButtons.
    bool displayNewLevel = false;

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void buildGrid();
    bool mBuilt = false;
};
