/*
 * Plays one rival species with two purses, techno and military, which canBoughtAction turns into
 * actions. updateSimulation is the daily step: experience feeds the level, a new level runs
 * updateLevel for growth and a purchase, held planets regain shield, and the day ends in
 * TakeDecision. Changes of attitude go through setSatisfaction, which can itself reach
 * TakeDecision, so an attack, a trade answer or the daily drift may also colonise a planet or
 * spend points. Map, HUD, popups and task list may be absent; their steps are then skipped.
 */
#include "model/Faction.h"

#include "data/LocalisationDatabase.h"
#include "data/NumberCast.h"
#include "data/ScriptableObjectManager.h"
#include "data/TextUtilsPG.h"
#include "game/GameManager.h"
#include "game/ScenarioManager.h"
#include "game/SoundManager.h"
#include "game/TaskManager.h"
#include "model/EventManager.h"
#include "model/GameInfo.h"
#include "model/Planet.h"
#include "model/SolarSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "ports/HudPort.h"
#include "ports/MapPort.h"
#include "ports/PlanetScenePort.h"
#include "ports/ScreensPort.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace {

using ACTION = Constants::FACTION_ACTIONS;

// A faction's planets up to this many are walked, each day, from a copy on the stack.
constexpr std::size_t DAY_WALK_INLINE = 8;

// Counts up from 1. Both constructors draw here, so a faction read from a save gets a fresh
// number.
std::uint32_t nextFactionId()
{
    static std::uint32_t sLast = 0;
    return ++sLast;
}

// The text of a key with its first placeholder filled.
std::string textWith(std::string_view pKey, const std::string& pParam)
{
    return TextUtilsPG::replaceText(LocalisationDatabase::Instance().getString(pKey), {pParam});
}

bool playerHasResearch(Constants::RESEARCH_TYPES pType)
{
    const GameInfo* game = GameInfo::Instance();
    return game && game->hasAcquiredResearch(pType);
}

// Uniform in 0 .. pCount - 1; pCount is at least 1.
std::size_t drawIndex(std::size_t pCount)
{
    // Random::range leaves its upper bound out. An empty list has no index to give, so callers
    // test for empty first.
    return static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(pCount)));
}

}  // namespace

Faction::Faction() : id(nextFactionId()) {}

Faction::Faction(const AnimalsSO::AnimalStruct& pSpecies, int pIndex)
    : civType(pSpecies.civType), level(1), techno(pSpecies.techno), military(pSpecies.military), population(2),
      factionIndex(pIndex), id(nextFactionId())
{
    // Needs civType and level already set by the initialiser list: the first finds the species
    // row, the second scales the score limit of the wish.
    GenerateRandomWantedResource();
}

// ---- Satisfaction and relationship ----

void Faction::setSatisfaction(int pValue)
{
    // Read before the store, because the map refresh and the alliance gifts depend on crossing a
    // border between relationships, not on the size of the change: 39 to 40 makes an ally, 10 to
    // 39 changes nothing.
    const RELATIONSHIP before = getRelationship();
    satisfaction = std::clamp(pValue, SATISFACTION_MIN, SATISFACTION_MAX);
    const RELATIONSHIP after = getRelationship();
    MapPort* map = MapPort::current();
    const bool mapView = map && map->hasSolarSystemView();
    if (after != before && mapView) {
        map->UpdateAllFactionRange();
    }
    // Only the step up into ALLY comes here; the comparison relies on the enum's ascending values.
    // Any other call, even one that leaves the value as it was, gives TakeDecision a draw instead.
    if (after == RELATIONSHIP::ALLY && before < RELATIONSHIP::ALLY) {
        GameInfo* game = GameInfo::Instance();
        const Constants::CIV_TYPES player = game ? game->playerFaction : Constants::CIV_TYPES::NONE;
        const Scenario* scenario = game ? game->CurrentVictoryScenario() : nullptr;
        if (scenario && scenario->hasVictoryOption(Constants::VICTORY_OPTION::ALLY)) {
            EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_FACTION_ALLIED, nullptr, player, true);
        }
        if (SoundManager* sound = SoundManager::Instance; sound && mapView) {
            sound->playSound(SoundManager::SOUND_ID::RELATIONSHIP_CHANGE);
        }
        if (game) {
            for (const Constants::RESEARCH_TYPES research : getAnimalStruct().researchTypes) {
                // Research the player already has is passed over, so an alliance lost and won
                // again doesn't give it twice.
                if (research != Constants::RESEARCH_TYPES::NONE && !game->hasAcquiredResearch(research)) {
                    game->AcquiredFreeResearch(research);
                    EventManager::AddEvent(EventManager::EVENT_TYPE::EVENT_FACTION_ALLIED, nullptr, player, false);
                }
            }
        }
    } else {
        TakeDecision();
    }
    if (map && map->isFactionDisplayed(*this)) {
        map->selectCurrentMiniPlanet(*this);
    }
    ScenarioManager::CheckAlly();
}

