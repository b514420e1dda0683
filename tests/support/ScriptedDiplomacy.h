#pragma once
// The scripted player's dealings with the rival factions, run once a day before its economy: it answers the
// waiting offer, keeps a census of what the factions did (met the player, offered trades, took planets, fired on
// the player), and plays the scenario's faction victories: towards ALLY it pays every offer it can and gives each
// faction in sight what it wants, as the map's gift page does; towards DESTRUCTOR it builds cannons, missile silos
// and lasers and fires one salvo a day at the nearest faction planet, paid and dealt as the map's attack mode pays
// and its shots deal. The map stands open for the factions' shots, which are counted; a faction left without a
// planet leaves once its notice is confirmed, as the popup's OK does.

#include "data/GoogleSheetDatabase.h"
#include "data/PrefabSO.h"
#include "data/ScriptableObjectManager.h"
#include "model/ArtificialStructure.h"
#include "model/Scenario.h"
#include "support/FakeMap.h"
#include "support/GameDriver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace driver {

class ScriptedDiplomacy {
public:
    // What the rivals did in the game so far, as the player met it.
    struct Census {
        int factions = 0;
        int met = 0;
        int offers = 0;
        int accepted = 0;
        int refused = 0;
        int gifts = 0;
        // Planets the factions colonised, and the factions' attacks on the player (counted once per count of the
        // day step and once per answer of the script) with their shots.
        int colonised = 0;
        int attackDays = 0;
        int shotsTaken = 0;
        // The player's war: salvos fired, faction planets destroyed, factions gone.
        int salvos = 0;
        int planetsDestroyed = 0;
        int factionsGone = 0;
        int allies = 0;
    };

    explicit ScriptedDiplomacy(GameDriver& pRun) : run(pRun) { map.mapShown = true; }

    const Census& census() const { return figures; }

    // The day's dealings, at the start of the day.
    void playDay()
    {
        SolarSystem& system = *run.game().CurrentSolarSystem();
        if (!started) {
            started = true;
            figures.factions = static_cast<int>(system.factions.size());
            for (const auto& faction : system.factions) {
                held[faction->Id()] = faction->listOfPlanets.size();
            }
        }
        countYesterday(system);
        confirmDepartures(system);
        answerOffer();
        if (wants(Constants::VICTORY_OPTION::ALLY)) {
            court(system);
        }
        if (wants(Constants::VICTORY_OPTION::DESTRUCTOR)) {
            arm();
            fire(system);
        }
        figures.allies = run.game().getNbAllies();
        countShots();
    }

private:
    using WEAPON = Constants::STRUCTURE_NAMES;

    bool wants(Constants::VICTORY_OPTION pOption) const
    {
        const Scenario* scenario = run.game().CurrentVictoryScenario();
        return scenario && scenario->hasVictoryOption(pOption);
    }

    // Yesterday's meetings, colonisations and shots.
    void countYesterday(const SolarSystem& pSystem)
    {
        for (const auto& faction : pSystem.factions) {
            if (faction->hasEncounterPlayer && met.insert(faction->Id()).second) {
                ++figures.met;
            }
            std::size_t& before = held[faction->Id()];
            if (faction->listOfPlanets.size() > before) {
                figures.colonised += static_cast<int>(faction->listOfPlanets.size() - before);
            }
            before = faction->listOfPlanets.size();
        }
        countShots();
    }

    // The factions' shots since the last count: those of the day step, those answering the script.
    void countShots()
    {
        const std::size_t shots = map.log.count("FactionAttack");
        if (shots > shotsSeen) {
            ++figures.attackDays;
            figures.shotsTaken += static_cast<int>(shots - shotsSeen);
        }
        shotsSeen = shots;
    }

    // A faction whose last planet is gone leaves the system once its notice is confirmed.
    void confirmDepartures(SolarSystem& pSystem)
    {
        std::vector<Faction*> gone;
        for (const auto& faction : pSystem.factions) {
            if (faction->listOfPlanets.empty()) {
                gone.push_back(faction.get());
            }
        }
        for (Faction* faction : gone) {
            run.controller().AbandonFaction(*faction);
            ++figures.factionsGone;
        }
    }

    // The offer popup: paid when the stock covers it; else refused, except by a player courting alliances, who
    // accepts it and hands it in once it can. A faction's gift is paid like any offer.
    void answerOffer()
    {
        TaskManager& manager = run.tasks();
        const bool courting = wants(Constants::VICTORY_OPTION::ALLY);
        if (courting) {
            handInAccepted(manager);
        }
        std::unique_ptr<Task> offer = manager.getNextTaskToDisplayed();
        if (!offer) {
            return;
        }
        ++figures.offers;
        if (manager.ReclaimTask(*offer)) {
            ++figures.accepted;
        } else if (courting) {
            manager.AcceptTask(*offer);
        } else {
            // The popup's refusal: an enemy may answer it with an attack, whose notice turns to the map.
            ++figures.refused;
            Faction* faction = offer->getFaction();
            manager.CancelTask(faction);
            if (faction && faction->canAttackPLayer()) {
                faction->Attack();
            }
        }
    }

    void handInAccepted(TaskManager& pManager)
    {
        std::vector<std::uint32_t> ids;
        for (const auto& task : pManager.ListOfTasks()) {
            ids.push_back(task->Id());
        }
        for (const std::uint32_t id : ids) {
            if (const Task* task = pManager.findTask(id); task && pManager.ReclaimTask(*task)) {
                ++figures.accepted;
            }
        }
    }

