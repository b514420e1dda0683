/*
 * Builds the end screen once, hidden, and fills it when a game ends. DisplayVictory writes the
 * figures, picks one of four outcomes and, for a won challenge, puts the rank slider at its
 * maximum with the turn count as its target. update() then takes over in real time: it draws the
 * graph after a short delay and moves the slider towards the target, with the rank following it
 * until the final rank is shown. The graph is also redrawn from GameInfo when the screen is
 * enabled and when a toggle changes.
 */
#include "screens/VictoryUI.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "game/GameManager.h"
#include "model/GameInfo.h"
#include "model/Scenario.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Chart.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFactory.h"
#include "screens/PlainLook.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::UiFactory;

// The width shared by the title, the figures, the graph and the row of toggles, which keeps their
// outer edges in line.
constexpr float WIDTH = 680;
constexpr float TITLE_SIZE = 56;
constexpr float TEXT_SIZE = 28;
constexpr float FIGURE_ROW = 52;
constexpr engine::Vec2 ICON{130, 130};
constexpr engine::Vec2 GRAPH{WIDTH, 400};
constexpr engine::Vec2 BUTTON{420, 88};
// Population, level, planets, research: told apart on the dark graph.
constexpr std::uint32_t SERIES_COLORS[VictoryUI::SERIES] = {0x7BE07B, 0xF2C230, 0x6FC3FF, 0xF29AB0};
// These name the chart's series and the toggles' nodes, while the keys below give the words shown.
// The colours, the names, the keys and the table in UpdateGraph share one order, and a change to
// one must be made in the others.
constexpr const char* SERIES_NAMES[VictoryUI::SERIES] = {"Population", "level", "Planet", "Research"};
constexpr const char* SERIES_KEYS[VictoryUI::SERIES] = {"END_POPULATION", "END_ASCENSION", "END_PLANETS",
                                                        "END_RESEARCH"};

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// Switches the part's whole object, with its children, and not just the component. A null part is
// ignored.
void show(engine::Component* pPart, bool pShown)
{
    if (pPart) {
        pPart->gameObject().setActive(pShown);
    }
}

void write(engine::Label* pLabel, const std::string& pText)
{
    if (pLabel) {
        pLabel->setText(pText);
    }
}

// Hung from the top of the screen at pY, centred across.
template <class Part>
Part& fromTop(Part& pPart, float pX, float pY)
{
    // The anchors are on the parent's top edge, so a pY further down is more negative.
    engine::RectTransform& rect = rectOf(pPart);
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.setAnchoredPosition({pX, pY});
    return pPart;
}

engine::Label& centred(const char* pName, engine::Transform& pParent, engine::Vec2 pSize, float pFontSize)
{
    engine::Label& label = UiFactory::label(pName, pParent, pSize, "", pFontSize);
    label.setAlignment(engine::HorizontalAlignment::CENTER, engine::VerticalAlignment::MIDDLE);
    return label;
}

// A figure's caption on the left of its cell and its value on the right; the value label is returned.
engine::Label& figure(engine::Transform& pParent, const char* pName, std::string_view pKey, int pIndex)
{
    // A cell is 680 / 2 - 10 = 330 wide, and its centre lies at 175 to either side, which leaves
    // 20 between the two columns.
    const float cell = WIDTH / 2 - 10;
    const float x = (pIndex % 2 == 0 ? -1.f : 1.f) * (cell / 2 + 10);
    // The whole-number division pairs the figures: 0 and 1 share the row at -430, 2 and 3 the one
    // at -482, 4 and 5 the one at -534.
    const float y = -430 - static_cast<float>(pIndex / 2) * FIGURE_ROW;
    engine::Label& caption = fromTop(
        UiFactory::label(std::string(pName) + "Caption", pParent, {cell, FIGURE_ROW}, text(pKey), TEXT_SIZE), x, y);
    caption.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    // The value fills the same rectangle as its caption. They stay apart because one is aligned to
    // the left and the other to the right.
    engine::Label& value = fromTop(UiFactory::label(pName, pParent, {cell, FIGURE_ROW}, "", TEXT_SIZE), x, y);
    value.setAlignment(engine::HorizontalAlignment::RIGHT, engine::VerticalAlignment::MIDDLE);
    return value;
}