const char* Faction::relationshipName(RELATIONSHIP pRelationship)
{
    switch (pRelationship) {
    case RELATIONSHIP::WORST_ENEMY:
        return "WORST_ENEMY";
    case RELATIONSHIP::NEIGHBOR:
        return "NEIGHBOR";
    case RELATIONSHIP::FRIEND:
        return "FRIEND";
    case RELATIONSHIP::ALLY:
        return "ALLY";
    }
    return "NEIGHBOR";
}

// The tests run from the top down, so each needs only a lower bound. With limits of -50 and 50 the
// bands are: ally from 40, friend 10 to 39, neighbor -39 to 9, worst enemy -40 and below.
Faction::RELATIONSHIP Faction::getRelationship() const
{
    if (satisfaction >= SATISFACTION_MAX - 10) {
        return RELATIONSHIP::ALLY;
    }
    if (satisfaction >= SATISFACTION_FRIEND) {
        return RELATIONSHIP::FRIEND;
    }
    if (satisfaction > SATISFACTION_MIN + 10) {
        return RELATIONSHIP::NEIGHBOR;
    }
    return RELATIONSHIP::WORST_ENEMY;
}

// ---- Planets ----

void Faction::addAPlanet(Planet& pPlanet)
{
    // Both sides of the link are written together. The planet keeps this faction's address, so the
    // faction must not move in memory. No former owner is detached here; TakeDecision passes only
    // planets that have none.
    listOfPlanets.push_back(&pPlanet);
    pPlanet.faction = this;
    pPlanet.hasFaction = true;
    pPlanet.factionId = id;
}

std::vector<Planet*> Faction::getPlanetInRange() const
{
    std::vector<Planet*> inRange;
    const GameInfo* game = GameInfo::Instance();
    const SolarSystem* system = game ? game->CurrentSolarSystem() : nullptr;
    if (!system) {
        return inRange;
    }
    for (const Planet* held : listOfPlanets) {
        const float reach = held->range * static_cast<float>(level);
        for (const auto& candidate : system->planets) {
            Planet* planet = candidate.get();
            // The search in inRange keeps a planet within reach of two held ones from being listed
            // twice, which would double its chance in TakeDecision's draw.
            if (planet == held || planet->hasFaction || std::ranges::find(inRange, planet) != inRange.end() ||
                game->isColonized(*planet)) {
                continue;
            }
            const float distance = SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(
                held->getPositionInSolarSystem(), planet->getPositionInSolarSystem());
            if (reach >= distance && !GameManager::AStarshipHasThisDestination(*planet)) {
                inRange.push_back(planet);
            }
        }
    }
    return inRange;
}

Planet* Faction::getClosedPlayerPlanet(const Planet& pPlanet)
{
    const GameInfo* game = GameInfo::Instance();
    if (!game || game->colonizedPlanets.empty()) {
        return nullptr;
    }
    // The first planet stays the answer if none is nearer than the starting 100000. On equal
    // distances the earlier one is kept, as the test is strict.
    Planet* closest = game->colonizedPlanets.front();
    float best = 100000.0f;
    for (Planet* planet : game->colonizedPlanets) {
        const float distance = SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(
            planet->getPositionInSolarSystem(), pPlanet.getPositionInSolarSystem());
        if (distance < best) {
            best = distance;
            closest = planet;
        }
    }
    return closest;
}

