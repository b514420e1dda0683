#pragma once
// The end-of-game screen: the result (a won or lost challenge, a finished mode, every civ dead) with its line of
// explanation, the final figures, a won challenge's rank slider sliding from the rank's base down to the days it
// took, and the game's history on a graph of four series. Its control goes back to the title.
//
// The screen opens at time scale 0, so the slider and the graph's late redraw run on real time.

#include "data/Constants.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

#include <array>

namespace engine {
class Button;
class Chart;
class GameObject;
class Image;
class Label;
class Slider;
class Toggle;
class Transform;
}  // namespace engine

class VictoryUI : public engine::Component {
public:
    // The screen's controls under pParent, stretched over it and hidden.
    static VictoryUI& build(engine::Transform& pParent);

    void DisplayVictory(int pScore, int pNbTurn, Constants::RANK pRank, Constants::VICTORY_OPTION pVictoryOption,
                        bool pAllCivAreDead);
    void UpdateGraph();
    void UpdateMaxYAxis(int pValue);
    void Continue();
    void BackToTitle();

    static constexpr float GRAPH_DELAY = 1;
    // Closer than this the slider has come to rest on its target.
    static constexpr float RANK_SETTLED = 0.05f;
    static constexpr int SERIES = 4;

    engine::Label* scoreTxt = nullptr;
    engine::Label* victoryOptionTxt = nullptr;
    engine::GameObject* buttonContinue = nullptr;
    engine::Button* buttonTitle = nullptr;
    engine::Label* nbTurnTxt = nullptr;
    engine::Label* ascentionLeveTxt = nullptr;
    engine::Label* populationTxt = nullptr;
    engine::Label* planetTxt = nullptr;
    engine::Label* researchTxt = nullptr;
    engine::Image* scenarioImage = nullptr;
    engine::Slider* rankSlider = nullptr;
    // The rank's badge, with its letter over it.
    engine::Image* rankImage = nullptr;
    engine::Label* rankLetter = nullptr;
    engine::Label* rankMin = nullptr;
    engine::Label* rankMax = nullptr;
    engine::Label* titleTxt = nullptr;
    engine::Sprite bgVictory;
    engine::Sprite bgGameOver;
    engine::Image* bgColor = nullptr;
    float targetRankValue = 0;
    Constants::RANK finalRank = Constants::RANK::D;
    Constants::RANK currentRank = Constants::RANK::D;
    engine::Chart* victoryGraph = nullptr;
    std::array<engine::Toggle*, SERIES> graphToggles{};
    float maxYAxis = 0;

protected:
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void showRank(Constants::RANK pRank);

    // Real seconds left before the graph's late redraw; below 0 when none is due.
    float mGraphDue = -1;
};
