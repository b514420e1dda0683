#pragma once
// A rival species of the solar system, played by the game: its planets, its growth in population, experience,
// technology and military strength day after day, the actions it buys with them, its random decisions, its trade
// contact with the player, its attacks and its attitude toward the player (the satisfaction).

#include "data/AnimalsSO.h"
#include "data/Constants.h"
#include "data/FactionActionSO.h"

#include <cstdint>
#include <string>
#include <vector>

class Planet;

class Faction {
public:
    enum class RELATIONSHIP { WORST_ENEMY = 0, NEIGHBOR = 1, FRIEND = 2, ALLY = 3 };

    static constexpr int SATISFACTION_MIN = -50;
    static constexpr int SATISFACTION_MAX = 50;
    static constexpr int SATISFACTION_FRIEND = 10;
    // Shield points each held planet gains a day.
    static constexpr int SHIELD_PER_DAY = 5;
    // What one shield decision adds to a planet's maximum and to its shield.
    static constexpr int SHIELD_INCREASE = 50;
    // What a level's growth draws on top of level / food (both included), and what a held gap action adds
    // when a level buys nothing.
    static constexpr int GROWTH_DRAW_MIN = 2;
    static constexpr int GROWTH_DRAW_MAX = 4;
    static constexpr int GAP_BONUS = 20;
    // Military points a laser and a missile shot cost.
    static constexpr int LASER_COST = 50;
    static constexpr int MISSILE_COST = 10;
    // The draw a damaged planet's abandon chance is out of, and what NEVER_GIVE_UP takes off it.
    static constexpr int ABANDON_DRAW = 500;
    static constexpr int NEVER_GIVE_UP_REDUCTION = 20;
    // Draws out of 20 against the difficulty: a decision is taken 1, 2 or 3 times in 20.
    static constexpr int DECISION_DRAW = 20;

    // An empty faction for the save reader: every number 0, empty lists and log.
    Faction();
    // A new faction of that species at that creation index, at level 1 with the species' technology and
    // military, two people and a wish drawn; its first planet is given by the caller.
    Faction(const AnimalsSO::AnimalStruct& pSpecies, int pIndex);
    Faction(const Faction&) = delete;
    Faction& operator=(const Faction&) = delete;

    // Identifies the faction while the game runs (tasks find it by this, never by address); not saved.
    std::uint32_t Id() const { return id; }

    // Satisfaction and relationship.
    int Satisfaction() const { return satisfaction; }
    // Clamped to SATISFACTION_MIN .. SATISFACTION_MAX; then the map's ranges, the ally's gifts or a decision,
    // the banner's reselection and the ally victory check.
    void setSatisfaction(int pValue);
    RELATIONSHIP getRelationship() const;
    // The member's name, as the texts' keys spell it ("HELLO_" + name).
    static const char* relationshipName(RELATIONSHIP pRelationship);

    // Planets.
    void addAPlanet(Planet& pPlanet);
    // Free planets it can colonise: in range of a held planet at this level, not the player's, no ship bound there.
    std::vector<Planet*> getPlanetInRange() const;
    // The player's colonised planet nearest to pPlanet; null when the player holds none.
    static Planet* getClosedPlayerPlanet(const Planet& pPlanet);

    // The day.
    void updateSimulation();
    void updateLevel();
    void TakeDecision();

    // Actions.
    bool canBoughtAction(Constants::FACTION_ACTIONS pAction);
    bool hasAcquiredAction(Constants::FACTION_ACTIONS pAction) const;
    FactionActionSO::FactionAction getAction(Constants::FACTION_ACTIONS pAction) const;

    // Wishes and market.
    void GenerateRandomWantedResource();
    Constants::RESOURCE_TYPES getWantedResourceType() const { return wantedResourceType; }
    std::vector<Constants::RESOURCE_TYPES> getMainResourcesTypeFromPlanets() const;

    // War.
    bool canAttackPLayer() const;
    void Attack();
    void Attack(Planet& pAttackerPlanet);
    void isAttackByPlayer(int pBaseDamage);
    void fightBack(Planet& pAttackedPlanet);

    // How the player answered its trade offers.
    void TaskCompletedByPlayer();
    void TaskRefuseByPlayer();
    void TaskAbordByPlayer();

    // Names and diagnostics.
    std::string getStringName() const;
    // The species row, read in place (an empty row without a table or a species).
    const AnimalsSO::AnimalStruct& getAnimalStruct() const;
    // Only while IS_DEBUG is on.
    void addLogDebug(const std::string& pText);

    // Fields, in the order the game declares them; the save reader stores them as they are.
    Constants::CIV_TYPES civType = Constants::CIV_TYPES::NONE;
    int xp = 0;
    int level = 0;
    int techno = 0;
    int military = 0;
    int life = 0;
    // Read and written plainly by the save reader; the game sets it through setSatisfaction.
    int satisfaction = 0;
    int population = 0;
    bool hasEncounterPlayer = false;
    // Held planets, in the order taken; each points back to the faction.
    std::vector<Planet*> listOfPlanets;
    int factionIndex = 0;
    std::vector<Constants::FACTION_ACTIONS> listOfActionAcquiered;
    Constants::RESOURCE_TYPES wantedResourceType = Constants::RESOURCE_TYPES::NONE;
    std::string log;

private:
    // The abandon message; the popup ignores it while another popup is open.
    void displayAbandon();
    // A notice of a bought action or a colonisation, when the player holds SPY.
    void postSpyNotice(Constants::FACTION_ACTIONS pAction, const Planet& pPlanet,
                       const std::vector<std::string>& pParams) const;

    std::uint32_t id = 0;
};
