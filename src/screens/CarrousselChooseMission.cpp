/*
 * Shows the chosen scenario on a card and lets the player edit the custom one before launch. A
 * choice comes from a carousel button through UpdateContent() or from a mode toggle through
 * UpdateMenu(), and both end in changeCurrentMission(), which fills the labels, objectives and
 * controls. The Update methods write the controls' values into the custom scenario;
 * changeCurrentMission() calls them too, with isInit false to keep them silent. The loadout and
 * random distance switches just set flags, which LaunchCurrentScenario() turns into resources and
 * a distance before it calls onLaunch.
 */
#include "screens/CarrousselChooseMission.h"

#include "data/ConstantsSO.h"
#include "data/LocalisationDatabase.h"
#include "data/LocalisationKeys.h"
#include "data/PrefabSO.h"
#include "data/ScenarioSO.h"
#include "data/ScriptableObjectManager.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "hud/AllResourcesText.h"
#include "hud/ObjectiveInfo.h"
#include "model/Planet.h"
#include "model/PlayerInfo.h"
#include "model/Scenario.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EndlessList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/CarousselButton.h"
#include "screens/CarousselMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using SCENARIO = Constants::SCENARIO_NAME;

// The card's corners keep their size however tall it is.
constexpr float CARD_BORDER = 48;

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// The parts of the page are optional; these small helpers skip an absent one so that callers need
// no test of their own.
void setShown(engine::Component* pPart, bool pShown)
{
    if (pPart) {
        pPart->gameObject().setActive(pShown);
    }
}

void setText(engine::Label* pLabel, const std::string& pText)
{
    if (pLabel) {
        pLabel->setText(pText);
    }
}

// One decimal at most, a half going to the even digit: "3", "0.8", "1.2".
std::string oneDecimal(float pValue)
{
    // Rounding to whole tenths before choosing the format lets 2.96 become 30 tenths and print as
    // "3", not "3.0".
    const double tenths = std::nearbyint(static_cast<double>(pValue) * 10);
    char out[32];
    if (std::fmod(tenths, 10) == 0) {
        std::snprintf(out, sizeof out, "%.0f", tenths / 10);
    } else {
        std::snprintf(out, sizeof out, "%.1f", tenths / 10);
    }
    return out;
}

// Raises no change notice, so showing a value does not count as an edit by the player.
void setSlider(engine::Slider* pSlider, float pValue)
{
    if (pSlider) {
        pSlider->setValueWithoutNotify(pValue);
    }
}

// Null when the data hub or its scenario table is absent; changeCurrentMission() then keeps what
// it shows.
std::shared_ptr<Scenario> scenarioRow(SCENARIO pScenario)
{
    const auto* hub = ScriptableObjectManager::Instance;
    return hub && hub->scenarioSo ? hub->scenarioSo->getScenario(pScenario) : nullptr;
}

// Modes take the numbers below NB_SCENARIO_MODE and challenges those from it upwards, the same
// split that CarousselButton::missionAt() uses.
bool isMode(SCENARIO pScenario)
{
    return static_cast<int>(pScenario) < Constants::NB_SCENARIO_MODE;
}

}  // namespace

std::vector<Resource> CarrousselChooseMission::allLoadout()
{
    std::vector<Resource> all;
    for (int type = 0; type < Constants::NUMBER_OF_PRIMARY_RESOURCE_TYPES; ++type) {
        const auto resource = static_cast<Constants::RESOURCE_TYPES>(type);
        if (resource != Constants::RESOURCE_TYPES::SCIENCE_UNIT && resource != Constants::RESOURCE_TYPES::ASCENSION) {
            all.emplace_back(resource, ALL_LOADOUT_QUANTITY);
        }
    }
    return all;
}

std::string CarrousselChooseMission::distanceText(float pAstronomicalUnits)
{
    return oneDecimal(pAstronomicalUnits) + text("astronomical_unit");
}

// A scale of 0.2 is the unit and reads "1X"; 0.5 reads "2.5X".
std::string CarrousselChooseMission::scaleLabel(float pScale)
{
    return oneDecimal(pScale * 5) + "X";
}

// The Update methods test this before they write, so a control that fires while another scenario
// is shown changes nothing.
bool CarrousselChooseMission::customInView() const
{
    return scenario && scenario->name == SCENARIO::CUSTOM;
}

