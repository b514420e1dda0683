/*
 * Runs a single panel that takes on different modes: trade offers, the market, gifts, a task, and
 * notices about a faction. An opening usually sets the faction, takes the input lock in
 * initDisplay, sets the mode, shows the parts it needs and stores what the ok button does. An
 * answer runs its action or passes a task to TaskManager, then hide shrinks the panel and
 * desactive gives the lock back. Faction-gone notices that arrive while a popup is open wait in a
 * queue, which a repeating call empties one by one.
 */
#include "screens/PopupMessage.h"

#include "data/Constants.h"
#include "data/LocalisationDatabase.h"
#include "data/PrefabSO.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "game/TaskManager.h"
#include "hud/AllResourcesText.h"
#include "hud/UIManager.h"
#include "map/GiveToFactionUI.h"
#include "map/MarketCommerceUI.h"
#include "map/SolarSystemView.h"
#include "model/Faction.h"
#include "model/GameInfo.h"
#include "model/SolarSystem.h"
#include "planet/ControleManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/BackKey.h"
#include "screens/Popup.h"

#include <algorithm>
#include <string>

using STATE = ControleManager::CONTROL_STATE;

namespace {

// How often a waiting faction-gone notice looks whether the popups are gone, in game time.
constexpr float WAITING_ABANDON_RATE = 0.1f;
// The name under which the repeating call is started, looked up and cancelled, so all three must
// use this constant.
constexpr const char* WAITING_ABANDON = "ShowWaitingAbandon";

std::string text(std::string_view pKey)
{
    return LocalisationDatabase::Instance().getString(pKey);
}

// Factions are kept by id and looked up at each use, so one that has left the system gives null
// instead of a dangling pointer. An id of 0 stands for no faction.
Faction* factionById(std::uint32_t pId)
{
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    return system && pId != 0 ? system->findFaction(pId) : nullptr;
}

void show(engine::Component* pPart, bool pShown)
{
    if (pPart) {
        pPart->gameObject().setActive(pShown);
    }
}

void show(engine::GameObject* pPart, bool pShown)
{
    if (pPart) {
        pPart->setActive(pShown);
    }
}

}  // namespace

void PopupMessage::awake()
{
    instance = this;
}

void PopupMessage::onDestroy()
{
    if (instance == this) {
        instance = nullptr;
    }
    // A popup destroyed while open must give its lock back, or the input would stay locked with
    // nothing left to close.
    if (ControleManager::Instance && ControleManager::Instance->holdsPopupLock(this)) {
        ControleManager::Instance->hidePopup(this);
    }
}

// Still true while the closing animation runs; callers that need a popup that is really open also
// test closing.
bool PopupMessage::isShown() const
{
    return gameObject().activeSelf();
}

Faction* PopupMessage::getFaction() const
{
    return factionById(factionId);
}

// Leaves this popup's own hold out of the count: one hold that is its own gives false, two holds
// give true. A popup state with no hold registered also counts as another popup.
bool PopupMessage::otherPopupOpen() const
{
    const ControleManager* gate = ControleManager::Instance;
    if (!gate) {
        return false;
    }
    const std::size_t own = gate->holdsPopupLock(this) ? 1 : 0;
    return gate->popupHolds() > own || (gate->popupHolds() == 0 && gate->ControlState() == STATE::DURING_POPUP);
}

// ---- Opening ----

void PopupMessage::initDisplay()
{
    // A popup reopened during its shrink counts as open again.
    closing = false;
    if (ControleManager::Instance) {
        ControleManager::Instance->displayPopup(true, this);
    }
    show(closeButton, true);
    Popup::growIn(*this);
}

// Must run before the opening writes its own mode and description: the notice put back in the
// queue is made from the old mode, the old faction id and the text still in the label. It goes to
// the front, ahead of notices that came later.
void PopupMessage::displayFaction(const Faction* pFaction)
{
    // An open faction-gone notice that another mode replaces is shown again afterwards: its faction must leave.
    if (mode == MODE::FACTION_ABANDON && isShown() && !closing && getFaction()) {
        waitingAbandons.push_front({description ? description->getText() : std::string{}, factionId});
        waitForPopups();
    }
    factionId = pFaction ? pFaction->Id() : 0;
    const PrefabSO* table = PrefabSO::current();
    if (factionImage && table) {
        // No faction, or a negative species, falls back to picture 0.
        const int species = pFaction ? static_cast<int>(pFaction->civType) : 0;
        factionImage->setSprite(engine::Sprite{.name = table->bigSpriteFactionOf(species < 0 ? 0 : species)});
    }
}

