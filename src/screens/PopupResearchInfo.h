#pragma once
// The research screen's detail popup: it grows out of the touched research and moves to the middle of the
// screen with the research's name, next level, description and icon, and a buy button when it can be bought.
// Refused while another popup holds the input; the back key closes it before anything under it hears the key.

#include "data/ResearchSO.h"
#include "platform/core/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class PopupResearchInfo : public engine::Component {
public:
    static constexpr float OPEN_DELAY = 0.2f;
    static constexpr float OPEN_SECONDS = 0.5f;
    static constexpr float CLOSE_SECONDS = 0.5f;

    void display(const ResearchSO::ResearchStruct& pRow);
    void initDisplay();
    void hide();
    // The end of closing: the lock back, the popup hidden.
    void desactive();
    void BuyAscensionLevel();

    engine::Button* buyResearchButton = nullptr;
    engine::Label* titleText = nullptr;
    engine::Label* levelText = nullptr;
    engine::Label* descriptionText = nullptr;
    engine::Image* iconImage = nullptr;

protected:
    void update() override;
    void onDestroy() override;
};
