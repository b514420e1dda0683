#pragma once
// Everything that stands on a slot of a planet: the player's buildings and the planet's natural deposits. The base
// keeps what they share (the civs counted at work, their production-time modifier, the production history and
// period, the construction count-down) and the operations through which the planet, the schedule, the score, the
// save codecs and the views read every structure alike.

#include "data/Constants.h"
#include "model/Resource.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AllResources;
class Civ;
class Planet;
class PlanetScenePort;
class Slot;

class Structure {
public:
    Structure() = default;
    Structure(const Structure&) = delete;
    Structure& operator=(const Structure&) = delete;
    virtual ~Structure() = default;

    // The operations every kind answers, in this order, with the defaults of a structure that does nothing.
    virtual void InitFromSave() {}
    virtual Constants::STRUCTURE_NAMES getName() const { return Constants::STRUCTURE_NAMES::NAT_FOREST; }
    virtual Constants::STRUCTURE_TYPES getStructureType() const { return Constants::STRUCTURE_TYPES::NATURE; }
    // What was produced is added to pAllResources and listed in pListOfResources.
    virtual void ProductionUpdate(std::vector<Resource>& /*pListOfResources*/, AllResources& /*pAllResources*/,
                                  int /*pQuantity*/)
    {
    }
    virtual int getQuantityForProduction() const { return nbAffectedWorker; }
    virtual int getEnergieProduce() const { return 0; }
    virtual int getEnergieCost() const { return 0; }
    virtual int getPolutionReduce() const { return 0; }
    virtual int getPolutionProduce() const { return 0; }
    virtual int getShield() const { return 0; }
    virtual int getRegen() const { return 0; }
    virtual float getAscentionBonus() const { return 0; }
    virtual int getHumanCapacity() const { return 0; }
    virtual int getAttackCapacity() const { return 0; }
    virtual int getDestructionPrice() const { return 0; }
    virtual int getNbWorkerMax() const { return 3; }
    virtual bool canCollectResource(const Resource& /*pResource*/) const { return true; }
    virtual int getLevel() const { return 1; }
    // Turns the civs' modifier into productionTime; the kinds do it from their row (see applyProductionPeriod).
    virtual void UpdateProductionTime() {}
    virtual int getScoreValue() const { return 0; }
    virtual bool IsActive() const { return true; }
    virtual void Activate(bool /*pValue*/) {}
    virtual bool IsConstruct() const { return isConstruct; }
    virtual void setIsConstruct(bool pValue) { isConstruct = pValue; }
    virtual bool IsDangerous() const { return false; }
    // A deposit of the planet (a NaturalStructure), told without a cast: the daily update asks it of every slot.
    virtual bool isNatural() const { return false; }

    // Workers. The count never goes below 0; the write that takes it from 0 to exactly 1 puts the structure in
    // the production schedule (no other write touches the schedule).
    int NbAffectedWorker() const { return nbAffectedWorker; }
    void setNbAffectedWorker(int pValue);
    int getNbWorker() const { return nbAffectedWorker; }
    bool hasRoomForNewWorker() const { return nbAffectedWorker < getNbWorkerMax(); }

    // The combined production-time reduction of the civs on the slot; writing it recomputes the period.
    float CivProdTimeModifier() const { return civProdTimeModifier; }
    void setCivProdTimeModifier(float pValue);
    // 1 - the product of (1 - each civ's modifier), so two civs at 0.5 give 0.75; with
    // pForceRecalculateCivProdTime each civ first reads its species again. Then the period follows.
    void UpdateCivDataModifier(bool pForceRecalculateCivProdTime);
    std::uint32_t getProductionTime() const { return productionTime; }

    // The tick of the last production or construction hit; a structure that never produced reads the current
    // tick (and so saves the tick of the save).
    std::uint32_t oldProductionTime() const { return lastProductionTime != 0 ? lastProductionTime : currentGameTime(); }
    void setOldProductionTime(std::uint32_t pTick) { lastProductionTime = pTick; }

    int NbHitBeforeBuildDone() const { return nbHitBeforeBuildDone; }
    void setNbHitBeforeBuildDone(int pValue) { nbHitBeforeBuildDone = pValue; }