// A slider end label: written without decimals when whole.
std::string bound(float pValue)
{
    return engine::Chart::tickText(pValue);
}

// Cuts towards zero: 12.9 becomes 12, so a turn counts once it is fully reached.
int truncated(float pValue)
{
    return static_cast<int>(std::trunc(pValue));
}

}  // namespace

VictoryUI& VictoryUI::build(engine::Transform& pParent)
{
    engine::RectTransform& root = UiFactory::node("VictoryUI", pParent);
    root.stretch();
    VictoryUI& screen = root.gameObject().addComponent<VictoryUI>();
    engine::Transform& at = root.transform();
    // Both backgrounds are looked up now and kept, so that DisplayVictory merely has to swap the
    // sprite.
    screen.bgVictory = {.name = PrefabSO::currentPicture(&PrefabSO::victoryBackground)};
    screen.bgGameOver = {.name = PrefabSO::currentPicture(&PrefabSO::gameOverBackground)};
    screen.bgColor = &UiFactory::image("Background", at, {}, screen.bgVictory);
    screen.bgColor->rectTransform().stretch();

    screen.titleTxt = &fromTop(centred("Title", at, {WIDTH, 80}, TITLE_SIZE), 0, -110);
    screen.victoryOptionTxt = &fromTop(centred("VictoryOption", at, {WIDTH, 84}, TEXT_SIZE), 0, -190);
    screen.victoryOptionTxt->setWrap(true);

    // -340 + 65 = -275 puts the icon's left edge on the edge of WIDTH. The rank's badge mirrors it
    // on the right.
    screen.scenarioImage = &fromTop(UiFactory::image("ScenarioImage", at, ICON), -WIDTH / 2 + ICON.x / 2, -310);
    screen.scenarioImage->setPreserveAspect(true);
    screen.rankSlider = &fromTop(UiFactory::slider("RankSlider", at, {300, 22}), 10, -300);
    // The slider shows; the player does not drag it.
    screen.rankSlider->setInteractable(false);
    screen.rankMin = &fromTop(centred("RankMin", screen.rankSlider->transform(), {100, 40}, TEXT_SIZE), 0, 0);
    // Replaces the anchors that fromTop has just set: the label belongs to the slider's lower left
    // corner, and the one for the maximum to the lower right, each 28 below the slider.
    rectOf(*screen.rankMin).setAnchors({0, 0}, {0, 0});
    rectOf(*screen.rankMin).setAnchoredPosition({0, -28});
    screen.rankMax = &fromTop(centred("RankMax", screen.rankSlider->transform(), {100, 40}, TEXT_SIZE), 0, 0);
    rectOf(*screen.rankMax).setAnchors({1, 0}, {1, 0});
    rectOf(*screen.rankMax).setAnchoredPosition({0, -28});
    screen.rankImage =
        &fromTop(UiFactory::image("RankImage", at, ICON, {.name = PrefabSO::currentPicture(&PrefabSO::rankBadge)}),
                 WIDTH / 2 - ICON.x / 2, -310);
    screen.rankLetter = &centred("Rank", screen.rankImage->transform(), ICON, 72);
    // The letter covers the whole badge and is a child of it, so hiding the badge hides the letter
    // too.
    screen.rankLetter->rectTransform().stretch();

    screen.scoreTxt = &figure(at, "Score", "score", 0);
    screen.nbTurnTxt = &figure(at, "Days", "END_DAYS", 1);
    screen.ascentionLeveTxt = &figure(at, "Ascension", "END_ASCENSION", 2);
    screen.populationTxt = &figure(at, "Population", "END_POPULATION", 3);
    screen.planetTxt = &figure(at, "Planets", "END_PLANETS", 4);
    screen.researchTxt = &figure(at, "Research", "END_RESEARCH", 5);

    // Half the graph's height is taken off because the position is that of its middle: it reaches
    // from 640 to 1040 below the top.
    screen.victoryGraph = &fromTop(UiFactory::chart("VictoryGraph", at, GRAPH), 0, -640 - GRAPH.y / 2);
    screen.victoryGraph->setShowLegend(false);
    screen.victoryGraph->setLabelSize(20);
    for (int series = 0; series < SERIES; ++series) {
        const auto index = static_cast<std::size_t>(series);
        screen.victoryGraph->addSeries(SERIES_NAMES[index], engine::Color::hex(SERIES_COLORS[index]));
        // The four centres fall at -255, -85, 85 and 255. Each toggle is 170 - 4 = 166 wide.
        const float x = (static_cast<float>(series) - 1.5f) * (WIDTH / SERIES);
        engine::Toggle& toggle = fromTop(UiFactory::toggle(std::string(SERIES_NAMES[index]) + "Toggle", at,
                                                           {WIDTH / SERIES - 4, 40}, text(SERIES_KEYS[index]), 18),
                                         x, -640 - GRAPH.y - 40);
        engine::Transform* box = toggle.transform().find("Background");
        // The check mark takes the colour of its series and so serves as the legend, which the
        // chart itself has switched off.
        if (engine::Transform* mark = box ? box->find("Checkmark") : nullptr) {
            mark->gameObject().getComponent<engine::Image>()->setColor(engine::Color::hex(SERIES_COLORS[index]));
        }
        toggle.setIsOnWithoutNotify(true);
        // The new state is not passed on, because UpdateGraph reads each toggle again and has to
        // work out the height of the axis from all of them.
        toggle.onValueChanged.add([&screen](bool) { screen.UpdateGraph(); });
        screen.graphToggles[index] = &toggle;
    }

    engine::Button& title = UiFactory::button("BackToTitle", at, BUTTON, text("PAUSE_BACK_TO_TITLE"), TEXT_SIZE * 1.2f);
    rectOf(title).setAnchors({0.5f, 0}, {0.5f, 0});
    rectOf(title).setAnchoredPosition({0, BUTTON.y});
    title.onClick.add([&screen] { screen.BackToTitle(); });
    screen.buttonTitle = &title;
    engine::Button& resume = UiFactory::button("Continue", at, BUTTON, text("TITLE_CONTINUE"), TEXT_SIZE * 1.2f);
    rectOf(resume).setAnchors({0.5f, 0}, {0.5f, 0});
    // The centre is at 88 * 2.3 = 202.4 above the bottom edge and the other button's at 88, which
    // leaves 26.4 between them.
    rectOf(resume).setAnchoredPosition({0, BUTTON.y * 2.3f});
    resume.onClick.add([&screen] { screen.Continue(); });
    screen.buttonContinue = &resume.gameObject();
    // Hidden until other code activates it. DisplayVictory fills the screen but does not show it.
    root.gameObject().setActive(false);
    return screen;
}

