/*
 * Builds three hidden panels under one stretched root and fills them on request. The achievement
 * and leaderboard rows are made once as empty labels, and each display call rewrites their text
 * from the map it is given, so figures are as fresh as the last call. Every display call hides all
 * three panels before it opens its own, which keeps at most one open that way. The per-frame
 * update closes them with the panel that opened them and keeps the caption of the empty games list
 * in step with the list.
 */
#include "screens/ServicesPanelsUI.h"

#include "data/GameServicesSettings.h"
#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "game/ButtonMoreGame.h"
#include "game/MoreGames.h"
#include "platform/core/GameObject.h"
#include "platform/pool/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "screens/PlainLook.h"

#include <cmath>
#include <string>

namespace {

using engine::UiFactory;

constexpr engine::Vec2 SIZE{660, 1000};
constexpr float TITLE_SIZE = 40;
constexpr float TEXT_SIZE = 26;
constexpr float ROW_HEIGHT = 52;
constexpr engine::Vec2 GAME_BUTTON{280, 120};

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// The scenarios that have a leaderboard, in the settings' order.
const Constants::SCENARIO_NAME LEADERBOARDS[] = {Constants::SCENARIO_NAME::RAPID, Constants::SCENARIO_NAME::CLASSIC,
                                                 Constants::SCENARIO_NAME::BUILDER};

// Makes a titled panel with a close button and leaves it inactive, so a panel appears only when a
// display call activates it.
engine::GameObject& servicePanel(const char* pName, engine::Transform& pParent, std::string_view pTitle)
{
    engine::Image& back = panel(pName, pParent, SIZE);
    // Below the title's row of service buttons, above its back bar.
    back.rectTransform().setAnchoredPosition({0, -20});
    engine::GameObject& object = back.gameObject();
    plainLabel("Title", back.transform(), {520, 70}, {0, SIZE.y / 2 - 60}, TITLE_SIZE).setText(text(pTitle));
    engine::Button& close = UiFactory::button("Close", back.transform(), {72, 72}, "\u00D7", TITLE_SIZE);
    rectOf(close).setAnchors({1, 1}, {1, 1});
    rectOf(close).setAnchoredPosition({-54, -54});
    // The capture refers to the panel's own object, which is also the parent of the button, not to
    // a local that ends with this function.
    close.onClick.add([&object] { object.setActive(false); });
    object.setActive(false);
    return object;
}

// The labels are made without text; the display calls write it. The caller keeps the pointers in
// row order, since the row number is what links a label to its entry.
std::vector<engine::Label*> rows(engine::GameObject& pPanel, std::size_t pCount)
{
    std::vector<engine::Label*> made;
    for (std::size_t row = 0; row < pCount; ++row) {
        // Measured from the panel's centre: with a height of 1000 the first row lies at 500 - 140
        // = 360, the second at 308, the third at 256.
        const float y = SIZE.y / 2 - 140 - static_cast<float>(row) * ROW_HEIGHT;
        made.push_back(&plainLabel("Row", pPanel.transform(), {SIZE.x - 80, ROW_HEIGHT}, {0, y}, TEXT_SIZE,
                                   engine::HorizontalAlignment::LEFT));
    }
    return made;
}

void buildGameButton(engine::GameObject& pObject)
{
    pObject.addComponent<engine::RectTransform>().setSizeDelta(GAME_BUTTON);
    engine::Image& face = pObject.addComponent<engine::Image>();
    face.setColor(engine::Color::hex(UiFactory::CONTROL));
    pObject.addComponent<engine::Button>();
    pObject.addComponent<ButtonMoreGame>();
}

}  // namespace

void ServicesPanelsUI::defineGameButton()
{
    // Templates are looked up by name and outlast one build, so a second call finds the name taken
    // and adds nothing.
    if (!engine::Templates::has("ButtonMoreGame")) {
        engine::Templates::add("ButtonMoreGame", &buildGameButton);
    }
}

