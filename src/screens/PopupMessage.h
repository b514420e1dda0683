#pragma once
// The one popup through which a rival faction speaks: its portrait and message, with its trade offers, the
// market, the gift panel or a single OK whose effect the mode chooses (start its attack, let it leave). It opens
// over other popups, except the faction-gone notice, which waits for them. The popup and its timed calls keep
// the faction's id and find the faction again when they act, since it may have left the system meanwhile.

#include "game/Task.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class AllResourcesText;
class Faction;
class GiveToFactionUI;
class MarketCommerceUI;

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

class PopupMessage : public engine::Component {
public:
    using ActionButton = std::function<void()>;

    enum class MODE { NONE, COMMERCE, MARKET, GIFT, FACTION_ATTACK, FACTION_ABANDON, TASK, FACTION_INFO, INFO };

    // It opens as every popup does (Popup::growIn) and closes slower.
    static constexpr float CLOSE_SECONDS = 0.5f;
    // After the attack announcement's OK, in game time.
    static constexpr float DEZOOM_DELAY = 0.5f;
    static constexpr float ATTACK_DELAY = 2.5f;
    static constexpr const char* DEZOOM_CALL = "DezoomOnSolarSystem";
    static constexpr const char* ATTACK_CALL = "AttackByFactionPlanet";

    // Null once its scene is gone.
    static inline PopupMessage* instance = nullptr;

    // The modes. Offers, market and gift read the faction given or the offers' faction.
    void displayCommerceWithFaction(const std::string& pMessage, const std::vector<Task>& pTaskIfAccecpted);
    void displayMarketCommerceWithFaction(Faction& pFaction);
    void DisplayGiveToFaction(Faction& pFaction);
    void displayFactionAttack(const std::string& pMessage, Faction& pFaction);
    // Waits while another popup holds the input, then opens.
    void displayFactionAbandon(const std::string& pMessage, Faction& pFaction);
    void display(const std::string& pMessage, const Task& pTaskIfAccecpted);
    void displayFactionInfo(const std::string& pMessage, Faction& pFaction);
    // Fills the popup without opening it.
    void displayInfo(const std::string& pMessage);

    // The buttons' handlers.
    void valideButton();
    void AcceptTask(int pIndex);
    void AcceptTask();
    void ReclaimImmediatlyTaskButton();
    void CancelTask();

    void hide();
    void desactive();

    bool isShown() const;
    MODE Mode() const { return mode; }
    // The faction that speaks, while it is still in the system.
    Faction* getFaction() const;
    std::uint32_t FactionId() const { return factionId; }
    bool hasWaitingAbandon() const { return !waitingAbandons.empty(); }
    // An announced attack's timed calls are still to come.
    bool attackPending() const { return isInvoking(DEZOOM_CALL) || isInvoking(ATTACK_CALL); }

    AllResourcesText* description = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* reclaimImmediatlyButton = nullptr;
    std::optional<Task> taskIfAccepted;
    engine::Image* factionImage = nullptr;
    engine::Image* nbTurnLeftImage = nullptr;
    engine::Label* nbTurnLeftText = nullptr;
    ActionButton onActionButtonClick;
    engine::GameObject* commerceTransform = nullptr;
    std::vector<Task> tasksIfAccepted;
    // In offer order; each carries an AllResourcesText among its children.
    std::vector<engine::Button*> acceptTaskButtons;
    engine::GameObject* marketCommerceTransform = nullptr;
    MarketCommerceUI* marketCommerce = nullptr;
    GiveToFactionUI* giftTransform = nullptr;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    struct WaitingAbandon {
        std::string message;
        std::uint32_t factionId = 0;
    };

    void initDisplay();
    void displayFaction(const Faction* pFaction);
    // The portrait, the message and the OK alone.
    void openWithOk(const std::string& pMessage, const Faction* pFaction, MODE pMode);
    // Which panels and buttons the mode shows.
    void showParts(bool pOk, bool pNo, bool pCommerce, bool pMarket, bool pGift);
    // The waiting faction-gone notices open one by one once no popup holds the input.
    void waitForPopups();
    void showFactionAbandon(const std::string& pMessage, std::uint32_t pFactionId);
    void diplaySolarSystemAndAttack();
    void AbandonFaction();
    // Whether any popup but this one holds the input.
    bool otherPopupOpen() const;

    MODE mode = MODE::NONE;
    std::uint32_t factionId = 0;
    bool closing = false;
    std::deque<WaitingAbandon> waitingAbandons;
};