// A negative pNbTurn stands for a game that was not won; otherwise it is the number of turns
// taken, which the rank slider runs to. Without a GameInfo the figures taken from it read 0.
void VictoryUI::DisplayVictory(int pScore, int pNbTurn, Constants::RANK pRank, Constants::VICTORY_OPTION,
                               bool pAllCivAreDead)
{
    const GameInfo* game = GameInfo::Instance();
    write(scoreTxt, std::to_string(pScore));
    write(ascentionLeveTxt, std::to_string(game ? game->AscensionLevel() : 0));
    write(populationTxt, std::to_string(game ? game->nbCiv : 0));
    write(planetTxt, std::to_string(game ? game->colonizedPlanets.size() : 0));
    write(researchTxt, std::to_string(game ? game->nbResearchAcquired : 0));
    write(nbTurnTxt, std::to_string(pNbTurn));
    // Hidden first, and shown again by the won challenge alone. The code for the badge further
    // down reads the slider's state as the sign of such a win.
    show(rankSlider, false);
    finalRank = pRank;

    if (victoryGraph) {
        // The extra day keeps the axis from having no length: a game that ended on day 0 runs from
        // 0 to 1.
        victoryGraph->setXAxis(0, static_cast<float>((game ? game->nbDaysElapsed : 0) + 1));
    }
    // Starts the countdown in update(), which draws the graph when it runs out.
    mGraphDue = GRAPH_DELAY;

    const Scenario* scenario = game ? game->CurrentVictoryScenario() : nullptr;
    const auto paint = [this](const engine::Sprite& pBackground) {
        if (bgColor) {
            bgColor->setSprite(pBackground);
        }
    };
    bool completed = false;
    // This test has to come first: a population that has died out is a game over whatever the
    // scenario. A count of -1 with people still alive goes on to the tests below.
    if (pAllCivAreDead || (pNbTurn == -1 && game && game->nbCiv == 0)) {
        paint(bgGameOver);
        write(titleTxt, text("game_over"));
        write(victoryOptionTxt, text(LocalisationKeys::gameOverReason(Constants::GAMEOVER_STATE::NO_MORE_CIV)));
        show(victoryOptionTxt, true);
    } else if (scenario && scenario->modeType) {
        // A mode is finished, not won or lost, so it gets no rank. The line under the title is
        // shown for the tutorial alone.
        completed = true;
        write(titleTxt, text("GAME_FINISH"));
        const bool tutorial = scenario->name == Constants::SCENARIO_NAME::TUTORIAL;
        write(victoryOptionTxt, tutorial ? text("VICTORY_TEXT_TUTO") : std::string());
        show(victoryOptionTxt, tutorial);
    } else if (pNbTurn < 0) {
        // Any negative count left at this point is a lost challenge.
        paint(bgGameOver);
        write(titleTxt, text("CHALLENGE_LOST"));
        write(victoryOptionTxt, text("VICTORY_FAILED"));
        show(victoryOptionTxt, true);
    } else {
        completed = true;
        paint(bgVictory);
        write(titleTxt, text("CHALLENGE_COMPLETED"));
        write(victoryOptionTxt, scenario ? text(LocalisationKeys::scenarioVictory(scenario->name)) : std::string());
        show(victoryOptionTxt, true);
        show(rankSlider, true);
        // Without a scenario the base is 0, and the text under the title is empty.
        const int base = scenario ? scenario->rankTurnBase : 0;
        if (rankSlider) {
            rankSlider->setRange(static_cast<float>(Constants::getMinTurnRank(base)), static_cast<float>(base));
            // The slider starts at the slow end of its scale, so the player sees the rank change
            // as it moves down to the turns taken.
            rankSlider->setValueWithoutNotify(rankSlider->maxValue());
            write(rankMin, "-" + bound(rankSlider->minValue()));
            write(rankMax, "+" + bound(rankSlider->maxValue()));
        }
        // Kept as it is, even outside the slider's range; update() brings it back to the nearer
        // end once the slider has come to rest.
        targetRankValue = static_cast<float>(pNbTurn);
    }
    // The scenario's icon: its completed form for a finished mode or a completed challenge.
    const PrefabSO* art = PrefabSO::current();
    // Left empty without art or without a scenario, and the image is then hidden below.
    const std::string icon = art && scenario ? art->scenarioIconOf(scenario->name, completed) : std::string();
    if (scenarioImage) {
        scenarioImage->setSprite({.name = icon});
    }
    show(scenarioImage, !icon.empty());
    // The rank's badge belongs to a won challenge; its slider brings it to life.
    show(rankImage, rankSlider && rankSlider->gameObject().activeSelf());
    if (rankSlider && rankSlider->gameObject().activeSelf()) {
        // Gives the badge its rank for the starting position, so that it is not blank or left from
        // an earlier game before the first update().
        showRank(Constants::getRank(truncated(rankSlider->maxValue()), truncated(rankSlider->value())));
    }
    if (buttonContinue) {
        // Hidden at each display, so code that wants to offer going on has to show the button
        // after this call.
        buttonContinue->setActive(false);
    }
}