// ---- The day ----

void Faction::updateSimulation()
{
    const AnimalsSO::AnimalStruct& species = getAnimalStruct();
    xp += population * species.ascensionSpeed;
    if (engine::Random::range(0, 10) == 0) {
        ++population;
    }
    // One day in ten the satisfaction moves a step toward 0. At 0 it must be left alone, as the
    // else arm would push it to 1. Such a day can bring a decision here and another at the end.
    if (engine::Random::range(0, 10) == 0 && satisfaction != 0) {
        setSatisfaction(satisfaction > 0 ? satisfaction - 1 : satisfaction + 1);
    }
    if (const GameInfo* game = GameInfo::Instance()) {
        // Several levels gained at once are taken in one jump, with a single updateLevel and so a
        // single round of growth and buying.
        if (const int reached = game->calculateAscensionLevel(xp); reached > level) {
            level = reached;
            updateLevel();
            addLogDebug("New Level " + std::to_string(level));
        }
    }
    if (Constants::DEBUG_FORCE_ATTACK) {
        Attack();
    }
    bool inSight = false;
    bool gaveUp = false;
    // The abandon message may take the faction away only once the player confirms it, never during this walk. It
    // walks a copy all the same; a faction's few planets are copied onto the stack.
    std::array<Planet*, DAY_WALK_INLINE> inlinePlanets;
    std::vector<Planet*> heapPlanets;
    std::span<Planet* const> walked = listOfPlanets;
    if (listOfPlanets.size() <= inlinePlanets.size()) {
        std::copy(listOfPlanets.begin(), listOfPlanets.end(), inlinePlanets.begin());
        walked = std::span<Planet* const>(inlinePlanets.data(), listOfPlanets.size());
    } else {
        heapPlanets = listOfPlanets;
        walked = heapPlanets;
    }
    for (Planet* planet : walked) {
        if (planet->isVisibleByPlayer) {
            inSight = true;
            if (PlanetScenePort::controlState() != PlanetScenePort::CONTROL_STATE::DURING_POPUP &&
                planet->Life() < Constants::INIT_PLANET_LIFE) {
                const int limit =
                    species.abandon - (hasAcquiredAction(ACTION::NEVER_GIVE_UP) ? NEVER_GIVE_UP_REDUCTION : 0);
                // The draw runs from 0 to 499 and the limit is included: an abandon value of 24
                // gives 25 chances in 500, and NEVER_GIVE_UP lowers it to 4, so 5 in 500. A limit
                // below 0 is never met.
                if (engine::Random::range(0, ABANDON_DRAW) <= limit) {
                    displayAbandon();
                    inSight = false;
                    gaveUp = true;
                    break;
                }
            }
        }
        planet->setShieldValue(planet->ShieldValue() + SHIELD_PER_DAY);
    }
    TaskManager* tasks = TaskManager::Instance;
    // Contact waits while the task list has something to show or already holds a task of this
    // faction. Without a task manager a first encounter can still be recorded.
    const bool free = !tasks || (!tasks->hasATaskToDisplayed() && !tasks->hasATaskForThisFaction(*this));
    if (free && inSight && !gaveUp && engine::Random::range(0, 100) < species.contact) {
        if (hasEncounterPlayer) {
            addLogDebug("Commerce");
            if (tasks) {
                tasks->generateCommerceTaskFromFaction(*this);
            }
        } else {
            hasEncounterPlayer = true;
        }
    }
    TakeDecision();
}