    // The map's gift page for each faction in sight short of ALLY: what it wants, as much as brings it to ALLY,
    // from at most half the stock.
    void court(SolarSystem& pSystem)
    {
        GameInfo& game = run.game();
        const auto* hub = ScriptableObjectManager::Instance;
        for (const auto& faction : pSystem.factions) {
            const RES wanted = faction->getWantedResourceType();
            if (wanted == RES::NONE || !inSight(*faction) ||
                faction->getRelationship() == Faction::RELATIONSHIP::ALLY) {
                continue;
            }
            const int worth = hub->resourceSo->getResourcesScoreValue(wanted);
            const int missing = ALLY_SATISFACTION - faction->Satisfaction() - game.getDiplomacyBonus();
            if (worth <= 0 || missing <= 0) {
                continue;
            }
            const int needed = static_cast<int>(std::ceil(missing * WORTH_PER_SATISFACTION / worth));
            const int quantity = std::min(needed, game.allResources.getResourceQuantity(wanted) / 2);
            if (quantity <= 0 || !game.allResources.buyWithPrimaryResource(Resource(wanted, quantity))) {
                continue;
            }
            const int gained =
                static_cast<int>(std::trunc(worth * quantity / WORTH_PER_SATISFACTION)) + game.getDiplomacyBonus();
            faction->setSatisfaction(faction->Satisfaction() + gained);
            ++figures.gifts;
        }
    }

    static bool inSight(const Faction& pFaction)
    {
        return std::ranges::any_of(pFaction.listOfPlanets,
                                   [](const Planet* pPlanet) { return pPlanet->isVisibleByPlayer; });
    }

    // One weapon a week on the first revealed empty slot of the home planet, the strongest the game opens and the
    // stock pays; the economy's builders raise it.
    void arm()
    {
        GameInfo& game = run.game();
        if (game.nbDaysElapsed % ARM_EVERY_DAYS != 0 || game.colonizedPlanets.empty()) {
            return;
        }
        Planet& home = *game.colonizedPlanets.front();
        Slot* empty = nullptr;
        for (const auto& place : home.slots) {
            if (!place->hasStructure() && place->isVisibleByPlayer) {
                empty = place.get();
                break;
            }
        }
        if (!empty) {
            return;
        }
        for (const WEAPON name : {WEAPON::LASER, WEAPON::MISSILE, WEAPON::CANON}) {
            const StructureSO::ArtificialStructureStruct row = GoogleSheetDatabase::Instance->getStructure(name, 1);
            if (row.structureName != name || !game.CanHaveAccessToThisStructure(row)) {
                continue;
            }
            if (SlotActions::payForConstruction(*empty, row, game.allResources) !=
                SlotActions::ConstructOutcome::PAID) {
                continue;
            }
            auto made = std::make_unique<ArtificialStructure>(row, empty);
            ArtificialStructure& building = *made;
            empty->addStructure(std::move(made));
            building.Appear();
            return;
        }
    }

    // The weapon panel's salvo at the nearest faction planet in sight: one shot per standing weapon whose
    // ammunition the stock holds, paid, each dealing its damage as a hit does; the faction fires back.
    void fire(SolarSystem& pSystem)
    {
        GameInfo& game = run.game();
        if (game.colonizedPlanets.empty()) {
            return;
        }
        Planet* target = nearestFactionPlanet(pSystem, *game.colonizedPlanets.front());
        if (!target) {
            return;
        }
        Faction* faction = target->faction;
        const PrefabSO* prefabs = PrefabSO::current();
        using PT = Constants::PROJECTILE_TYPES;
        std::vector<int> hits;
        for (Planet* colony : game.colonizedPlanets) {
            for (const PT kind : {PT::CANONBALL, PT::MISSILE, PT::LASER}) {
                const int weapons = colony->getNumberOfStructure(Constants::GET_STRUCTURE_FROM_PROJECTILE(kind));
                const Resource shot(Constants::GET_RESOURCE_FROM_PROJECTILE(kind), 1);
                for (int fired = 0; fired < weapons && game.allResources.buyWithPrimaryResource(shot); ++fired) {
                    const int base = prefabs ? prefabs->projectileOf(kind).baseDamage : 0;
                    hits.push_back(game.getWeaponDamage(base));
                }
            }
        }
        if (hits.empty()) {
            return;
        }
        ++figures.salvos;
        faction->fightBack(*target);
        for (const int hit : hits) {
            target->takeDamage(hit);
            if (target->isDead()) {
                ++figures.planetsDestroyed;
                return;
            }
            faction->isAttackByPlayer(hit);
        }
    }

    static Planet* nearestFactionPlanet(const SolarSystem& pSystem, const Planet& pFrom)
    {
        Planet* nearest = nullptr;
        float best = 0;
        for (const auto& faction : pSystem.factions) {
            for (Planet* planet : faction->listOfPlanets) {
                if (!planet->isVisibleByPlayer) {
                    continue;
                }
                const float distance = SolarSystem::GetDistanceAstronomicDistanceBetweenTwoElement(
                    pFrom.getPositionInSolarSystem(), planet->getPositionInSolarSystem());
                if (!nearest || distance < best) {
                    nearest = planet;
                    best = distance;
                }
            }
        }
        return nearest;
    }

    // Tunable: a weapon is placed at most once in this many days.
    static constexpr int ARM_EVERY_DAYS = 7;
    // The satisfaction of an ally, and what a point of it costs in resource score, as the gift page counts.
    static constexpr int ALLY_SATISFACTION = Faction::SATISFACTION_MAX - 10;
    static constexpr double WORTH_PER_SATISFACTION = 100;

    GameDriver& run;
    fakes::FakeMap map;
    Census figures;
    bool started = false;
    std::set<std::uint32_t> met;
    std::map<std::uint32_t, std::size_t> held;
    std::size_t shotsSeen = 0;
};

}  // namespace driver
