#pragma once
// The scripted player's hunt, where the victory counts pinatosaurs (animal deposits hunted to their end): once a
// day, after the economy has shared out the civs, every animal deposit in sight gets its full hands, from the free
// civs first, then from the busiest other work; and the starting ship and its successors fly only to planets under
// an atmosphere, the only place animals live, since they never come back once hunted.

#include "model/Scenario.h"
#include "support/GameDriver.h"

namespace driver {

class ScriptedHunt {
public:
    explicit ScriptedHunt(GameDriver& pRun) : run(pRun) {}

    void playDay()
    {
        if (!hunting()) {
            return;
        }
        for (Planet* planet : run.game().colonizedPlanets) {
            for (const auto& place : planet->slots) {
                if (place->isVisibleByPlayer && place->hasStructure() &&
                    place->structure->getName() == NAMES::NAT_ANIMALS) {
                    crew(*planet, *place);
                }
            }
        }
    }

    // A colony for the hunt lies under an atmosphere; any planet does otherwise.
    bool welcomes(const Planet& pPlanet) const { return !hunting() || pPlanet.hasAtmosphere(); }

private:
    bool hunting() const
    {
        const Scenario* scenario = run.game().CurrentVictoryScenario();
        return scenario && scenario->hasVictoryOption(Constants::VICTORY_OPTION::PINATOSAURUS);
    }

    // The slot's hands up to its most: free civs, then the last hand of the busiest slot that is neither a hunt,
    // nor a building site, nor a ship (a hunt feeds as a farm does, so farmers may go).
    static void crew(Planet& pPlanet, Slot& pSlot)
    {
        while (pSlot.structure && pSlot.structure->hasRoomForNewWorker()) {
            Civ* civ = !pPlanet.listOfFreeCiv.empty() ? pPlanet.listOfFreeCiv.front() : busiestOther(pPlanet, pSlot);
            if (!civ || !pPlanet.addACiv(pSlot, *civ)) {
                return;
            }
        }
    }

    static Civ* busiestOther(const Planet& pPlanet, const Slot& pFor)
    {
        const Slot* busiest = nullptr;
        for (const auto& place : pPlanet.slots) {
            const Structure* structure = place->structure.get();
            if (place.get() == &pFor || !structure || !structure->IsConstruct() || place->listOfAffectedCiv.empty() ||
                structure->getName() == NAMES::NAT_ANIMALS || structure->getName() == NAMES::SHIP) {
                continue;
            }
            if (!busiest || place->listOfAffectedCiv.size() > busiest->listOfAffectedCiv.size()) {
                busiest = place.get();
            }
        }
        return busiest ? busiest->listOfAffectedCiv.back() : nullptr;
    }

    GameDriver& run;
};

}  // namespace driver
