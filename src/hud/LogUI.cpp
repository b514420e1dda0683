/*
 * Shows one game notice at a time in a panel that unfolds at the top of the screen. displayEvent
 * decides whether a notice may show, keeps it in structEvent, sets up its text, portrait, buttons
 * and objectives, and starts tweenSequence. The notice ends in hide, reached from the end of the
 * sequence or from a button, which closes the panel and brings back the resource bar or the map's
 * banner. The button handlers read structEvent to know what they answer, so it must match the
 * notice on screen.
 */
#include "hud/LogUI.h"

#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "game/SoundManager.h"
#include "game/TaskManager.h"
#include "hud/ObjectiveContainer.h"
#include "hud/ScreenUI.h"
#include "map/SolarSystemTopUI.h"
#include "map/SolarSystemUI.h"
#include "map/SolarSystemView.h"
#include "model/GameInfo.h"
#include "model/Scenario.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "screens/PlainLook.h"

namespace {

using TYPE = EventManager::EVENT_TYPE;
using OPTION = Constants::VICTORY_OPTION;

constexpr engine::Vec2 PANEL_SIZE{780, LogUI::PANEL_HEIGHT};
constexpr engine::Vec2 PORTRAIT_SIZE{170, 170};
constexpr engine::Vec2 BUTTON_SIZE{220, 64};
constexpr float TEXT_SIZE = 27;
constexpr float BUTTON_TEXT_SIZE = 24;

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

void show(engine::Component* pPart, bool pShow)
{
    if (pPart) {
        pPart->gameObject().setActive(pShow);
    }
}

// Anchor and pivot are both the parent's bottom right corner, so pX is the place of the button's
// right edge and is negative to move it inwards.
engine::Button& logButton(const char* pName, std::string_view pKey, engine::Transform& pParent, float pX)
{
    engine::Button& button = engine::UiFactory::button(pName, pParent, BUTTON_SIZE, text(pKey), BUTTON_TEXT_SIZE);
    auto& rect = rectOf(button);
    rect.setAnchors({1, 0}, {1, 0});
    rect.setPivot({1, 0});
    rect.setAnchoredPosition({pX, PANEL_BORDER});
    return button;
}

}  // namespace