// Silent while changeCurrentMission() fills the controls, which would otherwise play one click for
// each value it sets, and while the page is hidden.
void CarrousselChooseMission::click() const
{
    if (isInit && gameObject().activeInHierarchy()) {
        if (SoundManager* sound = SoundManager::Instance) {
            sound->playSound(SoundManager::SOUND_ID::CLICK);
        }
    }
}

bool CarrousselChooseMission::UpdateContent(CarousselButton& pButton)
{
    // The card is updated first. Calling this again for the scenario already shown is harmless,
    // because changeCurrentMission() returns early; the base class then decides whether the button
    // itself changed.
    changeCurrentMission(pButton.ActionValue());
    return CarousselContent::UpdateContent(pButton);
}

// Switches the page between its two ways of choosing: check boxes for the modes, the vertical
// carousel with its decoration for the challenges. Without an isModeList handler the challenges
// are shown.
void CarrousselChooseMission::UpdateMenu()
{
    const bool modes = isModeList && isModeList();
    if (checkBoxesGroup) {
        checkBoxesGroup->setActive(modes);
    }
    setShown(verticalMenu, !modes);
    for (engine::GameObject* decoration : {menuImage1, menuImage2}) {
        if (decoration) {
            decoration->setActive(!modes);
        }
    }
    if (!modes) {
        return;
    }
    for (std::size_t i = 0; i < listOfToggles.size(); ++i) {
        engine::Toggle& toggle = *listOfToggles[i];
        if (auto* look = dynamic_cast<engine::Image*>(toggle.targetGraphic())) {
            look->setColor(engine::Color::white());
        }
        // A toggle's place in the list is its scenario number, so the order of listOfToggles must
        // follow SCENARIO_NAME.
        if (toggle.isOn()) {
            changeCurrentMission(static_cast<int>(i));
        }
        toggle.gameObject().setActive(static_cast<int>(i) != static_cast<int>(SCENARIO::CUSTOM) ||
                                      Constants::FORGE_UPDATE);
    }
    if (dropDownSunType) {
        std::vector<engine::DropdownOption> suns;
        // Options are added in the order of SUN_TYPES, since UpdateSunType() takes the dropdown's
        // index as the sun type.
        for (int sun = 0; sun < Constants::NUMBER_OF_SUN_TYPES; ++sun) {
            suns.push_back(
                {.text = text(LocalisationKeys::sunTypeName(static_cast<Constants::SUN_TYPES>(sun))), .sprite = {}});
        }
        dropDownSunType->setOptions(std::move(suns));
    }
}

// Rows are hidden and kept for reuse, not destroyed, so changing scenario does not build new ones
// each time.
void CarrousselChooseMission::releaseObjectives()
{
    for (ObjectiveInfo* row : listOfObjective) {
        row->gameObject().setActive(false);
        listOfFreeObjective.push_back(row);
    }
    listOfObjective.clear();
}

ObjectiveInfo& CarrousselChooseMission::objectiveRow()
{
    ObjectiveInfo* row = nullptr;
    if (!listOfFreeObjective.empty()) {
        // The row freed longest ago is reused first; a new one is made when none is free.
        row = listOfFreeObjective.front();
        listOfFreeObjective.erase(listOfFreeObjective.begin());
    } else {
        row = &makeObjective();
    }
    // Listing the row as in use is what lets the next releaseObjectives() find it.
    listOfObjective.push_back(row);
    return *row;
}