ServicesPanelsUI& ServicesPanelsUI::build(engine::Transform& pParent)
{
    engine::RectTransform& root = UiFactory::node("ServicesPanels", pParent);
    root.stretch();
    ServicesPanelsUI& panels = root.gameObject().addComponent<ServicesPanelsUI>();

    panels.achievementsPanel = &servicePanel("Achievements", root.transform(), "SERVICES_ACHIEVEMENTS");
    // One row fewer than the enumeration has members, because NONE gets no row;
    // displayAchievements skips it in the same way.
    panels.achievementRows = rows(*panels.achievementsPanel, Constants::ACHIEVEMENTS_MEMBER_COUNT - 1);
    panels.leaderboardsPanel = &servicePanel("Leaderboards", root.transform(), "SERVICES_LEADERBOARDS");
    panels.leaderboardRows = rows(*panels.leaderboardsPanel, std::size(LEADERBOARDS));

    panels.moreGamesPanel = &servicePanel("MoreGames", root.transform(), "SERVICES_MORE_GAMES");
    engine::Label& empty = plainLabel("Caption", panels.moreGamesPanel->transform(), {SIZE.x - 80, ROW_HEIGHT * 2},
                                      {0, SIZE.y / 2 - 150}, TEXT_SIZE);
    empty.setWrap(true);
    empty.setText(text("SERVICES_NO_GAMES"));
    panels.noGamesCaption = &empty.gameObject();
    defineGameButton();
    engine::RectTransform& list = UiFactory::node("List", panels.moreGamesPanel->transform(), {SIZE.x - 60, 800});
    list.setAnchoredPosition({0, -80});
    auto& grid = list.gameObject().addComponent<engine::GridLayoutGroup>();
    // Two cells of 280 and a gap of 20 take 580 across, which fits the list's width of 600.
    grid.setCellSize(GAME_BUTTON);
    grid.setSpacing({20, 20});
    grid.setConstraint(engine::GridLayoutGroup::Constraint::FIXED_COLUMN_COUNT, 2);
    // Under the hidden panel: its list is asked for only when the panel first opens.
    panels.moreGames = &list.gameObject().addComponent<MoreGames>();
    return panels;
}

void ServicesPanelsUI::update()
{
    // The panels are not closed by the opener's own hiding, so it is checked every frame.
    // activeInHierarchy also catches an opener that vanishes because one of its parents was
    // hidden.
    if (hideWith && !hideWith->activeInHierarchy() && isShown()) {
        hideAll();
    }
    // Until a game of the list has its button (an unreachable list never has one).
    if (noGamesCaption && moreGames && moreGamesPanel && moreGamesPanel->activeSelf()) {
        noGamesCaption->setActive(moreGames->transform().childCount() == 0);
    }
}

// Also the first step of each display call; a panel pointer that was never set is skipped.
void ServicesPanelsUI::hideAll()
{
    for (engine::GameObject* panel : {achievementsPanel, leaderboardsPanel, moreGamesPanel}) {
        if (panel) {
            panel->setActive(false);
        }
    }
}

bool ServicesPanelsUI::isShown() const
{
    // Looks at each panel's own switch, not at its parents, so a panel left open under a hidden
    // root still counts as shown.
    for (const engine::GameObject* panel : {achievementsPanel, leaderboardsPanel, moreGamesPanel}) {
        if (panel && panel->activeSelf()) {
            return true;
        }
    }
    return false;
}

void ServicesPanelsUI::displayAchievements(const std::map<std::string, double>& pProgress)
{
    hideAll();
    std::size_t row = 0;
    for (const auto& achievement : Constants::members<Constants::ACHIEVEMENTS>()) {
        // The row index moves on only for an achievement that is written, so skipping NONE leaves
        // no gap. The size check keeps the index inside the labels that were built.
        if (achievement.value == Constants::ACHIEVEMENTS::NONE || row >= achievementRows.size()) {
            continue;
        }
        // An achievement absent from the map counts as 0% instead of leaving its row blank.
        const auto held = pProgress.find(GameServicesSettings::achievementId(achievement.value));
        const double progress = held == pProgress.end() ? 0 : held->second;
        // The figure is rounded down so that it agrees with the colour: 99.7 reads 99% and stays
        // plain, while 100 or more turns green.
        const bool done = progress >= 100;
        achievementRows[row++]->setText(
            std::string(done ? "<color=#00FF00>" : "") + text("ACHIEVEMENT_" + std::string(achievement.name)) + "  " +
            std::to_string(static_cast<int>(std::floor(progress))) + "%" + (done ? "</color>" : ""));
    }
    if (achievementsPanel) {
        achievementsPanel->setActive(true);
    }
}

void ServicesPanelsUI::displayLeaderboards(const std::map<std::string, std::int64_t>& pScores)
{
    hideAll();
    // Bounded by both lists, so a component whose rows were never built writes nothing.
    for (std::size_t row = 0; row < leaderboardRows.size() && row < std::size(LEADERBOARDS); ++row) {
        // A scenario without a score shows "-", which keeps it apart from a real score of 0.
        const auto held = pScores.find(GameServicesSettings::leaderboardId(LEADERBOARDS[row]));
        leaderboardRows[row]->setText(text(LocalisationKeys::scenarioName(LEADERBOARDS[row])) + "  " +
                                      (held == pScores.end() ? "-" : std::to_string(held->second)));
    }
    if (leaderboardsPanel) {
        leaderboardsPanel->setActive(true);
    }
}

void ServicesPanelsUI::displayMoreGames()
{
    hideAll();
    if (moreGamesPanel) {
        moreGamesPanel->setActive(true);
    }
}