void Faction::updateLevel()
{
    float grow = 0;
    float technoBonus = 0;
    float militaryBonus = 0;
    const auto* hub = ScriptableObjectManager::Instance;
    if (hub && hub->planetMatriceSo) {
        for (const Planet* planet : listOfPlanets) {
            const auto preset = hub->planetMatriceSo->getPlanetMatriceStruct(planet->miniPlanetGraphType);
            grow += preset.growBonus;
            technoBonus += preset.technoBonus;
            militaryBonus += preset.militaryBonus;
        }
    }
    const AnimalsSO::AnimalStruct& species = getAnimalStruct();
    const int drawn = engine::Random::range(GROWTH_DRAW_MIN, GROWTH_DRAW_MAX + 1);
    // A species eating less than one a day once its food is reduced still grows by its level, not by a division
    // by zero.
    const int food = std::max(1, species.food - (hasAcquiredAction(ACTION::REDUCE_FOOD) ? 1 : 0));
    // Integer division: level 7 with food 2 gives 3, and a draw of 3 makes 6. Planet bonuses
    // summing to 0.5 then add 3 more, for a growth of 9.
    const int base = level / food + drawn;
    const auto growth = NumberCast::truncate(static_cast<float>(base) + grow * static_cast<float>(base));
    int grown = population + (hasAcquiredAction(ACTION::ADD_POPULATION_PER_CYCLE) ? 1 : 0) + growth;
    // The ceiling is on the whole population, not on the gain: a bonus sum of 0.5 allows 50. A
    // faction that has lost planets can therefore shrink on reaching a level.
    if (static_cast<float>(grown) > grow * 100.0f) {
        grown = NumberCast::truncate(grow * 100.0f);
    }
    population = grown;
    const int technoGain = level * (species.techno + (hasAcquiredAction(ACTION::ADD_TECHNO_PER_CYCLE) ? 1 : 0));
    techno += NumberCast::truncate(static_cast<float>(technoGain) + technoBonus * static_cast<float>(technoGain));
    const int militaryGain = level * (species.military + (hasAcquiredAction(ACTION::ADD_MILITARY_PER_CYCLE) ? 1 : 0));
    military +=
        NumberCast::truncate(static_cast<float>(militaryGain) + militaryBonus * static_cast<float>(militaryGain));

    // Each canBoughtAction call pays when it succeeds, and any_of stops at the first success. A
    // level thus buys at most one action of the list, and the list's order is the order of
    // preference.
    const auto buyFirst = [this](std::initializer_list<ACTION> pActions) {
        return std::ranges::any_of(pActions, [this](ACTION pAction) { return canBoughtAction(pAction); });
    };
    if (military > techno) {
        if (!buyFirst({ACTION::LASER, ACTION::AGGRESSIVITY, ACTION::NEVER_GIVE_UP, ACTION::MISSILE})) {
            if (hasAcquiredAction(ACTION::ADD_MILITARY_GAP)) {
                military += GAP_BONUS;
            } else {
                canBoughtAction(ACTION::ADD_MILITARY_PER_CYCLE);
            }
        }
    } else if (!buyFirst({ACTION::SHIELD, ACTION::RESISTENCE, ACTION::ADD_POPULATION_PER_CYCLE, ACTION::REDUCE_FOOD})) {
        if (hasAcquiredAction(ACTION::ADD_TECHNO_GAP)) {
            techno += GAP_BONUS;
        } else {
            canBoughtAction(ACTION::ADD_TECHNO_PER_CYCLE);
        }
    }
}

// Does at most one thing per call: colonise, else strengthen a shield, else change the wanted
// resource. It can run more than once a day.
void Faction::TakeDecision()
{
    const GameInfo* game = GameInfo::Instance();
    const Scenario* scenario = game ? game->CurrentVictoryScenario() : nullptr;
    const int difficulty = scenario ? static_cast<int>(scenario->startingDifficulty) : 0;
    if (engine::Random::range(0, DECISION_DRAW) > difficulty) {
        return;
    }
    // The list is tested before canBoughtAction, which pays at once; the other way round the
    // faction would pay for a colony with no planet to take.
    if (const std::vector<Planet*> inRange = getPlanetInRange();
        !inRange.empty() && canBoughtAction(ACTION::COLONIZE)) {
        Planet& taken = *inRange[drawIndex(inRange.size())];
        addAPlanet(taken);
        addLogDebug("Colonize : " + taken.name);
        postSpyNotice(ACTION::COLONIZE, taken, {""});
        return;
    }
    // A faction whose last planet is gone has no shield to strengthen.
    if (hasAcquiredAction(ACTION::SHIELD) && !listOfPlanets.empty() && canBoughtAction(ACTION::INCREASE_SHIELD_MAX)) {
        Planet& planet = *listOfPlanets[drawIndex(listOfPlanets.size())];
        planet.setMaxShieldValue(planet.MaxShieldValue() + SHIELD_INCREASE);
        planet.setShieldValue(planet.ShieldValue() + SHIELD_INCREASE);
        addLogDebug("Renforce shield : " + std::to_string(planet.ShieldValue()));
        return;
    }
    if (canBoughtAction(ACTION::CHANGE_RESOURCE_NEEDED)) {
        GenerateRandomWantedResource();
        addLogDebug("Chgmnt de resource : " + std::string(Constants::toName(wantedResourceType)));
    }
}