// The history may have grown while the screen was hidden, so each showing draws it again.
void VictoryUI::onEnable()
{
    UpdateGraph();
}

void VictoryUI::start()
{
    UpdateGraph();
}

void VictoryUI::update()
{
    // Real time: the game is stopped under the end screen.
    const float step = engine::Time::unscaledDeltaTime();
    // A value below 0 means that no drawing is due. The countdown crosses 0 once, for example from
    // 0.01 to -0.006 in a step of 0.016, draws the graph then and stays idle until the next
    // DisplayVictory.
    if (mGraphDue >= 0) {
        mGraphDue -= step;
        if (mGraphDue < 0) {
            UpdateGraph();
        }
    }
    // The exact comparison of floats works because the end of the movement below sets the value
    // and the target to the same number. From then on each frame leaves here.
    if (!rankSlider || !rankSlider->gameObject().activeSelf() || rankSlider->value() == targetRankValue) {
        return;
    }
    // Covers a share of the distance that is left, about a sixtieth in a frame of 1/60 second. The
    // slider slows down as it nears the target and would not land on it by itself, hence the
    // threshold below.
    rankSlider->setValueWithoutNotify(engine::lerp(rankSlider->value(), targetRankValue, step));
    // The place where the slider can really stop. With a scale from 20 to 40 and a win in 5 turns
    // it is 20, and measuring the distance to 5 would keep the movement from ever ending.
    const float resting = std::clamp(targetRankValue, rankSlider->minValue(), rankSlider->maxValue());
    if (std::abs(rankSlider->value() - resting) < RANK_SETTLED) {
        // At rest, on the target or held at an end of the scale: the rank passed in, which a win faster than
        // the scale reaches would otherwise never show.
        targetRankValue = resting;
        rankSlider->setValueWithoutNotify(resting);
        showRank(finalRank);
        return;
    }
    // On the way the rank is worked out from the slider's whole turns, so letter and badge change
    // as it passes each limit.
    showRank(Constants::getRank(truncated(rankSlider->maxValue()), truncated(rankSlider->value())));
}

