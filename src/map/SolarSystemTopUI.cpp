/*
 * Lays out the banner at the top of the map and fills it for either the player or one faction.
 * build creates the widgets once; the two display methods then write the texts and swap what
 * differs, the score for the player against the military figure and the relationship for a
 * faction. Both leave the banner alone while the log is displayed. The values are copied at the
 * moment of the call, so a later change shows only after another call.
 */
#include "map/SolarSystemTopUI.h"

#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "hud/LogUI.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "platform/core/GameObject.h"
#include "platform/render/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"

namespace {

constexpr engine::Vec2 BANNER_SIZE{700, 190};
constexpr engine::Vec2 PORTRAIT_SIZE{150, 150};
constexpr float TEXT = 24;
constexpr float TITLE = 32;
// A step not reached: white at a tenth of its strength. litSteps tells lit from unlit by this
// alpha, so it must stay at or below 0.5.
const engine::Color STEP_OFF{1, 1, 1, 0.1f};

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// A label that was never built is passed over, so the display methods need no check for each text.
void set(engine::Label* pLabel, const std::string& pText)
{
    if (pLabel) {
        pLabel->setText(pText);
    }
}

engine::Label& line(const char* pName, engine::Transform& pParent, engine::Vec2 pAt, float pSize = TEXT)
{
    engine::Label& label = engine::UiFactory::label(pName, pParent, {260, pSize + 8}, "", pSize);
    // The faction title carries size and color tags, which would show as plain text without this.
    label.setRichText(true);
    label.setAlignment(engine::HorizontalAlignment::LEFT, engine::VerticalAlignment::MIDDLE);
    // Anchored to the parent's top left corner, so positions count right from its left edge and,
    // being negative, down from its top.
    label.rectTransform().setAnchors({0, 1}, {0, 1});
    label.rectTransform().setAnchoredPosition(pAt);
    return label;
}

constexpr float ICON = 28;

// A figure: its icon at pLeft, its number right of it, at height pY from the top. The icon hides with it.
engine::Label& figure(const char* pName, engine::Transform& pParent, float pLeft, float pY, const std::string& pIcon)
{
    constexpr float GAP = 8;
    // The position is the label's centre, hence the 110, half its width of 220. With pLeft 200 the
    // centre is 200 + 28 + 8 + 110 = 346 and the text starts at 236.
    engine::Label& label = line(pName, pParent, {pLeft + ICON + GAP + 110, pY});
    label.rectTransform().setSizeDelta({220, TEXT + 8});
    engine::Image& icon =
        engine::UiFactory::image(std::string(pName) + "Icon", label.transform(), {ICON, ICON}, {.name = pIcon});
    icon.setPreserveAspect(true);
    icon.rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
    // Measured from the label's left edge: -8 - 14 = -22. For pLeft 200 that puts the icon's
    // centre at 214, so it covers 200 to 228 and starts exactly at pLeft.
    icon.rectTransform().setAnchoredPosition({-GAP - ICON * 0.5f, 0});
    return label;
}

}  // namespace