void CarrousselChooseMission::changeCurrentMission(SCENARIO pScenario)
{
    std::shared_ptr<Scenario> row = scenarioRow(pScenario);
    if (auto* hub = ScriptableObjectManager::Instance; hub && hub->constantsSo) {
        // Placed before the early return, so the default period is put back even when the same
        // scenario is chosen again.
        hub->constantsSo->PLANET_DEFAULT_TIME_PERIOD = Constants::PLANET_DEFAULT_TIME_PERIOD;
    }
    // Choosing the scenario already shown stops here, which keeps the player's edits of the custom
    // game and avoids a second click sound.
    if (!row || (scenario && scenario->name == row->name)) {
        return;
    }
    // Mutes click() until the end of the method; the single click for the change is played
    // directly below.
    isInit = false;
    if (SoundManager* sound = SoundManager::Instance) {
        sound->playSound(SoundManager::SOUND_ID::CLICK);
    }
    // The old rows are freed before showObjectives() asks for new ones, so they can serve again.
    releaseObjectives();
    // Assigned before any control is touched, because customInView() and the Update methods work
    // on this member.
    scenario = row;
    const SCENARIO name = scenario->name;
    setText(missionTitle, text(LocalisationKeys::scenarioName(name)));
    setText(packDescription, text(LocalisationKeys::scenarioDescription(name)));
    showBest(name);
    setText(planetNumberText, std::to_string(scenario->startingNbPlanet));
    // A game without a day limit has no count to show.
    setText(periodText, scenario->hasDayLimit() ? std::to_string(scenario->cycle) : "-");
    setText(factionNumberText, std::to_string(scenario->startingFactionIANumber));
    showObjectives();
    if (const PrefabSO* art = PrefabSO::current(); art && background) {
        engine::Sprite sprite{.name = art->backgroundPackOf(scenario->packId)};
        sprite.border = {CARD_BORDER, CARD_BORDER, CARD_BORDER, CARD_BORDER};
        background->setSprite(sprite);
    }
    setShown(buttonChoose, true);
    const bool custom = name == SCENARIO::CUSTOM;
    for (engine::GameObject* object : customObjects) {
        object->setActive(custom);
    }
    for (engine::GameObject* object : standardObjects) {
        object->setActive(!custom);
    }
    if (custom) {
        // The controls take the row's values first, so that reading them back keeps the row as it was.
        UpdateScale(scenario->startingPlanetsDistanceBase);
        // Set after UpdateScale(), which fixes the slider's maximum: under an older, lower one the
        // value could be cut. ToggleRandomDistance(false) below reads this slider back into the
        // row.
        setSlider(distanceSlider, scenario->startingPlanetSunDistance);
        // UpdateNbPlanet() later reads this slider back as the number of rivals, so it must hold
        // the row's number by then.
        setSlider(nbFactionSlider, static_cast<float>(scenario->startingFactionIANumber));
    }
    // Both switches return to off for each new scenario. The methods are called directly and the
    // toggles then set without a notice, so the work is not done twice.
    toggleLoadout(false);
    ToggleRandomDistance(false);
    for (engine::Toggle* toggle : {loadoutToggleButton, distanceToggleButton}) {
        if (toggle) {
            toggle->setIsOnWithoutNotify(false);
        }
    }
    if (custom) {
        setSlider(nbPlanetSlider, static_cast<float>(scenario->startingNbPlanet));
        // Also brings the rivals within what that many planets allow.
        UpdateNbPlanet(static_cast<float>(scenario->startingNbPlanet));
        setShown(bigIconImage, false);
        UpdateSunDistance(scenario->startingPlanetSunDistance);
        UpdateSunType(static_cast<int>(scenario->startingSunType));
        UpdateStartAscension(static_cast<float>(scenario->startingCivilisationLevel));
        fillLoadouts();
        // Needs the options that fillLoadouts() has just set, as an index outside them is ignored.
        selectLoadout(0);
        setShown(dropDownLoadout, true);
    } else {
        setShown(bigIconImage, true);
        setShown(dropDownLoadout, false);
    }
    // From here on the controls click when the player moves them.
    isInit = true;
}

// Modes are remembered by score and challenges by days taken, with a rank and the species played.
// A scenario not yet completed shows neither, and the tutorial and the custom game never show a
// score.
void CarrousselChooseMission::showBest(SCENARIO pScenario)
{
    const PlayerInfo& profile = PlayerInfo::Instance();
    const PrefabSO* art = PrefabSO::current();
    const bool completed = profile.isScenarioCompleted(pScenario);
    if (bigIconImage && art) {
        bigIconImage->setSprite({.name = art->scenarioIconOf(pScenario, completed)});
        bigIconImage->setColor(engine::Color::white());
    }
    const bool mode = isMode(pScenario);
    const bool scored = completed && mode && pScenario != SCENARIO::TUTORIAL && pScenario != SCENARIO::CUSTOM;
    const bool ranked = completed && !mode;
    setShown(scoreTxt, scored);
    setShown(rankImage, ranked);
    setShown(turnTxt, ranked);
    setShown(rankFactionImage, ranked);
    if (scored) {
        setText(scoreTxt, std::to_string(profile.getScenarioScore(pScenario)));
    }
    if (!ranked) {
        return;
    }
    const int days = profile.getScenarioTurn(pScenario);
    setText(turnTxt, std::to_string(days));
    if (art && rankImage) {
        // Uses the current scenario's rank base, not one looked up from pScenario, so the member
        // must already be the scenario passed in.
        rankImage->setSprite({.name = art->rankIconOf(Constants::getRank(scenario->rankTurnBase, days))});
    }
    if (art && rankFactionImage) {
        rankFactionImage->setSprite({.name = art->npcBodySpriteOf(profile.getScenarioCivType(pScenario))});
    }
}