void PopupMessage::showParts(bool pOk, bool pNo, bool pCommerce, bool pMarket, bool pGift)
{
    show(okButton, pOk);
    show(noButton, pNo);
    show(commerceTransform, pCommerce);
    show(marketCommerceTransform, pMarket);
    show(giftTransform, pGift);
    // These three belong to the single task, so every mode that goes through here clears them from
    // an earlier one.
    show(reclaimImmediatlyButton, false);
    show(nbTurnLeftImage, false);
    show(nbTurnLeftText, false);
}

void PopupMessage::displayCommerceWithFaction(const std::string& pMessage, const std::vector<Task>& pTaskIfAccecpted)
{
    // Nothing to answer: an empty popup would only lock the game.
    if (std::ranges::none_of(pTaskIfAccecpted,
                             [](const Task& pOffer) { return !pOffer.resourcesThresholdValues.empty(); })) {
        return;
    }
    tasksIfAccepted = pTaskIfAccecpted;
    const Task& first = tasksIfAccepted.front();
    displayFaction(first.getFaction());
    // The reward is read from the first offer only, since the offers share it. The pointer goes
    // into the stored list, not the caller's.
    const AllResourcesText::Lists rewards{&first.RewardResources()};
    initDisplay();
    if (description) {
        description->displayResourceWithText(pMessage, &rewards);
    }
    mode = MODE::COMMERCE;
    showParts(false, false, true, false, false);
    // Offers are answered through their own buttons, so the ok action of an earlier mode is
    // dropped.
    onActionButtonClick = nullptr;

    GameInfo* game = GameInfo::Instance();
    const bool negociation = game && game->hasAcquiredResearch(Constants::RESEARCH_TYPES::NEGOCIATION);
    // Button i stands for offer i, and AcceptTask relies on that index, so an offer without
    // requirements hides its own button instead of moving the others up. Beyond the first, offers
    // also need the negotiation research: with two offers and no research, only button 0 shows.
    for (std::size_t i = 0; i < acceptTaskButtons.size(); ++i) {
        engine::Button* button = acceptTaskButtons[i];
        if (!button) {
            continue;
        }
        const Task* offer = i < tasksIfAccepted.size() ? &tasksIfAccepted[i] : nullptr;
        // An offer that asks nothing has no first requirement to show nor to pay.
        if (!offer || offer->resourcesThresholdValues.empty() || (i > 0 && !negociation)) {
            show(button, false);
            continue;
        }
        show(button, true);
        if (auto* label = button->gameObject().getComponentInChildren<AllResourcesText>()) {
            const AllResourcesText::Lists required{&offer->resourcesThresholdValues};
            label->displayResourceWithText(text("task_faction_ok"), &required);
            const Resource* stock =
                game ? game->allResources.getResource(offer->resourcesThresholdValues.front().PrimaryType()) : nullptr;
            // Adds in brackets what the player owns of the first requirement's primary resource.
            label->setText(label->getText() + " (" + label->getStringFromResource(stock) + ")");
        }
        // An offer the player cannot pay stays visible but cannot be pressed.
        button->setInteractable(game && game->allResources.HaveEnoughResourcesFor(offer->resourcesThresholdValues));
    }
}

void PopupMessage::displayMarketCommerceWithFaction(Faction& pFaction)
{
    displayFaction(&pFaction);
    initDisplay();
    if (description) {
        description->setText(text("COMMERCE_MARKET_DESCRIPTION"));
    }
    mode = MODE::MARKET;
    showParts(false, false, false, true, false);
    onActionButtonClick = nullptr;
    if (marketCommerce) {
        marketCommerce->initDropDownLists(pFaction);
    }
}

void PopupMessage::DisplayGiveToFaction(Faction& pFaction)
{
    displayFaction(&pFaction);
    initDisplay();
    if (description) {
        // Clears the text of an earlier mode, as the gift part is shown without a message.
        description->setText("");
    }
    mode = MODE::GIFT;
    showParts(false, false, false, false, true);
    onActionButtonClick = nullptr;
    if (giftTransform) {
        giftTransform->init(pFaction);
    }
}

// The shared opening of the modes with a single ok button. It leaves onActionButtonClick as it
// was, so each caller must set its own action afterwards.
void PopupMessage::openWithOk(const std::string& pMessage, const Faction* pFaction, MODE pMode)
{
    displayFaction(pFaction);
    initDisplay();
    if (description) {
        description->setText(pMessage);
    }
    mode = pMode;
    showParts(true, false, false, false, false);
}

void PopupMessage::displayFactionAttack(const std::string& pMessage, Faction& pFaction)
{
    openWithOk(pMessage, &pFaction, MODE::FACTION_ATTACK);
    // Has to come after openWithOk, because initDisplay shows the close button again.
    show(closeButton, false);
    onActionButtonClick = [this] { diplaySolarSystemAndAttack(); };
}