// ---- Actions ----

bool Faction::canBoughtAction(Constants::FACTION_ACTIONS pAction)
{
    // This is the purchase itself, not just a test: on true the cost has left the purse and the
    // action is on the list, so callers make it their last condition. An action that isn't
    // nonConsummable can be bought again and is then listed twice.
    const FactionActionSO::FactionAction row = getAction(pAction);
    if (row.nonConsummable && hasAcquiredAction(pAction)) {
        return false;
    }
    // The action's type picks the purse; a type that is neither leaves it null, which refuses the
    // purchase. A cost equal to the balance is accepted: 30 points pay for 30 and leave 0.
    int* purse = nullptr;
    if (row.action_type == Constants::FACTION_ACTIONS_TYPES::TECHNOLOGIC) {
        purse = &techno;
    } else if (row.action_type == Constants::FACTION_ACTIONS_TYPES::MILITARY) {
        purse = &military;
    }
    if (!purse || *purse < row.cost) {
        return false;
    }
    *purse -= row.cost;
    listOfActionAcquiered.push_back(pAction);
    addLogDebug("Action achetée : " + std::string(Constants::toName(pAction)));
    // The notice names the first planet; a faction holding none (its last one just destroyed) posts nothing.
    if (!listOfPlanets.empty()) {
        postSpyNotice(pAction, *listOfPlanets.front(), {getStringName()});
    }
    return true;
}

bool Faction::hasAcquiredAction(Constants::FACTION_ACTIONS pAction) const
{
    return std::ranges::find(listOfActionAcquiered, pAction) != listOfActionAcquiered.end();
}

FactionActionSO::FactionAction Faction::getAction(Constants::FACTION_ACTIONS pAction) const
{
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->factionActionSo) {
        // No table: an action no purse can pay.
        FactionActionSO::FactionAction unpayable = FactionActionSO::createFaction(
            pAction, Constants::FACTION_ACTIONS_TYPES::MILITARY, std::numeric_limits<std::int16_t>::max());
        return unpayable;
    }
    return hub->factionActionSo->getFactionAction(pAction);
}

void Faction::postSpyNotice(Constants::FACTION_ACTIONS pAction, const Planet& pPlanet,
                            const std::vector<std::string>& pParams) const
{
    if (!playerHasResearch(Constants::RESEARCH_TYPES::SPY)) {
        return;
    }
    // Action notices start at 11 in the order of FACTION_ACTIONS: an action of value 2 becomes 13,
    // the missile notice. A member inserted in one enum alone would make notices name the wrong
    // action.
    const auto notice = static_cast<EventManager::EVENT_TYPE>(
        static_cast<int>(EventManager::EVENT_TYPE::EVENT_FACTION_ACTION_ADD_MILITARY_PER_CYCLE) +
        static_cast<int>(pAction));
    EventManager::AddEvent(notice, &pPlanet, nullptr, civType, false, pParams);
}

// ---- Wishes and market ----

void Faction::GenerateRandomWantedResource()
{
    if (engine::Random::range(0, 4) == 0) {
        wantedResourceType = Constants::RESOURCE_TYPES::NONE;
        return;
    }
    const AnimalsSO::AnimalStruct& species = getAnimalStruct();
    // The species' first preferred resource is passed as the forbidden one, and the score limit
    // grows with the level. A draw without result also ends as NONE, so readers of the wish must
    // expect it.
    const Constants::RESOURCE_TYPES forbidden =
        species.prefResoures.empty() ? Constants::RESOURCE_TYPES::NONE : species.prefResoures.front().PrimaryType();
    const std::optional<Resource> wanted =
        TaskManager::getRandomResource(1, forbidden, level * TaskManager::SCORE_LIMIT_PER_LEVEL);
    wantedResourceType = wanted ? wanted->PrimaryType() : Constants::RESOURCE_TYPES::NONE;
}