// The component sits on the root, which stays active, and only the panel below it is switched on
// and off. displayEvent relies on this: it drops notices while its own object is inactive.
LogUI& LogUI::build(engine::Transform& pParent)
{
    engine::RectTransform& root = engine::UiFactory::node("LogUI", pParent);
    root.stretch();
    LogUI& log = root.gameObject().addComponent<LogUI>();

    // Where the resource bar stands, which it hides while it shows.
    engine::Image& body = panel("Panel", root.transform(), PANEL_SIZE);
    // The offset is that of the panel's centre: -300 / 2 - 8 = -158 puts its top edge 8 units
    // below the top of the screen.
    body.rectTransform().setAnchors({0.5f, 1}, {0.5f, 1});
    body.rectTransform().setAnchoredPosition({0, -PANEL_SIZE.y * 0.5f - PANEL_MARGIN});
    log.transformUI = &body.gameObject();

    log.factionIcon = &engine::UiFactory::image("FactionIcon", body.transform(), PORTRAIT_SIZE);
    log.factionIcon->setPreserveAspect(true);
    log.factionIcon->rectTransform().setAnchors({0, 1}, {0, 1});
    log.factionIcon->rectTransform().setPivot({0, 1});
    log.factionIcon->rectTransform().setAnchoredPosition({PANEL_BORDER, -PANEL_BORDER});

    const float textLeft = 2 * PANEL_BORDER + PORTRAIT_SIZE.x;
    // The width left after the portrait and three borders; the height leaves a border above the
    // text, one between text and buttons and one below the buttons.
    const engine::Vec2 textSize{PANEL_SIZE.x - textLeft - PANEL_BORDER,
                                PANEL_SIZE.y - BUTTON_SIZE.y - 3 * PANEL_BORDER};
    log.logText = &plainLabel("LogText", body.transform(), textSize, {}, TEXT_SIZE, engine::HorizontalAlignment::LEFT);
    log.logText->rectTransform().setAnchors({0, 1}, {0, 1});
    log.logText->rectTransform().setPivot({0, 1});
    log.logText->rectTransform().setAnchoredPosition({textLeft, -PANEL_BORDER});

    // Right to left, each kind of notice showing some of them.
    log.communicateButton = &logButton("Communicate", "LOG_BUTTON_OK", body.transform(), -PANEL_BORDER);
    log.nothanksButton =
        &logButton("NoThanks", "LOG_BUTTON_NO_THANKS", body.transform(), -2 * PANEL_BORDER - BUTTON_SIZE.x);
    // End-game stands in the same place as communicate, and continue in that of no-thanks, so a
    // Rule must not show both buttons of a pair.
    log.endGameButton = &logButton("EndGame", "LOG_BUTTON_END_GAME", body.transform(), -PANEL_BORDER);
    log.continueButton =
        &logButton("Continue", "LOG_BUTTON_CONTINUE", body.transform(), -2 * PANEL_BORDER - BUTTON_SIZE.x);
    log.communicateButton->onClick.add([&log] { log.ActionButton(); });
    log.endGameButton->onClick.add([&log] { log.ActionButton(); });
    log.nothanksButton->onClick.add([&log] { log.NoThanksActionButton(); });
    log.continueButton->onClick.add([&log] { log.ContinueActionButton(); });

    // It fills itself each time it shows; here it is only shown or hidden.
    engine::RectTransform& objectives = engine::UiFactory::node("ObjectifContainer", body.transform());
    objectives.setAnchors({0, 0}, {1, 0});
    objectives.setPivot({0.5f, 1});
    objectives.setSizeDelta({-2 * PANEL_BORDER, 120});
    objectives.setAnchoredPosition({0, 0});
    ObjectiveContainer::build(objectives.transform());
    log.objectifContainer = &objectives.gameObject();
    body.gameObject().setActive(false);
    return log;
}

void LogUI::awake()
{
    Instance = this;
}

// The sequence must die with the component, since its completion callback holds this. Instance is
// cleared only if it still points here, so a newer panel that took it over keeps it.
void LogUI::onDestroy()
{
    tweenSequence.kill();
    if (Instance == this) {
        Instance = nullptr;
    }
}

bool LogUI::isDisplayed() const
{
    return transformUI && transformUI->activeSelf();
}

void LogUI::SetDisplay(bool pValue)
{
    if (!transformUI) {
        return;
    }
    transformUI->setActive(pValue);
    if (pValue) {
        if (SoundManager* sound = SoundManager::Instance) {
            // The voice is an offset added to FACTION_TALK_1, so the talk sounds must keep
            // consecutive ids.
            const int voice = static_cast<int>(SoundManager::SOUND_ID::FACTION_TALK_1) + engine::Random::range(0, 4);
            sound->playSound(static_cast<SoundManager::SOUND_ID>(voice));
        }
    }
}

void LogUI::toggleDisplay()
{
    if (transformUI && logText) {
        transformUI->setActive(!logText->gameObject().activeSelf());
    }
}

// structEvent keeps its last value after hide, so the test for an open panel is what lets new
// notices in once the ending has been closed.
bool LogUI::showsTheEnd() const
{
    return isDisplayed() &&
           (structEvent.eventType == TYPE::EVENT_VICTORY || structEvent.eventType == TYPE::EVENT_GAME_OVER);
}

// Fields not named keep the defaults of Rule. An offer therefore shows communicate and no-thanks
// and still folds away, while a game over shows communicate alone and waits for it.
LogUI::Rule LogUI::ruleOf(EventManager::EVENT_TYPE pType)
{
    switch (pType) {
    case TYPE::EVENT_FACTION_WANT_TO_COMMUNICATE:
        return {.noThanks = true};
    case TYPE::EVENT_GAME_OVER:
        return {.staysOpen = true};
    case TYPE::EVENT_VICTORY:
        return {.communicate = false, .endButtons = true, .staysOpen = true};
    default:
        return {};
    }
}