void CarrousselChooseMission::showObjectives()
{
    if (!makeObjective && listOfFreeObjective.empty()) {
        return;
    }
    using OPTION = Constants::VICTORY_OPTION;
    // Pairs each option that needs a single number with its threshold; for DESTRUCTOR that is the
    // number of rivals at the start. The order here is the order of the rows on the card, followed
    // by resources, structures and tags.
    const std::pair<OPTION, int> counted[] = {
        {OPTION::ALLY, scenario->thresholdAlly},
        {OPTION::COLONIZER, scenario->thresholdColonization},
        {OPTION::DESTRUCTOR, scenario->startingFactionIANumber},
        {OPTION::DOMINATION, scenario->thresholdDomination},
        {OPTION::NB_RESEARCH, scenario->thresholdNbResearch},
        {OPTION::PINATOSAURUS, scenario->thresholdPinatosaurusKilled},
        {OPTION::POPULATION, scenario->thresholdPopulation},
        {OPTION::SCORE, scenario->thresholdPointsValue},
    };
    for (const auto& [option, number] : counted) {
        if (scenario->hasVictoryOption(option)) {
            objectiveRow().Init(option, std::to_string(number));
        }
    }
    // These options hold lists, and each entry gets a row of its own.
    if (scenario->hasVictoryOption(OPTION::RESOURCE)) {
        for (const Resource& resource : scenario->thresholdResources) {
            objectiveRow().InitResource(resource);
        }
    }
    if (scenario->hasVictoryOption(OPTION::STRUCTURE)) {
        for (const auto& structure : scenario->thresholdStructureValue) {
            objectiveRow().InitStructure(structure);
        }
    }
    if (scenario->hasVictoryOption(OPTION::TAG)) {
        for (const Constants::PLANET_TAGS tag : scenario->thresholdTag) {
            objectiveRow().InitTag(tag);
        }
    }
}

// ---- The custom game's controls ----

void CarrousselChooseMission::UpdateNbPlanet(float pValue)
{
    if (!customInView()) {
        return;
    }
    click();
    // The slider's value is cut to a whole number: 3.9 planets count as 3.
    scenario->startingNbPlanet = static_cast<int>(pValue);
    const int planets = scenario->startingNbPlanet;
    setText(planetNumberText, std::to_string(planets));
    if (nbFactionSlider) {
        // Rivals stay below the number of planets and never exceed maxNbIA: 4 planets allow 3
        // rivals, or fewer if maxNbIA is lower.
        nbFactionSlider->setMaxValue(static_cast<float>(std::min(planets - 1, maxNbIA)));
        // A lower maximum may have moved the handle: the row follows what the slider shows.
        UpdateNbFaction(nbFactionSlider->value());
    }
    // The pictures stand for all planets but one, so 4 planets light the first three. The bound
    // also holds when the list is longer than the largest game allows.
    const std::size_t previews = std::min<std::size_t>(listOfPlanets.size(), Constants::NUMBER_OF_PLANET_MAX);
    for (std::size_t i = 0; i < previews; ++i) {
        listOfPlanets[i]->gameObject().setActive(static_cast<int>(i) < planets - 1);
    }
}

void CarrousselChooseMission::UpdateNbFaction(float pValue)
{
    // Only the custom row is the player's to edit: a slider clamped while another scenario is shown leaves it.
    if (!customInView()) {
        return;
    }
    click();
    scenario->startingFactionIANumber = static_cast<int>(pValue);
    setText(factionNumberText, std::to_string(scenario->startingFactionIANumber));
    // One picture for each rival; those past the count are hidden.
    for (std::size_t i = 0; i < listOfFactions.size(); ++i) {
        listOfFactions[i]->gameObject().setActive(static_cast<int>(i) < scenario->startingFactionIANumber);
    }
}