SolarSystemTopUI& SolarSystemTopUI::build(engine::Transform& pParent)
{
    // May be null; the banner is then built with empty sprite names, and its texts work all the
    // same.
    const PrefabSO* names = PrefabSO::current();
    engine::Sprite back{.name = names ? names->popupPanel : ""};
    // The 24 at each side keep their shape when the sliced panel is stretched to the banner's
    // size.
    back.border = {24, 24, 24, 24};
    engine::Image& panel = engine::UiFactory::image("SolarSystemTopUI", pParent, BANNER_SIZE, back);
    panel.setType(engine::Image::Type::SLICED);
    panel.rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    // Half the height plus 20: -115 leaves a gap of 20 above the banner.
    panel.rectTransform().setAnchoredPosition({0, -BANNER_SIZE.y * 0.5f - 20});
    auto& banner = panel.gameObject().addComponent<SolarSystemTopUI>();
    engine::Transform& at = panel.transform();
    banner.factionImageBg = &engine::UiFactory::image("PortraitBg", at, PORTRAIT_SIZE);
    banner.factionImageBg->rectTransform().setAnchors({0, 0.5f}, {0, 0.5f});
    banner.factionImageBg->rectTransform().setAnchoredPosition({PORTRAIT_SIZE.x * 0.5f + 20, 0});
    banner.factionImage = &engine::UiFactory::image("Portrait", banner.factionImageBg->transform(), PORTRAIT_SIZE);
    banner.factionImage->setPreserveAspect(true);
    // Right of the portrait, clear of the relationship gauge.
    banner.titleTxt = &line("Title", at, {200 + 170, -36}, TITLE);
    // 340 wide around a centre of 370, the title runs from 200, where the left column of figures
    // starts too, to 540.
    banner.titleTxt->rectTransform().setSizeDelta({340, TITLE + 8});
    engine::GameObject& figures = engine::UiFactory::node("Figures", at, BANNER_SIZE).gameObject();
    // Groups the figures, the log line and the relationship, but not portrait and title, so that
    // they can be switched as one.
    banner.factionInfo = &figures;
    engine::Transform& in = figures.transform();
    figures.getComponent<engine::RectTransform>()->stretch();
    using FIGURE = PrefabSO::MAP_FIGURE;
    const auto icon = [names](FIGURE pFigure) { return names ? names->mapFigureIconOf(pFigure) : std::string(); };
    banner.levelTxt = &figure("Level", in, 200, -72, icon(FIGURE::LEVEL));
    banner.colonyTxt = &figure("Colonies", in, 200, -104, icon(FIGURE::COLONIES));
    banner.populationTxt =
        &figure("Population", in, 200, -136, names ? names->homeResourceIconOf(0, true) : std::string());
    banner.researchTxt = &figure("Research", in, 450, -72, icon(FIGURE::RESEARCH));
    banner.scoreTxt = &figure("Score", in, 450, -104, names ? names->homeScoreIcon : std::string());
    banner.militaryTxt = &figure("Military", in, 450, -136, icon(FIGURE::MILITARY));
    banner.logUI = &line("Log", in, {190 + 260, -165}, 20);
    banner.logUI->rectTransform().setSizeDelta({520, 28});
    // The steps and the gauge stand in the score's place, which a faction's banner leaves empty.
    engine::GameObject& relationship = engine::UiFactory::node("Relationship", in, {240, 30}).gameObject();
    auto& relationshipRect = *relationship.getComponent<engine::RectTransform>();
    relationshipRect.setAnchors({0, 1}, {0, 1});
    // 240 wide from 450 on, at the same height of -104 as the score; the two must not be active
    // together.
    relationshipRect.setAnchoredPosition({450 + 120, -104});
    banner.relationshipGroup = &relationship;
    banner.relastionshipSlider = &engine::UiFactory::slider("Gauge", relationship.transform(), {96, 12});
    banner.relastionshipSlider->gameObject().getComponent<engine::RectTransform>()->setAnchoredPosition({52, 0});
    for (std::size_t i = 0; i < banner.relationShipImageActions.size(); ++i) {
        engine::Image& step =
            engine::UiFactory::image("Step", relationship.transform(), {24, 24}, {.name = icon(FIGURE::RELATIONSHIP)});
        // Steps are 24 wide and 26 apart, starting at the group's left edge: the first covers -120
        // to -96, the second -94 to -70. The gauge, centred at 52 and 96 wide, begins at 4.
        step.rectTransform().setAnchoredPosition({-108 + 26 * static_cast<float>(i), 0});
        banner.relationShipImageActions[i] = &step;
    }
    return banner;
}

void SolarSystemTopUI::SetDisplay(bool pValue)
{
    gameObject().setActive(pValue);
}