// With no scenario every option test is false, so only a victory still shows the list, which then
// has no rows.
bool LogUI::showsObjectives(EventManager::EVENT_TYPE pType, const Scenario* pScenario)
{
    const auto has = [pScenario](OPTION pOption) { return pScenario && pScenario->hasVictoryOption(pOption); };
    switch (pType) {
    case TYPE::EVENT_NEW_PLANET_COLONIZE:
        return has(OPTION::COLONIZER);
    case TYPE::EVENT_NEW_CIV:
    case TYPE::EVENT_CIV_KILLED:
        return has(OPTION::POPULATION);
    case TYPE::EVENT_VICTORY:
        return true;
    case TYPE::EVENT_FACTION_DESTROYED:
        return has(OPTION::DESTRUCTOR);
    case TYPE::EVENT_DOMINATION:
        return has(OPTION::DOMINATION);
    case TYPE::EVENT_SCORE:
        return has(OPTION::SCORE);
    case TYPE::EVENT_FACTION_ALLIED:
        return has(OPTION::ALLY);
    case TYPE::EVENT_PINATOSAURUS:
        return has(OPTION::PINATOSAURUS);
    case TYPE::EVENT_RESEARCH_ADDED:
        return has(OPTION::NB_RESEARCH);
    case TYPE::EVENT_HELLO:
        return pScenario && !pScenario->modeType;
    default:
        return false;
    }
}

// The steps run in a fixed order: the translated text, its placeholders, the planet's name, then
// the title. A welcome is looked up by the player's faction number, for example
// TUTO_WELCOME_FACTION_2 for the value 2, and ignores pParams; other notices use the event's name
// as their key.
std::string LogUI::messageOf(const EventManager::STRUCT_EVENT& pEvent, const std::vector<std::string>& pParams,
                             Constants::CIV_TYPES pPlayer)
{
    const std::string player = std::to_string(static_cast<int>(pPlayer));
    std::string message;
    if (pEvent.eventType == TYPE::EVENT_HELLO) {
        message = text("TUTO_WELCOME_FACTION_" + player);
    } else {
        message = text(Constants::toName(pEvent.eventType));
        // The colonising faction's name takes {0} before pParams are applied to the message.
        if (pEvent.eventType == TYPE::EVENT_FACTION_ACTION_COLONIZE) {
            message = TextUtilsPG::replaceAll(message, "{0}",
                                              text("FACTION_" + std::to_string(static_cast<int>(pEvent.civType))));
        }
        if (!pParams.empty()) {
            message = TextUtilsPG::replaceText(message, pParams);
        }
    }
    if (!pEvent.planetName.empty()) {
        message += " [<color=" + std::string(PLANET_COLOR) + ">" + pEvent.planetName + "</color>]";
    }
    // Done last, so a {TITLE} that came in with a parameter is replaced too.
    return TextUtilsPG::replaceAll(message, "{TITLE}", text("FACTION_CHIEF_" + player));
}