void CarrousselChooseMission::UpdateSunType(int pValue)
{
    // As above: a dropdown being filled must not rewrite a mode's sun.
    if (!customInView() || pValue < 0 || pValue >= Constants::NUMBER_OF_SUN_TYPES) {
        return;
    }
    click();
    const auto sun = static_cast<Constants::SUN_TYPES>(pValue);
    scenario->startingSunType = sun;
    if (dropDownSunType) {
        // Keeps the dropdown in step when the call comes from changeCurrentMission() and not from
        // the dropdown.
        dropDownSunType->setValueWithoutNotify(pValue);
    }
    if (const PrefabSO* art = PrefabSO::current(); art && solarSystemSunImage) {
        solarSystemSunImage->setSprite({.name = art->sunOf(sun)});
    }
    // The span of distances that allows an atmosphere depends on the sun, so both its labels and
    // its two marker sliders are set again with each new sun.
    const float nearest = Planet::getMinDistanceForAthmosphere(sun);
    const float farthest = Planet::getMaxDistanceForAthmosphere(sun);
    setText(minAthmoUA, distanceText(nearest));
    setText(maxAthmoUA, distanceText(farthest));
    setSlider(minSolarSystemDistanceSlider, nearest);
    setSlider(maxSolarSystemDistanceSlider, farthest);
}

void CarrousselChooseMission::UpdateSunDistance(float pValue)
{
    if (!customInView()) {
        return;
    }
    click();
    scenario->startingPlanetSunDistance = pValue;
    setText(distanceToSun, distanceText(pValue));
    // The preview and the control show the same distance, whichever caller changed it.
    setSlider(solarSystemDistanceSlider, pValue);
    setSlider(distanceSlider, pValue);
}

// Random hides the distance without drawing one: the draw waits until launch. Switching it off
// takes the distance from the slider again, which for scenarios other than the custom one changes
// nothing.
void CarrousselChooseMission::ToggleRandomDistance(bool pRandom)
{
    randomDistance = pRandom;
    if (distanceSlider) {
        distanceSlider->setInteractable(!pRandom);
        distanceSlider->transform().forEachDescendant([pRandom](engine::Transform& pPart) {
            // The parts are found by the names of their objects, so renaming them in the slider
            // would leave them visible.
            if (pPart.gameObject().name() == "Handle" || pPart.gameObject().name() == "Fill") {
                pPart.gameObject().setActive(!pRandom);
            }
        });
    }
    setShown(solarSystemDistanceSlider, !pRandom);
    if (pRandom) {
        setText(distanceToSun, "?");
    } else if (distanceSlider) {
        UpdateSunDistance(distanceSlider->value());
    }
}

void CarrousselChooseMission::UpdateScale(float pValue)
{
    // Written as a negated test so that a value that is not a number is refused along with zero
    // and negatives; the preview scale below divides by it.
    if (!customInView() || !(pValue > 0)) {
        return;
    }
    const std::string label = scaleLabel(pValue);
    // A click is heard when the rounded label changes, not for each small movement: 0.5 and 0.501
    // both read "2.5X".
    if (scaleText && scaleText->text() != label) {
        scaleText->setText(label);
        click();
    }
    setSlider(scaleSlider, pValue);
    // The four sliders share one maximum so that equal distances line up: a scale of 0.2 gives
    // distanceMax itself, 0.5 gives two and a half times as much.
    const float farthest = pValue * 5 * static_cast<float>(distanceMax);
    for (engine::Slider* slider :
         {solarSystemDistanceSlider, minSolarSystemDistanceSlider, maxSolarSystemDistanceSlider, distanceSlider}) {
        if (slider) {
            slider->setMaxValue(farthest);
        }
    }
    scenario->startingPlanetsDistanceBase = pValue;
    // The wider the system, the smaller its bodies are drawn: 0.2 gives a preview scale of 0.1 and
    // 0.5 gives 0.04.
    setPreviewScale(0.1f / (pValue * 5));
}

void CarrousselChooseMission::setPreviewScale(float pScale)
{
    // A copy, so the sun and the player's planet can be added without entering listOfPlanets,
    // whose pictures UpdateNbPlanet() switches on and off.
    std::vector<engine::Image*> previews = listOfPlanets;
    previews.push_back(solarSystemPlanetImage);
    previews.push_back(solarSystemSunImage);
    for (engine::Image* preview : previews) {
        if (preview) {
            engine::Transform& transform = preview->transform();
            transform.setLocalScale({pScale, pScale, transform.localScale().z});
        }
    }
}