std::vector<Constants::RESOURCE_TYPES> Faction::getMainResourcesTypeFromPlanets() const
{
    std::vector<Constants::RESOURCE_TYPES> types;
    const bool ally = getRelationship() == RELATIONSHIP::ALLY;
    for (const Planet* planet : listOfPlanets) {
        std::vector<Constants::RESOURCE_TYPES> main = planet->getMainResourcesTypeFromMatrice();
        // Short of an alliance, each planet's last type is held back: three types become two, and
        // a planet with one offers none. Another planet may still bring the same type in.
        if (!ally && !main.empty()) {
            main.pop_back();
        }
        for (const Constants::RESOURCE_TYPES type : main) {
            if (std::ranges::find(types, type) == types.end()) {
                types.push_back(type);
            }
        }
    }
    return types;
}

// ---- War ----

bool Faction::canAttackPLayer() const
{
    if (military <= 0 || getRelationship() != RELATIONSHIP::WORST_ENEMY) {
        return false;
    }
    // Draws 1 to 100 and compares strictly: a hostility of 30 attacks on 1 to 29, and a hostility
    // of 1 never does.
    return engine::Random::range(1, 101) < getAnimalStruct().hostility;
}

void Faction::Attack()
{
    // What the player is looking at decides the form: on the map the shots are fired at once and
    // the camera goes to the attacker, on the planet screen a popup announces the attack,
    // otherwise only a debug line is logged.
    MapPort* map = MapPort::current();
    const HudPort* hud = HudPort::current();
    if (map && map->isMapShown() && map->State() != MapPort::STATE::STARSHIP) {
        // A faction whose last planet is gone has nothing to fire from.
        if (listOfPlanets.empty()) {
            addLogDebug("Plus de planète pour attaquer");
            return;
        }
        // A reference to the planet, not to its slot in the list: the attack calls
        // setSatisfaction, whose decision may add a planet and move the list's storage before the
        // camera uses this one.
        Planet& attacker = *listOfPlanets[drawIndex(listOfPlanets.size())];
        Attack(attacker);
        map->MoveCameraTo(attacker.getPositionInSolarSystem(), 0.0f, 10.0f);
    } else if (hud && hud->CurrentScreen() == Constants::SCREEN_TYPES::PLANET_SCREEN &&
               PlanetScenePort::controlState() == PlanetScenePort::CONTROL_STATE::NORMAL) {
        if (ScreensPort* screens = ScreensPort::current(); screens && screens->hasMessagePopup()) {
            screens->displayFactionAttack(textWith("faction_attack", getStringName()), *this);
        }
    } else {
        addLogDebug("Ah non la phase n'est pas compatible");
    }
}

void Faction::Attack(Planet& pAttackerPlanet)
{
    Planet* target = getClosedPlayerPlanet(pAttackerPlanet);
    // Level 3 gives 1 to 3 shots. The floor of 1 keeps the draw from having an empty range at
    // level 0.
    const int shots = engine::Random::range(1, std::max(1, level) + 1);
    // Comes before the target test, so even an attack that finds no player planet makes the
    // faction a worst enemy. The decision drawn inside may spend military points, and the shots
    // below use what is left.
    setSatisfaction(SATISFACTION_MIN);
    if (!target) {
        return;
    }
    MapPort* map = MapPort::current();
    for (int shot = 0; shot < shots; ++shot) {
        // The weapon is chosen anew for each shot, dearest first. With 65 points and both actions
        // held, three shots are a laser, leaving 15, a missile, leaving 5, and a cannonball,
        // leaving 4.
        Constants::PROJECTILE_TYPES projectile = Constants::PROJECTILE_TYPES::CANONBALL;
        if (Constants::DEBUG_FORCE_ATTACK) {
            projectile = Constants::PROJECTILE_TYPES::LASER;
            military -= LASER_COST;
        } else if (military >= LASER_COST && hasAcquiredAction(ACTION::LASER)) {
            projectile = Constants::PROJECTILE_TYPES::LASER;
            military -= LASER_COST;
            addLogDebug("Attack Laser");
        } else if (military >= MISSILE_COST && hasAcquiredAction(ACTION::MISSILE)) {
            projectile = Constants::PROJECTILE_TYPES::MISSILE;
            military -= MISSILE_COST;
            addLogDebug("Attack Missile");
        } else if (military >= 1) {
            military -= 1;
            addLogDebug("Attack Canon");
        } else {
            continue;
        }
        if (map) {
            map->FactionAttack(pAttackerPlanet, *target, projectile, 1);
        }
    }
}