// A closed panel takes any notice. An open one gives way only to an alert of another type than the
// one shown, and not at all while it tells the end of the game. A dropped notice is not queued.
// One that takes over an open panel does so without hide running in between.
void LogUI::displayEvent(const EventManager::STRUCT_EVENT& pEvent, const std::vector<std::string>& pParams)
{
    if (!transformUI || !gameObject().activeInHierarchy() || showsTheEnd() ||
        (isDisplayed() && (!pEvent.isAnAlert || pEvent.eventType == structEvent.eventType))) {
        return;
    }
    show(endGameButton, false);
    // Switched off first so that switching it on below enables it afresh: ObjectiveContainer fills
    // its rows in onEnable, which would not run if one notice replaced another with the list still
    // active.
    if (objectifContainer) {
        objectifContainer->setActive(false);
    }
    // The previous notice may still have its folding tween pending, which would close the new one
    // early. The height then starts from 0, whatever the old tween had reached.
    tweenSequence.kill();
    transformUI->transform().setLocalScale({1, 0, 1});
    tweenSequence = engine::Tweens::sequence().setUnscaled();
    tweenSequence.append(engine::Tweens::scaleTo(*transformUI, {1, 1, 1}, FOLD_SECONDS, engine::Axes::Y)
                             .setEase(engine::Ease::OutFlash));

    // Stored only after the checks above, which compare the new notice with the one still on
    // screen.
    structEvent = pEvent;
    show(communicateButton, false);
    show(nothanksButton, false);
    show(continueButton, false);

    const GameInfo* game = GameInfo::Instance();
    const Constants::CIV_TYPES player = game ? game->playerFaction : Constants::CIV_TYPES{};
    if (const PrefabSO* art = PrefabSO::current(); art && factionIcon) {
        factionIcon->setSprite({.name = art->bigSpriteFactionOf(static_cast<int>(player))});
    }

    const Rule rule = ruleOf(pEvent.eventType);
    show(communicateButton, rule.communicate);
    show(nothanksButton, rule.noThanks);
    show(continueButton, rule.endButtons);
    show(endGameButton, rule.endButtons);
    if (objectifContainer) {
        objectifContainer->setActive(
            showsObjectives(pEvent.eventType, game ? game->CurrentVictoryScenario() : nullptr));
    }
    if (logText) {
        logText->setText(messageOf(pEvent, pParams, player));
    }

    SetDisplay(true);
    if (!rule.staysOpen) {
        // Appended after the unfolding, so a notice left alone takes about 0.2 + 10 + 0.2 = 10.4
        // seconds. An ending gets no such tween, and only a button closes it.
        tweenSequence.append(engine::Tweens::scaleTo(*transformUI, {1, 0, 1}, FOLD_SECONDS, engine::Axes::Y)
                                 .setEase(engine::Ease::OutFlash)
                                 .setDelay(SHOWN_SECONDS)
                                 .onComplete([this] { hide(); }));
    }
    if (resourceUI) {
        resourceUI->setActive(false);
    }
    showTopBanner(false);
}

void LogUI::showTopBanner(bool pShow)
{
    if (SolarSystemUI::Instance && SolarSystemUI::Instance->topUI) {
        SolarSystemUI::Instance->topUI->SetDisplay(pShow);
    }
}

// What comes back depends on the view behind. Away from the map it is the resource bar; on the map
// with an object selected it is the top banner, and the current planet is selected again; on the
// map with no selection, neither. Killing the sequence first keeps a button press from being
// followed by a second, timed hide.
void LogUI::hide()
{
    tweenSequence.kill();
    SetDisplay(false);
    SolarSystemView* map = SolarSystemView::Instance;
    if (!map || !map->gameObject().activeInHierarchy() || !map->isShown()) {
        if (ScreenUI::Instance) {
            ScreenUI::Instance->setDisplayResources(true);
        }
    } else if (map->CurrentSpaceObject()) {
        showTopBanner(true);
        map->selectCurrentMiniPlanet();
    }
}

// Serves both communicate and end-game and tells them apart by the stored event. Notices that ask
// for nothing just close.
void LogUI::ActionButton()
{
    GameManager* controller = GameManager::Instance;
    switch (structEvent.eventType) {
    case TYPE::EVENT_VICTORY:
        if (controller) {
            controller->DisplayVictory(false);
        }
        break;
    case TYPE::EVENT_GAME_OVER:
        if (controller) {
            controller->DisplayGameOver();
        }
        break;
    case TYPE::EVENT_FACTION_WANT_TO_COMMUNICATE:
        if (TaskManager* tasks = TaskManager::Instance) {
            tasks->DisplayNextTask();
        }
        break;
    default:
        break;
    }
    hide();
}

// The event type needs no check here, because ruleOf shows this button only for a faction's offer.
void LogUI::NoThanksActionButton()
{
    // With no offer waiting (taken meanwhile, or its faction gone) nothing is refused and no faction told.
    if (TaskManager* tasks = TaskManager::Instance) {
        tasks->AbordTask(tasks->getNextTaskToDisplayed().get());
    }
    hide();
}

// Closes the victory notice without calling GameManager, so no victory screen is opened from here.
void LogUI::ContinueActionButton()
{
    hide();
}
