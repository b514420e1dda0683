/*
 * Builds the game-over panel once with its labels, then fills in the changing ones on request.
 * build() writes the localised title and caption straight away, keeps pointers to the score and
 * reason labels on the component, and leaves the panel inactive. Init() later writes through those
 * two pointers and does not show the panel, so the caller has to activate it.
 */
#include "screens/GameOverUI.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/PlainLook.h"

#include <string>

namespace {

constexpr engine::Vec2 PANEL{600, 380};

// The width is the panel's less a border on both sides, so wrapped text such as a long reason
// stays inside the frame. The text starts empty and the caller sets it.
engine::Label& line(const char* pName, engine::Transform& pPanel, float pY, float pHeight, float pSize)
{
    engine::Label& label = engine::UiFactory::label(pName, pPanel, {PANEL.x - 2 * PANEL_BORDER, pHeight}, "", pSize);
    label.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    label.setWrap(true);
    rectOf(label).setAnchoredPosition({0, pY});
    return label;
}

}  // namespace

GameOverUI& GameOverUI::build(engine::Transform& pParent)
{
    engine::Image& look = panel("GameOverUI", pParent, PANEL);
    GameOverUI& gameOver = look.gameObject().addComponent<GameOverUI>();
    const LocalisationDatabase& texts = LocalisationDatabase::Instance();
    line("Title", look.transform(), 120, 70, 52).setText(texts.getString("game_over"));
    line("ScoreCaption", look.transform(), 55, 40, 26).setText(texts.getString("score"));
    gameOver.scoreTxt = &line("Score", look.transform(), 10, 60, 48);
    gameOver.whyGameOverTxt = &line("Why", look.transform(), -100, 120, 30);
    look.gameObject().setActive(false);
    return gameOver;
}

// Can run again for a later game, since both texts are replaced whole. The null checks cover a
// component that was added without build().
void GameOverUI::Init(int pScore, Constants::GAMEOVER_STATE pGameOverState)
{
    if (scoreTxt) {
        scoreTxt->setText(std::to_string(pScore));
    }
    if (whyGameOverTxt) {
        whyGameOverTxt->setText(
            LocalisationDatabase::Instance().getString(LocalisationKeys::gameOverReason(pGameOverState)));
    }
}