    // Shared production: pQuantity units of one deposit entry drawn by weight (its quantity, 0 when
    // canCollectResource refuses it), with the civs' critical bonus and the history. The full pQuantity is
    // produced even when the entry held less; the entry is lowered, and removed once empty. A dangerous
    // structure runs its slot's danger check on every call with a positive quantity. Nothing for a quantity
    // below 1, for a list with nothing collectable, or when the draw fails.
    std::optional<Resource> CollectResources(std::vector<Resource>& pListOfResources, int pQuantity);
    // Each civ on the slot whose species prefers the resource's type draws once for a critical: on screen its
    // bonus becomes a crate to tap, off screen it is added to the quantity. Returns the same resource.
    Resource& getResourceWithCivBonusPrefResource(Resource& pResource);
    // Records a production in this structure's history (one entry per type) and in the planet's.
    void UpdateResourceToHistory(const Resource& pResource);
    // A loot crate: on screen a crate to tap on the slot; otherwise recorded and added to the stock at once.
    void DropCrateRessource(Constants::RESOURCE_TYPES pResourceType, int pQuantity);
    // The slot's bubble, shown only while the structure's planet is on screen. pResource may be null.
    void DisplayBubble(Constants::BUBBLE_INFO_STATES pState, const Resource* pResource) const;

    // Construction.
    // The construction time of this level, with the research bonus.
    int getTimeForConstruction() const;
    void InitiateConstruction(int pTime);
    // How a newly placed building starts its construction.
    void Appear() { InitiateConstruction(getTimeForConstruction()); }
    // After a change of the structure, seats the slot's civs again; on a built structure the civs beyond the
    // worker limit go back to the planet's free civs.
    void ReAffectCivs();
    // Out of the schedule, the planet's totals again, and the destroyed event.
    void Destroy();

    // The planet the structure stands on, or null; the planet scene when that planet is on screen, or null.
    Planet* getPlanet() const;
    PlanetScenePort* sceneShowingPlanet() const { return sceneShowing(parentSlot); }
    // The planet scene when the slot's planet is the one on screen, or null: every view call of the model goes
    // through it, so the model works alike with no scene at all.
    static PlanetScenePort* sceneShowing(const Slot* pSlot);

    // A structure removed from its slot while one of its own operations runs must outlive that operation: the
    // slot hands it here. Outside any Operation it is freed at once; inside, when the outermost one ends. The
    // production schedule and anything else that calls an operation able to remove its structure (a deposit
    // emptied by its civs, animals hunted down) opens an Operation around the call.
    static void release(std::unique_ptr<Structure> pStructure);
    // The game's clock, for a structure that never produced.
    static std::uint32_t currentGameTime();
    // Opened around every production, so its common case (nothing released) stays inline.
    class Operation {
    public:
        Operation() { ++sDepth; }
        ~Operation()
        {
            if (--sDepth == 0 && sPending) {
                freeReleased();
            }
        }
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
        // Structures waiting for the outermost Operation to end.
        static std::size_t pendingCount();

    private:
        friend class Structure;
        static void freeReleased();
        static inline int sDepth = 0;
        // Some structure waits to be freed.
        static inline bool sPending = false;
    };

    // The slot it stands on; set by the slot, and after loading by the planet's dependency pass. A structure
    // released by its slot keeps it until it is freed.
    Slot* parentSlot = nullptr;
    // What it produced: one entry per type with the summed quantity, in order of first production.
    std::vector<Resource> resourceProduceHistory;

    // Where the production schedule holds it, kept here so that the schedule finds it without a lookup; only the
    // schedule writes it. schedule is that schedule's serial (0: in none), never reused by another schedule.
    struct ScheduleMark {
        std::uint64_t schedule = 0;
        std::uint32_t tick = 0;
    };
    mutable ScheduleMark scheduleMark;

protected:
    // productionTime from a row's period: period x (1 - civs' modifier), truncated; a period of 0 or less stays
    // 0, which is never scheduled, and a positive one stays at least one tick whatever the modifier. Doubled on
    // a planet without atmosphere until the research SURVIVAL is acquired; no doubling off a planet.
    void applyProductionPeriod(double pRowPeriod);

    std::uint32_t productionTime = 0;

private:
    int nbAffectedWorker = 0;
    float civProdTimeModifier = 0;
    // 0: never produced.
    std::uint32_t lastProductionTime = 0;
    bool isConstruct = false;
    int nbHitBeforeBuildDone = 0;
};