// Used for the ranks passed on the way and for the final one. The letter is written in either
// case, but it is shown only when the art has no badge for this rank, as it would otherwise lie
// over it.
void VictoryUI::showRank(Constants::RANK pRank)
{
    currentRank = pRank;
    write(rankLetter, std::string(Constants::toName(pRank)));
    // The rank's own badge where the art has it, else the plain badge with its letter.
    const PrefabSO* art = PrefabSO::current();
    const std::string badge = art ? art->rankIconOf(pRank) : std::string();
    if (rankImage && !badge.empty()) {
        rankImage->setSprite({.name = badge});
    }
    show(rankLetter, badge.empty());
}

// Can only raise the maximum, so UpdateGraph has to set it back to 0 before it goes through the
// series.
void VictoryUI::UpdateMaxYAxis(int pValue)
{
    maxYAxis = std::max(maxYAxis, static_cast<float>(pValue));
}

void VictoryUI::UpdateGraph()
{
    // Starting from 0 lets the axis shrink again when the highest series is switched off.
    maxYAxis = 0;
    const GameInfo* game = GameInfo::Instance();
    if (!victoryGraph || !game) {
        return;
    }
    // The search starts at 0, so an empty history gives 0. A peak of 340.2 gives 340.
    const auto highest = [](const std::vector<engine::Vec2>& pHistory) {
        float top = 0;
        for (const engine::Vec2& point : pHistory) {
            top = std::max(top, point.y);
        }
        return truncated(top);
    };
    // The present figure sets the height of the axis. When population or planets have fallen to 0,
    // the peak of their history takes its place, so that a lost game still has a scale. Research
    // without any result counts as 2.
    const int planets = static_cast<int>(game->colonizedPlanets.size());
    // The points are pointers into the running GameInfo, good for the length of this call.
    const struct {
        const std::vector<engine::Vec2>* points;
        int candidate;
    } series[SERIES] = {
        {&game->populationByCycle, game->nbCiv > 0 ? game->nbCiv : highest(game->populationByCycle)},
        {&game->ascentionLevelByCycle, game->AscensionLevel()},
        {&game->nbPlanetByCycle, planets > 0 ? planets : highest(game->nbPlanetByCycle)},
        {&game->nbResearchByCycle, game->nbResearchAcquired > 0 ? game->nbResearchAcquired : 2},
    };
    for (int index = 0; index < SERIES; ++index) {
        const auto at = static_cast<std::size_t>(index);
        const engine::Toggle* toggle = graphToggles[at];
        // A toggle that does not exist counts as on. A series switched off loses its points and
        // has no say in the height of the axis.
        if (toggle && !toggle->isOn()) {
            victoryGraph->clearPoints(index);
            continue;
        }
        victoryGraph->setPoints(index, *series[at].points);
        UpdateMaxYAxis(series[at].candidate);
    }
    // Set after the loop, when each visible series has had its say.
    victoryGraph->setYAxis(0, maxYAxis);
}

void VictoryUI::Continue()
{
    if (GameManager* controller = GameManager::Instance) {
        controller->Continue();
    }
    // The screen closes even when there is no manager to go on with the game.
    gameObject().setActive(false);
}

// Leaves the screen as it is and hands over to the manager; without one, nothing happens.
void VictoryUI::BackToTitle()
{
    if (GameManager* controller = GameManager::Instance) {
        controller->restart();
    }
}