void CarrousselChooseMission::UpdateStartAscension(float pValue)
{
    if (!customInView()) {
        return;
    }
    click();
    const int level = static_cast<int>(pValue);
    // Puts the handle back on the whole level that is stored, after a value in between.
    setSlider(ascensionSlider, static_cast<float>(level));
    scenario->startingCivilisationLevel = level;
    setText(ascensionText, std::to_string(level));
    setText(ascensionSolarSystemText, std::to_string(level));
}

void CarrousselChooseMission::toggleLoadout(bool pAll)
{
    // Just remembered here; the resources are assigned in LaunchCurrentScenario().
    useAllLoadout = pAll;
    if (dropDownLoadout) {
        dropDownLoadout->setInteractable(!pAll);
    }
    setShown(loadoutCaption, !pAll);
}

void CarrousselChooseMission::fillLoadouts()
{
    const auto* hub = ScriptableObjectManager::Instance;
    if (!dropDownLoadout || !hub || !hub->scenarioSo) {
        return;
    }
    std::vector<engine::DropdownOption> options;
    for (const ResourceGroup& group : hub->scenarioSo->customLoadout) {
        // Each entry is the loadout's name, a tab and its resources. Entries keep the order of
        // customLoadout, because the launch uses the chosen index in that list.
        options.push_back({.text = text(group.textKey()) + "\t" +
                                   AllResourcesText::getBasicStringFromResources(&group.listOfResources),
                           .sprite = {}});
    }
    dropDownLoadout->setOptions(std::move(options));
    // A loadout is read whole in the box and in its list, in every language: the font shrinks to the widest.
    if (engine::Label* caption = dropDownLoadout->caption()) {
        // Measuring starts from the full size; otherwise each call would shrink the font left by
        // the previous one.
        caption->setFontSize(loadoutFontSize);
        float widest = 0;
        for (const engine::DropdownOption& option : dropDownLoadout->options()) {
            // The caption itself serves as the ruler, so it holds the last option's text when the
            // loop ends.
            caption->setText(option.text);
            widest = std::max(widest, caption->preferredSize().x);
        }
        const float room = caption->rectTransform().size().x;
        // A box not yet laid out has no width, and scaling by it would give a font of size zero.
        if (widest > room && room > 0) {
            // If the widest entry needs 300 and the box has 240, the font drops to 0.8 of its
            // size.
            caption->setFontSize(loadoutFontSize * room / widest);
        }
        // Puts the selected entry back in the caption after the measuring.
        dropDownLoadout->refreshShownValue();
    }
}

void CarrousselChooseMission::selectLoadout(int pIndex)
{
    if (!dropDownLoadout || pIndex < 0 || pIndex >= static_cast<int>(dropDownLoadout->options().size())) {
        return;
    }
    dropDownLoadout->setValueWithoutNotify(pIndex);
    // This label is separate from the dropdown's own caption and has to be set as well.
    setText(loadoutCaption, dropDownLoadout->options()[static_cast<std::size_t>(pIndex)].text);
}

// ---- Starting ----

void CarrousselChooseMission::LaunchCurrentScenario()
{
    if (!scenario) {
        return;
    }
    const auto* hub = ScriptableObjectManager::Instance;
    // The switch for all resources comes before the loadout chosen in the dropdown.
    if (useAllLoadout) {
        scenario->startingResourcesList = allLoadoutlistOfResources;
    } else if (customInView() && dropDownLoadout && hub && hub->scenarioSo) {
        // A negative value, meaning no selection, falls back to the first loadout.
        const auto chosen = static_cast<std::size_t>(std::max(0, dropDownLoadout->value()));
        // An index past the list leaves the scenario's own starting resources in place.
        if (chosen < hub->scenarioSo->customLoadout.size()) {
            scenario->startingResourcesList = hub->scenarioSo->customLoadout[chosen].listOfResources;
        }
    }
    if (customInView() && randomDistance) {
        // Drawn at each launch, so starting the custom game again gives another distance.
        scenario->startingPlanetSunDistance = engine::Random::range(RANDOM_DISTANCE_MIN, RANDOM_DISTANCE_MAX);
    }
    if (onLaunch) {
        // The scenario is passed on with its resources and distance already settled, so the
        // handler must come last.
        onLaunch(scenario->startCivType, scenario);
    }
}

void CarrousselChooseMission::DisplayLeaderBoard()
{
    if (scenario) {
        GameManager::DisplayHighscore(scenario->name);
    }
}