void PopupMessage::displayFactionAbandon(const std::string& pMessage, Faction& pFaction)
{
    const std::uint32_t id = pFaction.Id();
    if (ControleManager::Instance && ControleManager::Instance->ControlState() == STATE::DURING_POPUP) {
        // Its faction leaves only through this notice: it waits for the popups to close, once per faction.
        if (factionId == id && mode == MODE::FACTION_ABANDON && isShown() && !closing) {
            return;
        }
        for (const WaitingAbandon& waiting : waitingAbandons) {
            if (waiting.factionId == id) {
                return;
            }
        }
        waitingAbandons.push_back({pMessage, id});
        waitForPopups();
        return;
    }
    showFactionAbandon(pMessage, id);
}

void PopupMessage::waitForPopups()
{
    // One repeating call serves the whole queue, however many notices wait.
    if (isInvoking(WAITING_ABANDON)) {
        return;
    }
    invokeRepeating(WAITING_ABANDON, WAITING_ABANDON_RATE, WAITING_ABANDON_RATE, [this] {
        if (ControleManager::Instance && ControleManager::Instance->ControlState() == STATE::DURING_POPUP) {
            return;
        }
        if (!waitingAbandons.empty()) {
            // Copied out because pop_front destroys the entry before it is shown.
            const WaitingAbandon next = waitingAbandons.front();
            waitingAbandons.pop_front();
            showFactionAbandon(next.message, next.factionId);
        }
        // At most one notice is shown per tick; it takes the lock, so the next tick waits until it
        // is closed. The queue is tested after showing, since displayFaction can put an entry
        // back.
        if (waitingAbandons.empty()) {
            cancelInvoke(WAITING_ABANDON);
        }
    });
}

void PopupMessage::showFactionAbandon(const std::string& pMessage, std::uint32_t pFactionId)
{
    const Faction* faction = factionById(pFactionId);
    // The faction may have left while its notice was waiting; the notice is then dropped.
    if (!faction) {
        return;
    }
    openWithOk(pMessage, faction, MODE::FACTION_ABANDON);
    onActionButtonClick = [this] { AbandonFaction(); };
}

void PopupMessage::display(const std::string& pMessage, const Task& pTaskIfAccecpted)
{
    // The task is copied into the popup, because the answer comes long after this call; the lists
    // below point into that copy.
    taskIfAccepted = pTaskIfAccecpted;
    const Task& task = *taskIfAccepted;
    displayFaction(task.getFaction());
    const AllResourcesText::Lists lists{&task.resourcesThresholdValues, &task.RewardResources()};
    if (description) {
        description->displayResourceWithText(pMessage, &lists);
    }
    initDisplay();
    mode = MODE::TASK;
    show(okButton, true);
    // A gift cannot be refused, so it has no refusal button.
    show(noButton, task.taskType != Constants::TASK_TYPES::GIFT);
    const GameInfo* game = GameInfo::Instance();
    // Finishing at once is offered only when the stock already covers everything the task asks
    // for.
    show(reclaimImmediatlyButton, game && game->allResources.HaveEnoughResourcesFor(task.resourcesThresholdValues));
    const bool deadline = task.endCycle > 0;
    show(nbTurnLeftImage, deadline);
    show(nbTurnLeftText, deadline);
    if (deadline && nbTurnLeftText) {
        // With an end on day 30 and 27 days elapsed, the text says 3. An endCycle of 0 means no
        // deadline and hides both parts.
        nbTurnLeftText->setText(TextUtilsPG::replaceText(
            text("MESSAGE_DAYS_LEFT"), {std::to_string(task.endCycle - (game ? game->nbDaysElapsed : 0))}));
    }
    onActionButtonClick = [this] { AcceptTask(); };
    // The game stands still until the player answers; hide starts it again.
    engine::Time::setTimeScale(0);
}

void PopupMessage::displayFactionInfo(const std::string& pMessage, Faction& pFaction)
{
    openWithOk(pMessage, &pFaction, MODE::FACTION_INFO);
    // Empty because valideButton closes the popup by itself, but still set, to replace the action
    // of an earlier mode.
    onActionButtonClick = [] {};
}

void PopupMessage::displayInfo(const std::string& pMessage)
{
    if (description) {
        description->setText(pMessage);
    }
    mode = MODE::INFO;
    showParts(true, false, false, false, false);
    onActionButtonClick = [this] { hide(); };
}

// ---- Answers ----

void PopupMessage::valideButton()
{
    if (onActionButtonClick) {
        // The action may open another mode in this popup; the copy keeps the one running alive.
        const ActionButton action = onActionButtonClick;
        action();
    }
    hide();
}