void Faction::isAttackByPlayer(int pBaseDamage)
{
    setSatisfaction(SATISFACTION_MIN);
    // The loss follows the remainder of the damage by 5, not its size: 13 leaves 3 and costs 0 to
    // 3 people, while 10 leaves 0 and costs one person one time in ten.
    const int rest = std::abs(pBaseDamage % 5);
    int loss = 0;
    if (rest != 0) {
        loss = engine::Random::range(0, rest + 1);
    } else if (engine::Random::range(0, 10) == 0) {
        loss = 1;
    }
    population -= loss;
    addLogDebug("Arg j'ai perdu " + std::to_string(loss) + " de pop");
    if (population <= 0) {
        population = 0;
        displayAbandon();
    }
    if (TaskManager* tasks = TaskManager::Instance) {
        tasks->removeAllTaskForThisFaction(*this);
    }
}

// The planet that was hit is the one that fires, at the player's planet nearest to it and without
// the draw of canAttackPLayer.
void Faction::fightBack(Planet& pAttackedPlanet)
{
    Attack(pAttackedPlanet);
    setSatisfaction(SATISFACTION_MIN);
}

// ---- Answers to trade offers ----

void Faction::TaskCompletedByPlayer()
{
    const GameInfo* game = GameInfo::Instance();
    setSatisfaction(satisfaction + (game ? game->getDiplomacyBonus() : 0) + 1);
}

void Faction::TaskRefuseByPlayer()
{
    const GameInfo* game = GameInfo::Instance();
    const int bonus = game ? game->getDiplomacyBonus() : 0;
    // The diplomacy bonus softens the loss: a susceptibility of 5 with a bonus of 2 costs 3
    // points. The floor of 0 keeps a large bonus from turning a refusal into a gain.
    setSatisfaction(satisfaction - std::max(0, getAnimalStruct().susceptibility - bonus));
}

void Faction::TaskAbordByPlayer()
{
    TaskRefuseByPlayer();
}

// ---- Names and diagnostics ----

std::string Faction::getStringName() const
{
    return LocalisationDatabase::Instance().getString(AnimalsSO::nameKey(civType));
}

const AnimalsSO::AnimalStruct& Faction::getAnimalStruct() const
{
    // Static, so that the reference handed back outlives the call. Callers can read the row
    // without a null test, whether the table, the species or its entry is absent.
    static const AnimalsSO::AnimalStruct EMPTY{};
    const auto* hub = ScriptableObjectManager::Instance;
    if (!hub || !hub->animalsSo || civType == Constants::CIV_TYPES::NONE) {
        return EMPTY;
    }
    const AnimalsSO::AnimalStruct* found = hub->animalsSo->row(civType);
    return found ? *found : EMPTY;
}

void Faction::addLogDebug(const std::string& pText)
{
    if (!Constants::IS_DEBUG) {
        return;
    }
    const GameInfo* game = GameInfo::Instance();
    log += "(" + std::to_string(game ? game->nbDaysElapsed : 0) + ") " + pText + "\n";
}

// The faction must still exist when this returns: isAttackByPlayer goes on to clear its tasks, and
// updateSimulation to finish its day.
void Faction::displayAbandon()
{
    if (ScreensPort* screens = ScreensPort::current(); screens && screens->hasMessagePopup()) {
        screens->displayFactionAbandon(textWith("faction_abandon", getStringName()), *this);
    }
}