void SolarSystemTopUI::DisplayPlayer()
{
    // Nothing is touched until the log and the game have been checked, so a refused call leaves
    // the last display whole.
    if (!LogUI::Instance || LogUI::Instance->isDisplayed()) {
        return;
    }
    const GameInfo* game = GameInfo::Instance();
    if (!game) {
        return;
    }
    // From here on isFactionDisplayed answers false for every faction.
    faction = nullptr;
    if (factionInfo) {
        factionInfo->setActive(true);
    }
    if (relationshipGroup) {
        relationshipGroup->setActive(false);
    }
    if (scoreTxt) {
        scoreTxt->gameObject().setActive(true);
    }
    // The number picks both the name and the portrait: 2 would give the key FACTION_2 and the big
    // sprite of index 2.
    const int species = static_cast<int>(game->playerFaction);
    set(researchTxt, std::to_string(game->nbResearchAcquired));
    set(populationTxt, std::to_string(game->nbCiv));
    set(titleTxt, text("FACTION_" + std::to_string(species)));
    set(colonyTxt, std::to_string(game->colonizedPlanets.size()));
    set(levelTxt, std::to_string(game->AscensionLevel()));
    set(scoreTxt, std::to_string(game->getScore()));
    set(militaryTxt, "");
    // Hiding the label takes its icon along, since the icon is its child; an empty text alone
    // would leave the icon standing.
    if (militaryTxt) {
        militaryTxt->gameObject().setActive(false);
    }
    set(logUI, "");
    if (const PrefabSO* names = PrefabSO::current(); names && factionImage) {
        factionImage->setSprite(engine::Sprite{.name = names->bigSpriteFactionOf(species)});
    }
}

void SolarSystemTopUI::DisplayFaction(const Faction& pFaction)
{
    if (LogUI::Instance && LogUI::Instance->isDisplayed()) {
        return;
    }
    if (factionInfo) {
        factionInfo->setActive(true);
    }
    // Only the address is kept, for isFactionDisplayed to compare; nothing here reads through it
    // later.
    faction = &pFaction;
    const int species = static_cast<int>(pFaction.civType);
    set(titleTxt, text("FACTION_" + std::to_string(species)) + " <size=24><color=#FFFFFF66>" +
                      text(LocalisationKeys::relationshipName(Faction::relationshipName(pFaction.getRelationship()))) +
                      "</color></size>");
    set(colonyTxt, std::to_string(pFaction.listOfPlanets.size()));
    set(levelTxt, std::to_string(pFaction.level));
    // Makes room for the relationship group, which is switched on further down.
    if (scoreTxt) {
        scoreTxt->gameObject().setActive(false);
    }
    set(researchTxt, std::to_string(pFaction.techno));
    set(populationTxt, std::to_string(pFaction.population));
    set(militaryTxt, std::to_string(pFaction.military));
    if (militaryTxt) {
        militaryTxt->gameObject().setActive(true);
    }
    if (const PrefabSO* names = PrefabSO::current(); names && factionImage) {
        factionImage->setSprite(engine::Sprite{.name = names->bigSpriteFactionOf(species)});
    }
    set(logUI, pFaction.log);
    if (relastionshipSlider) {
        // The range goes in before the value, so that the value is placed on the satisfaction
        // scale. Setting it without notice keeps listeners of the slider from taking it for a
        // user's move.
        relastionshipSlider->setRange(static_cast<float>(Faction::SATISFACTION_MIN),
                                      static_cast<float>(Faction::SATISFACTION_MAX));
        relastionshipSlider->setValueWithoutNotify(static_cast<float>(pFaction.Satisfaction()));
    }
    if (relationshipGroup) {
        relationshipGroup->setActive(true);
    }
    // The relationship's number is the index of the last lit step: 0 lights one step, 2 lights
    // three.
    const int lit = static_cast<int>(pFaction.getRelationship());
    for (std::size_t i = 0; i < relationShipImageActions.size(); ++i) {
        if (relationShipImageActions[i]) {
            relationShipImageActions[i]->setColor(static_cast<int>(i) <= lit ? engine::Color::white() : STEP_OFF);
        }
    }
}

bool SolarSystemTopUI::isFactionDisplayed(const Faction& pFaction) const
{
    // Asks for the figure group's own flag, so hiding the whole banner with SetDisplay does not
    // change the answer.
    return faction == &pFaction && factionInfo && factionInfo->activeSelf();
}

int SolarSystemTopUI::litSteps() const
{
    int lit = 0;
    for (const engine::Image* step : relationShipImageActions) {
        // A null step counts as unlit. DisplayPlayer hides the steps without recolouring them, so
        // the count then still tells of the last faction shown.
        lit += step && step->color().a > 0.5f ? 1 : 0;
    }
    return lit;
}