// Takes up one of the trade offers: it is claimed directly, without being accepted as a running
// task first. An index outside the list claims nothing but still closes the popup.
void PopupMessage::AcceptTask(int pIndex)
{
    if (pIndex >= 0 && static_cast<std::size_t>(pIndex) < tasksIfAccepted.size()) {
        const Task& offer = tasksIfAccepted[static_cast<std::size_t>(pIndex)];
        if (TaskManager* tasks = TaskManager::Instance; tasks && !offer.resourcesThresholdValues.empty()) {
            tasks->ReclaimTask(offer);
        }
    }
    // One trade: the shared reward is not to be had twice.
    tasksIfAccepted.clear();
    hide();
}

void PopupMessage::AcceptTask()
{
    if (taskIfAccepted) {
        if (TaskManager* tasks = TaskManager::Instance) {
            tasks->AcceptTask(*taskIfAccepted);
        }
        // Emptied so that a second press finds no task to accept again.
        taskIfAccepted.reset();
    }
    hide();
}

void PopupMessage::ReclaimImmediatlyTaskButton()
{
    if (taskIfAccepted) {
        if (TaskManager* tasks = TaskManager::Instance) {
            // The task is accepted before it is claimed, so both steps of a normal task happen in
            // one press.
            tasks->AcceptTask(*taskIfAccepted);
            tasks->ReclaimTask(*taskIfAccepted);
        }
        taskIfAccepted.reset();
    }
    hide();
}

void PopupMessage::CancelTask()
{
    Faction* faction = getFaction();
    if (TaskManager* tasks = TaskManager::Instance) {
        tasks->CancelTask(faction);
    }
    taskIfAccepted.reset();
    if (faction && faction->canAttackPLayer()) {
        faction->addLogDebug("Attack sur hostility !");
        displayFactionAttack(TextUtilsPG::replaceText(text("faction_attack"), {faction->getStringName()}), *faction);
        // The same panel has just become the attack notice; going on to hide would close it before
        // it is read.
        return;
    }
    hide();
}

void PopupMessage::diplaySolarSystemAndAttack()
{
    if (UIManager* hud = UIManager::Instance) {
        hud->setBottomUIActive(false);
    }
    // Timed calls of this component: they outlive the popup's closing, and find the faction again by its id.
    invoke(DEZOOM_CALL, DEZOOM_DELAY, [] {
        if (GameManager* controller = GameManager::Instance) {
            controller->ZoomAtSolarSystem();
        }
    });
    // The id is captured by value, because factionId changes if the popup opens for another
    // faction before the delay ends. The attack also needs the system map to be on screen by then,
    // otherwise it does not happen.
    invoke(ATTACK_CALL, ATTACK_DELAY, [id = factionId] {
        const SolarSystemView* map = SolarSystemView::Instance;
        Faction* faction = factionById(id);
        if (faction && map && map->isShown()) {
            faction->Attack();
        }
    });
}

void PopupMessage::AbandonFaction()
{
    if (mode != MODE::FACTION_ABANDON) {
        return;
    }
    // The mode is cleared before the faction leaves, so that the hide which follows the ok action
    // finds nothing left to do.
    mode = MODE::NONE;
    Faction* faction = getFaction();
    if (GameManager* controller = GameManager::Instance; controller && faction) {
        controller->AbandonFaction(*faction);
    }
}

// ---- Closing ----

void PopupMessage::hide()
{
    // However the notice closes, its faction leaves: else it would stay in the system, never beaten.
    AbandonFaction();
    closing = true;
    engine::GameObject& panel = gameObject();
    // A second hide, as when valideButton runs AcceptTask, restarts the shrink instead of running
    // two that would each call desactive.
    engine::Tweens::killAll(panel);
    // Runs on unscaled time because a task popup has set the time scale to 0, where a scaled
    // animation would never finish. The input lock is held until the animation ends.
    engine::Tweens::scaleTo(panel, {0, 0, 1}, CLOSE_SECONDS, engine::Axes::XY).setUnscaled().onComplete([this] {
        desactive();
    });
    // The pause or a single offer under it keeps the game stopped.
    if (!otherPopupOpen()) {
        engine::Time::setTimeScale(1);
    }
}

void PopupMessage::desactive()
{
    closing = false;
    if (ControleManager::Instance) {
        ControleManager::Instance->hidePopup(this);
    }
    gameObject().setActive(false);
}

void PopupMessage::update()
{
    // The press is marked as taken, so that one press of the back key gets one answer.
    if (engine::Input::backPressed() && !BackKey::taken()) {
        BackKey::take();
        hide();
    }
}
